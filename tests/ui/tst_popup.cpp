// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "eccezioni/EccezioneUtente.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Checks the yes/no question box and the plain message box from C++ alone, with the test playing
// the user's part. A question is opened with a handler, the answer is given through the shared
// CodaPopUpSiNo queue, and a Risposta on the stack records how often the handler ran and with
// what. The queue belongs to the whole process, so it is reset both before and after each test.
// The message box has its own shared instance, which also shows the text of an error thrown by a
// question's handler.
struct Risposta
{
    int chiamate = 0;
    bool commit = false;
    QVariant dati;
    // The handler captures this, so the Risposta must stay at its address and outlive any box that
    // can still call it.
    PopUpSiNo::Gestore gestore()
    {
        return [this](bool c, const QVariant &d) {
            ++chiamate;
            commit = c;
            dati = d;
        };
    }
};
} // namespace

class TestPopUp : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        CodaPopUpSiNo::resetPerTest();
    }
    // A failed check leaves its test early, perhaps with a box still open whose handler points to
    // a dead local; resetting here drops it before the next test.
    void cleanup() { CodaPopUpSiNo::resetPerTest(); }

    void popUpOkTornaSubito()
    {
        PopUpOk::show(QStringLiteral("Salvato"));
        // The caller goes on while the box is on screen.
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getTestoClasse(), QStringLiteral("Salvato"));
    }

    void popUpOkFormaLungaCopiaIlTesto()
    {
        PopUpOk::setTesto(QStringLiteral("primo"));
        PopUpOk::apri();
        // The open box keeps the text it took at apri(), so changing the class-wide text now must
        // not alter what is on screen.
        PopUpOk::setTesto(QStringLiteral("secondo"));
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("primo"));
        // Opening again while "primo" is showing does not replace it: "secondo" waits and appears
        // once the first box is closed.
        PopUpOk::apri();
        QSignalSpy chiuso(&PopUpOk::getInstance(), &PopUpOk::chiuso);
        PopUpOk::getInstance().chiudi();
        QCOMPARE(chiuso.first().at(0).toString(), QStringLiteral("primo"));
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("secondo"));
    }

    void risposte_data()
    {
        QTest::addColumn<int>("azione");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<QVariant>("dati");
        QTest::addColumn<bool>("si");
        QTest::newRow("yes") << 0 << true << QVariant(true) << true;
        QTest::newRow("no") << 1 << true << QVariant(false) << false;
        // Closing is not the same as "no": "no" commits with the value false, while closing gives
        // no commit and an invalid QVariant. isSi() is true for the first row alone.
        QTest::newRow("closed without an answer") << 2 << false << QVariant() << false;
    }
    void risposte()
    {
        QFETCH(int, azione);
        QFETCH(bool, commit);
        QFETCH(QVariant, dati);
        QFETCH(bool, si);
        Risposta r;
        QPointer<PopUpSiNo> box = PopUpSiNo::apri(nullptr, QStringLiteral("Vuoi salvare le modifiche?"), r.gestore());
        auto &coda = CodaPopUpSiNo::getInstance();
        QVERIFY(coda.isAperto());
        QCOMPARE(coda.getTesto(), QStringLiteral("Vuoi salvare le modifiche?"));
        if (azione == 0)
            coda.rispondi(true);
        else if (azione == 1)
            coda.rispondi(false);
        else
            coda.annulla();
        // The handler runs inside rispondi() or annulla(), so its result can be checked at once
        // without turning the event loop.
        QCOMPARE(r.chiamate, 1);
        QCOMPARE(r.commit, commit);
        QCOMPARE(r.dati, dati);
        QCOMPARE(PopUpSiNo::isSi(r.commit, r.dati), si);
        QVERIFY(!coda.isAperto());
        QTRY_VERIFY(box.isNull()); // dropped once closed
    }

    void apriBooleanSoloConCommit()
    {
        QList<bool> risposte;
        PopUpSiNo::apriBoolean(nullptr, QStringLiteral("Proseguo?"), [&](bool si) { risposte << si; });
        CodaPopUpSiNo::getInstance().rispondi(true);
        PopUpSiNo::apriBoolean(nullptr, QStringLiteral("Proseguo?"), [&](bool si) { risposte << si; });
        CodaPopUpSiNo::getInstance().rispondi(false);
        PopUpSiNo::apriBoolean(nullptr, QStringLiteral("Proseguo?"), [&](bool si) { risposte << si; });
        CodaPopUpSiNo::getInstance().annulla();
        // Three questions but two entries: yes adds true, no adds false, and the cancelled one
        // never reaches the handler, so it can't be mistaken for a no.
        QCOMPARE(risposte, (QList<bool>{true, false}));
    }

    void testoDatoDopoLaCreazione()
    {
        // The long form: the box is made first and the class-wide text set
        // afterwards; the box reads it when it opens.
        auto *box = new PopUpSiNo;
        PopUpSiNo::setTesto(QStringLiteral("Vuoi uscire?"));
        Risposta r;
        connect(box, &PopUpSiNo::chiuso, box, r.gestore());
        box->open();
        QCOMPARE(box->getTestoBox(), QStringLiteral("Vuoi uscire?"));
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi uscire?"));
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(r.chiamate, 1);
    }

    void unSecondoBoxNonRinominaIlPrimo()
    {
        Risposta primo;
        Risposta secondo;
        PopUpSiNo::apri(nullptr, QStringLiteral("Prima domanda"), primo.gestore());
        PopUpSiNo::apri(nullptr, QStringLiteral("Seconda domanda"), secondo.gestore());
        auto &coda = CodaPopUpSiNo::getInstance();
        // The count includes the box on screen, so one shown and one waiting give 2.
        QCOMPARE(coda.inAttesa(), 2);
        QCOMPARE(coda.getTesto(), QStringLiteral("Prima domanda"));
        // The static text is the last one set, whichever box is showing; the queue's getTesto() is
        // the one that follows the screen.
        QCOMPARE(PopUpSiNo::getTesto(), QStringLiteral("Seconda domanda"));
        // An answer goes to the front box only, and the second question takes its place before the
        // call returns.
        coda.rispondi(false);
        QCOMPARE(primo.chiamate, 1);
        QCOMPARE(secondo.chiamate, 0);
        QCOMPARE(coda.getTesto(), QStringLiteral("Seconda domanda"));
        coda.rispondi(true);
        QCOMPARE(secondo.dati, QVariant(true));
        QVERIFY(!coda.isAperto());
    }

    void contenitoreDistruttoPortaViaIlBox()
    {
        // The asker is gone: its box goes too, and nobody is called back.
        auto schermata = std::make_unique<QObject>();
        Risposta r;
        QPointer<PopUpSiNo> box = PopUpSiNo::apri(schermata.get(), QStringLiteral("Eliminare?"), r.gestore());
        QVERIFY(CodaPopUpSiNo::getInstance().isAperto());
        schermata.reset();
        // Destroying the parent deletes the box at once, so no waiting is needed here.
        QVERIFY(box.isNull());
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(r.chiamate, 0);
    }

    void erroreNelGestoreVaAlMessaggio()
    {
        // The exception must not escape rispondi(): the question still closes, and the exception's
        // text ends up in the message box.
        PopUpSiNo::apri(nullptr, QStringLiteral("Salvo?"), [](bool, const QVariant &) {
            throw EccezioneUtente(QStringLiteral("Salvataggio non riuscito"));
        });
        CodaPopUpSiNo::getInstance().rispondi(true);
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Salvataggio non riuscito"));
    }

    void rispostaSenzaBoxNonFaNulla()
    {
        CodaPopUpSiNo::getInstance().rispondi(true);
        CodaPopUpSiNo::getInstance().annulla();
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
    }
};

ORVAN_TEST(TestPopUp)
#include "tst_popup.moc"
