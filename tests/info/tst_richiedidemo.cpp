// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/SupportoViste.h"
#include "ServerSmtpFinto.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/ServerHttpProva.h"

#include "ImpostazioniBuild.h"
#include "Navigatore.h"
#include "email/GestoreEmail.h"
#include "views/common/PopUpOk.h"
#include "views/info/RichiediDemoViewNew.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString UTENTE = QStringLiteral("demo@orvan.prova");
const QString PASSWORD = QStringLiteral("qwertyuiopasdfgh");
const QString MITTENTE = QStringLiteral("richieste@orvan.prova");
const QString PRODUTTORE = QStringLiteral("vendite@velmora.prova");

ConfigurazioneDemo configurazione(quint16 porta, const QString &password = PASSWORD)
{
    ConfigurazioneDemo c;
    c.server = QStringLiteral("127.0.0.1");
    c.porta = porta;
    c.ssl = false;
    c.mittente = MITTENTE;
    c.utente = UTENTE;
    c.password = password;
    c.destinatario = PRODUTTORE;
    return c;
}

// The sends still running end and every report they queued is delivered.
bool attendiInvii()
{
    const bool finiti = GestoreEmail::attendiInvii(30000);
    QTest::qWait(50);
    return finiti;
}

QString erroreAtteso(const QString &messaggio)
{
    return RichiediDemoViewNew::ERRORE_INVIO + PRODUTTORE + QStringLiteral("\n(") + messaggio + QLatin1Char(')');
}
} // namespace

// The demo-request form: its checks, the message the maker receives, and
// how the outcome comes back to the form.
class TestRichiediDemo : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    // The form on top of two other screens, as the home menu pushes it.
    RichiediDemoViewNew *apriForm(const ConfigurazioneDemo &c)
    {
        nav->pushView(QStringLiteral("Home"));
        nav->pushView(QStringLiteral("Altro"));
        nav->pushView(QStringLiteral("RichiediDemoViewNew"));
        auto *form = qobject_cast<RichiediDemoViewNew *>(nav->getSchermataCorrente());
        if (form)
            form->setConfigurazione(c);
        return form;
    }

