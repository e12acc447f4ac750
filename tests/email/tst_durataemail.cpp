// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ListenerRegistrato.h"
#include "ServerSmtpFinto.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "email/GestoreEmail.h"

#include <QTest>
#include <memory>

// A send outlives the form that started it and the sender object itself.
class TestGestoreEmailDurata : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // Sets no user or password: the tests here start the server with "--auth none", so AUTH_OK is
    // absent from the reports they expect.
    static void prepara(GestoreEmail &g, ProgressListener *l, quint16 porta)
    {
        g.setListener(l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(porta);
    }

private slots:
    void init() { ambiente.azzera(); }

    // Two mails go to one server and the first loses its listener while it may still be under way.
    // The wait is on the second listener, the one that is still there to hear an ending.
    void listenerDistruttoPrimaDelRisultato()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        // Held by pointer so that it can be destroyed in mid-test while g1, which was given its
        // address, lives on.
        auto lasciato = std::make_unique<ListenerRegistrato>();
        ListenerRegistrato altro;
        GestoreEmail g1;
        GestoreEmail g2;
        prepara(g1, lasciato.get(), server.porta());
        prepara(g2, &altro, server.porta());
        const QList<SoggettoEmail> a{SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))};
        g1.inviaEmail(a, QStringLiteral("Uno"), QStringLiteral("Testo"));
        g2.inviaEmail(a, QStringLiteral("Due"), QStringLiteral("Testo"));
        // The user leaves the form: its listener goes before any report.
        lasciato.reset();
        attendiFine(altro);
        // The macros in attendiFine return from that helper alone, so without this check the test
        // would go on after a timeout.
        if (QTest::currentTestFailed())
            return;
        // The other mail hears only its own reports, and the dropped one still went.
        QCOMPARE(altro.chiamate, (QStringList{DATI_OK, COMPLETATO}));
        // Polled, not compared once: altro tells when its own mail ended, and no listener is left
        // to tell the same of the first.
        QTRY_COMPARE(server.messaggi().size(), 2);
    }

    // The inner block destroys the sender as soon as inviaEmail has returned, while the listener
    // and the server outlive it. The reports and the mail must arrive all the same.
    void gestoreDistruttoDopoInvio()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        ListenerRegistrato l;
        {
            GestoreEmail g;
            prepara(g, &l, server.porta());
            g.inviaEmail({SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                         QStringLiteral("Prova"), QStringLiteral("Testo"));
        }
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, (QStringList{DATI_OK, COMPLETATO}));
        QCOMPARE(server.messaggi().size(), 1);
    }

    // Five senders with a listener each run against one server, and each listener must hear the
    // reports of one mail.
    void inviiIndipendenti()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        // Pointers keep each listener at a fixed address when the vector grows; setListener was
        // given that address.
        std::vector<std::unique_ptr<ListenerRegistrato>> listener;
        // Declared after the listeners, so destroyed before them.
        std::vector<std::unique_ptr<GestoreEmail>> gestori;
        for (int i = 0; i < 5; ++i) {
            listener.push_back(std::make_unique<ListenerRegistrato>());
            gestori.push_back(std::make_unique<GestoreEmail>());
            prepara(*gestori.back(), listener.back().get(), server.porta());
            gestori.back()->inviaEmail({SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                                       QStringLiteral("Mail ") + QString::number(i), QStringLiteral("Testo"));
        }
        // All five sends end before the first comparison, so a report of the last mail that
        // strayed into the first listener would still be seen.
        for (const auto &l : listener) {
            attendiFine(*l);
            if (QTest::currentTestFailed())
                return;
        }
        for (const auto &l : listener)
            QCOMPARE(l->chiamate, (QStringList{DATI_OK, COMPLETATO}));
        QCOMPARE(server.messaggi().size(), 5);
    }
};

ORVAN_TEST(TestGestoreEmailDurata)
#include "tst_durataemail.moc"