private slots:
    void init()
    {
        ambiente.azzera();
        nav = std::make_unique<Navigatore>();
        nav->registra(QStringLiteral("Home"), [] { return std::make_unique<Schermata>(); });
        nav->registra(QStringLiteral("Altro"), [] { return std::make_unique<Schermata>(); });
        nav->registra(QStringLiteral("RichiediDemoViewNew"), [] { return std::make_unique<RichiediDemoViewNew>(); });
    }
    void cleanup()
    {
        QVERIFY(attendiInvii());
        nav.reset();
        svuotaPopUp();
    }

    void predefinita()
    {
        RichiediDemoViewNew form;
        const ConfigurazioneDemo &c = form.getConfigurazione();
        QCOMPARE(c.server, QString::fromUtf8(ImpostazioniBuild::SMTP_SERVER));
        QCOMPARE(c.porta, ImpostazioniBuild::SMTP_PORTA);
        QCOMPARE(c.ssl, ImpostazioniBuild::SMTP_SSL);
        QCOMPARE(c.mittente, QString::fromUtf8(ImpostazioniBuild::SMTP_MITTENTE));
        QCOMPARE(c.utente, QString::fromUtf8(ImpostazioniBuild::SMTP_UTENTE));
        QCOMPARE(c.password, QString::fromUtf8(ImpostazioniBuild::SMTP_PASSWORD));
        QCOMPARE(c.destinatario, QString::fromUtf8(ImpostazioniBuild::MAIL_PRODUTTORE));
        QCOMPARE(form.getTitolo(), QStringLiteral("Velmora"));
        QVERIFY(form.isAbilitato());
    }

    void controlli_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("telefono");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("nome vuoto") << "" << "061234" << "a@b.it" << "Inserisci il nome";
        QTest::newRow("tutto vuoto: prima il nome") << "" << "" << "" << "Inserisci il nome";
        QTest::newRow("nessun recapito") << "Mario Rossi" << "" << "" << "Inserisci almeno un recapito";
    }
    void controlli()
    {
        QFETCH(QString, nome);
        QFETCH(QString, telefono);
        QFETCH(QString, mail);
        QFETCH(QString, messaggio);
        auto *form = apriForm(configurazione(ServerHttpProva::portaChiusa()));
        QVERIFY(form);
        form->setNome(nome);
        form->setTelefono(telefono);
        form->setMail(mail);
        QSignalSpy abilitato(form, &RichiediDemoViewNew::abilitatoCambiato);
        form->invia();
        QVERIFY(attendiInvii());
        QCOMPARE(svuotaPopUp(), QStringList{messaggio});
        QVERIFY(form->isAbilitato());
        QCOMPARE(abilitato.size(), 0);
        QCOMPARE(form->getNome(), nome);
        QCOMPARE(nav->getProfondita(), 3);
    }

    void invio_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("telefono");
        QTest::addColumn<QString>("mail");
        QTest::newRow("solo il telefono: ultima riga vuota") << "Mario Rossi" << "+39 06 1234567" << "";
        QTest::newRow("solo la mail") << "Studio Bianchi & Associati" << "" << "bianchi@studio.prova";
        QTest::newRow("nome di soli spazi, testi non ripuliti") << "   " << " 333 " << " x@y.it ";
        QTest::newRow("accenti") << "Niccolò Fabbrì" << "0612" << "niccolò@città.it";
        QTest::newRow("a capo nel nome: resta nel corpo") << "Mario\r\nBcc: spia@altrove.prova\r\nSubject: x" << "0612"
                                                          << "a@b.it\nTo: altro@altrove.prova";
    }
    void invio()
    {
        QFETCH(QString, nome);
        QFETCH(QString, telefono);
        QFETCH(QString, mail);
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--user"), UTENTE, QStringLiteral("--password"), PASSWORD}),
                 qPrintable(server.errore()));
        QPointer<RichiediDemoViewNew> form = apriForm(configurazione(server.porta()));
        QVERIFY(form);
        form->setNome(nome);
        form->setTelefono(telefono);
        form->setMail(mail);
        QSignalSpy abilitato(form.data(), &RichiediDemoViewNew::abilitatoCambiato);
        QList<bool> stati;
        connect(form.data(), &RichiediDemoViewNew::abilitatoCambiato, this, [&] { stati << form->isAbilitato(); });

        form->invia();
        QVERIFY(!form->isAbilitato());
        QTRY_VERIFY_WITH_TIMEOUT(PopUpOk::getInstance().isAperto(), 30000);
        QVERIFY(attendiInvii());

        // Enabled again, the report shown, the form popped and nothing else.
        QCOMPARE(stati, (QList<bool>{false, true}));
        QCOMPARE(svuotaPopUp(), QStringList{QStringLiteral("Richiesta inviata correttamente")});
        QCOMPARE(nav->getNomi(), (QStringList{"Home", "Altro"}));
        QTRY_VERIFY(form.isNull());

        QCOMPARE(server.messaggi().size(), 1);
        const QJsonObject busta = server.busta(0);
        QCOMPARE(busta[QStringLiteral("mail_from")].toString(), MITTENTE);
        QCOMPARE(busta[QStringLiteral("rcpt_tos")].toArray(), QJsonArray{PRODUTTORE});
        QCOMPARE(busta[QStringLiteral("login")].toString(), UTENTE);
        const QJsonObject m = server.analizza(0);
        QVERIFY2(!m.isEmpty(), "il messaggio ricevuto non si legge");
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("App Orvan Dozevude Varora"));
        QCOMPARE(m[QStringLiteral("to_names")].toArray(), QJsonArray{QStringLiteral("Velmora")});
        QCOMPARE(m[QStringLiteral("to_addresses")].toArray(), QJsonArray{PRODUTTORE});
        QCOMPARE(m[QStringLiteral("subject")].toString(), QStringLiteral("Richiesta dall'app Orvan Dozevude Studio"));
        // The user's texts never become headers.
        QStringList intestazioni;
        for (const auto &v : m[QStringLiteral("header_names")].toArray())
            intestazioni << v.toString().toLower();
        QCOMPARE(intestazioni.count(QStringLiteral("subject")), 1);
        QCOMPARE(intestazioni.count(QStringLiteral("to")), 1);
        QVERIFY(!intestazioni.contains(QStringLiteral("bcc")));

        const QJsonArray parti = m[QStringLiteral("parts")].toArray();
        QCOMPARE(parti.size(), 1);
        const QJsonObject corpo = parti[0].toObject();
        QCOMPARE(corpo[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
        QString atteso = QStringLiteral("Richiesta demo da:\n") + nome + QLatin1Char('\n') + telefono + QLatin1Char('\n') + mail;
        atteso.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1String("\n"), QLatin1String("\r\n"));
        QCOMPARE(corpo[QStringLiteral("text")].toString(), atteso);
    }

    void errori_data()
    {
        QTest::addColumn<bool>("passwordErrata");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("autenticazione rifiutata") << true << erroreAtteso(QStringLiteral("Errore di autenticazione"));
        QTest::newRow("server assente")
            << false
            << erroreAtteso(QStringLiteral(
                   "Connessione non riuscita, controllare che i parametri siano corretti e che la connessione sia attiva"));
    }
    void errori()
    {
        QFETCH(bool, passwordErrata);
        QFETCH(QString, atteso);
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--user"), UTENTE, QStringLiteral("--password"), PASSWORD}),
                 qPrintable(server.errore()));
        const quint16 porta = passwordErrata ? server.porta() : ServerHttpProva::portaChiusa();
        auto *form = apriForm(configurazione(porta, passwordErrata ? QStringLiteral("sbagliata") : PASSWORD));
        QVERIFY(form);
        form->setNome(QStringLiteral("Mario Rossi"));
        form->setTelefono(QStringLiteral("0612"));
        form->invia();
        QVERIFY(!form->isAbilitato());
        QTRY_VERIFY_WITH_TIMEOUT(PopUpOk::getInstance().isAperto(), 30000);
        QVERIFY(attendiInvii());

        QCOMPARE(svuotaPopUp(), QStringList{atteso});
        // Editable again with the typed values, still on screen: the user can send again.
        QCOMPARE(nav->getSchermataCorrente(), form);
        QVERIFY(form->isAbilitato());
        QCOMPARE(form->getNome(), QStringLiteral("Mario Rossi"));
        QCOMPARE(form->getTelefono(), QStringLiteral("0612"));
        QCOMPARE(server.messaggi().size(), 0);
    }

    // A sender address of the settings that the mail party refuses fails at
    // once and is reported like any failure of the sending.
    void erroreImmediato()
    {
        ConfigurazioneDemo c = configurazione(ServerHttpProva::portaChiusa());
        c.mittente = QStringLiteral("richieste orvan.prova");
        auto *form = apriForm(c);
        form->setNome(QStringLiteral("Mario"));
        form->setMail(QStringLiteral("m@r.it"));
        form->invia();
        QVERIFY(form->isAbilitato());
        QCOMPARE(svuotaPopUp(), QStringList{erroreAtteso(QStringLiteral("L'indirizzo non può contenere spazi"))});
        QVERIFY(attendiInvii());
        QCOMPARE(svuotaPopUp(), QStringList());
    }

    // The user leaves while sending: the mail still goes, and its outcome
    // reaches no destroyed form and closes no other screen.
    void esitoDopoL_uscita()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--user"), UTENTE, QStringLiteral("--password"), PASSWORD}),
                 qPrintable(server.errore()));
        QPointer<RichiediDemoViewNew> form = apriForm(configurazione(server.porta()));
        form->setNome(QStringLiteral("Mario"));
        form->setTelefono(QStringLiteral("0612"));
        form->invia();
        QVERIFY(nav->tastoIndietro());
        QTRY_VERIFY(form.isNull());
        QTRY_COMPARE_WITH_TIMEOUT(server.messaggi().size(), 1, 30000);
        QVERIFY(attendiInvii());
        QCOMPARE(svuotaPopUp(), QStringList());
        QCOMPARE(nav->getNomi(), (QStringList{"Home", "Altro"}));
    }

    // An outcome that lands while the popped form is still waiting to be
    // destroyed shows nothing and pops nothing.
    void esitoMentreEsce_data()
    {
        QTest::addColumn<bool>("successo");
        QTest::newRow("completato") << true;
        QTest::newRow("errore") << false;
    }
    void esitoMentreEsce()
    {
        QFETCH(bool, successo);
        QPointer<RichiediDemoViewNew> form = apriForm(configurazione(ServerHttpProva::portaChiusa()));
        nav->popView();
        QVERIFY(!form.isNull());
        if (successo)
            form->completato();
        else
            form->errore(EccezioneUtente(QStringLiteral("Errore di autenticazione")));
        QTRY_VERIFY(form.isNull());
        QTest::qWait(20);
        QCOMPARE(svuotaPopUp(), QStringList());
        QCOMPARE(nav->getNomi(), (QStringList{"Home", "Altro"}));
    }

    void altreSegnalazioni()
    {
        auto *form = apriForm(configurazione(ServerHttpProva::portaChiusa()));
        form->errore(EccezioneUtente(QStringLiteral("uno")));
        form->errore(EccezioneUtente(QStringLiteral("due")));
        QVERIFY(form->isAbilitato());
        QCOMPARE(svuotaPopUp(), (QStringList{erroreAtteso(QStringLiteral("uno")), erroreAtteso(QStringLiteral("due"))}));

        form->popupOk(QStringLiteral("Dati accettati"));
        QCOMPARE(svuotaPopUp(), QStringList{QStringLiteral("Dati accettati")});

        int risposte = 0;
        bool risposta = true;
        form->richiedi(QStringLiteral("Continuare?"), [&](bool r) {
            ++risposte;
            risposta = r;
        });
        QCOMPARE(risposte, 1);
        QVERIFY(!risposta);
        form->info(QStringLiteral("Autenticazione riuscita"));
        form->percentuale(50);
        form->setDati(QVariant(1));
        QCOMPARE(svuotaPopUp(), QStringList());
        QCOMPARE(nav->getSchermataCorrente(), form);
    }
};
ORVAN_TEST(TestRichiediDemo)

#include "tst_richiedidemo.moc"
