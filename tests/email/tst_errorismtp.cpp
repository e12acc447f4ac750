// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ListenerRegistrato.h"
#include "ServerSmtpFinto.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "eccezioni/EccezioneUtente.h"
#include "email/ClientSmtp.h"
#include "email/GestoreEmail.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Drives GestoreEmail into failures and compares the full, ordered list of calls its listener got,
// so an extra report fails a test just as wrong words do. The failures come first from
// ServerSmtpFinto or a closed port, then from a bare QTcpServer that greets badly, then from
// checks that must stop the send before it connects. A test that waits for a send sets up listener
// and sender, calls inviaEmail, waits in attendiFine and reads the results after that, since
// queued reports arrive during the wait. The eccezioni test instead catches what inviaEmail throws
// and expects no report.
const QString UTENTE = QStringLiteral("avvocato@example.it");
const QString PASSWORD = QStringLiteral("segreto-9Zq");
// The expected texts here include the "errore: " that ListenerRegistrato puts before each message,
// so they compare directly with entries of chiamate.
const QString ERRORE_IO = QStringLiteral(
    "errore: Connessione non riuscita, controllare che i parametri siano corretti e che la connessione sia attiva");
const QString NON_RIUSCITA = QStringLiteral("errore: Connessione non riuscita: ");
// Completed by what was refused and then by RIFIUTO_DEFINITIVO or RIFIUTO_TEMPORANEO, in that
// order.
const QString COMANDO = QStringLiteral("errore: Errore comando SMTP: ");

// Returns a new list on each call; eccezioni overwrites the address of element 0, so the list must
// not become empty.
QList<SoggettoEmail> rossi()
{
    return {SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))};
}

// Port 0 lets the system choose a free port. The listening socket is destroyed on return, so
// nothing is listening there when the client tries it.
quint16 portaChiusa()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// A sender whose platform has no secure sockets.
class GestoreSenzaSsl : public GestoreEmail
{
protected:
    // Makes the "no SSL" branch reachable on a machine that does have SSL.
    [[nodiscard]] bool sslDisponibile() const override { return false; }
};
} // namespace

// Failures reported by the server or the connection, against a real server.
class TestGestoreEmailErrori : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    CertificatoProva certificato;

private slots:
    // Must succeed before errori_data reads the certificate paths; Qt Test runs it first and skips
    // the test functions if it fails.
    void initTestCase() { QVERIFY2(certificato.crea(), "openssl non ha creato il certificato"); }
    void init() { ambiente.azzera(); }

    // The user reads Italian words; the server's replies and the TLS
    // library's own words reach the trace.
    void errori_data()
    {
        QTest::addColumn<QStringList>("opzioni"); // empty: no server, a closed port
        QTest::addColumn<bool>("ssl");
        // Whether the client is given the test certificate as its CA. With false, the TLS rows
        // must fail on trust.
        QTest::addColumn<bool>("conCA");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("attesi");
        // A piece of text that must turn up in the trace under orvan.email, because the listener
        // gets only the Italian message.
        QTest::addColumn<QString>("tracciato");
        const QStringList tls{QStringLiteral("--tls-cert"), certificato.certificato(), QStringLiteral("--tls-key"),
                              certificato.chiave()};
        // The credentials the server accepts. The wrong-password rows change only what the client
        // sends.
        const QStringList base{QStringLiteral("--user"), UTENTE, QStringLiteral("--password"), PASSWORD};
        const QString autenticazione = QStringLiteral("errore: Errore di autenticazione");
        const QString certificatoNo = NON_RIUSCITA + ClientSmtp::CERTIFICATO_NON_ATTENDIBILE;
        QTest::newRow("password errata") << base << false << true << "sbagliata" << QStringList{autenticazione} << "535";
        QTest::newRow("password errata su TLS implicito")
            << base + tls << true << true << "sbagliata" << QStringList{autenticazione} << "535";
        QTest::newRow("porta chiusa") << QStringList() << false << true << PASSWORD << QStringList{ERRORE_IO}
                                      << "Couldn't connect to server";
        QTest::newRow("porta chiusa con TLS") << QStringList() << true << true << PASSWORD << QStringList{ERRORE_IO}
                                              << "Couldn't connect to server";
        // DATI_OK comes before the refusal, so that report alone does not mean the message was
        // taken; only completato does.
        QTest::newRow("messaggio rifiutato dopo i dati")
            << base + QStringList{QStringLiteral("--reject-data")} << false << true << PASSWORD
            << QStringList{AUTH_OK, DATI_OK,
                           COMANDO + ClientSmtp::RIFIUTATO_MESSAGGIO.arg(554) + ClientSmtp::RIFIUTO_DEFINITIVO}
            << "554 5.6.0 Message rejected (test)";
        // The dialogue stops at RCPT, so DATI_OK is missing here. The two-string form of arg fills
        // both places in one pass, which is why 550 is written as text.
        QTest::newRow("destinatario rifiutato")
            << base + QStringList{QStringLiteral("--reject-rcpt"), QStringLiteral("rossi@example.it")} << false << true
            << PASSWORD
            << QStringList{AUTH_OK, COMANDO + ClientSmtp::RIFIUTATO_DESTINATARIO.arg(QStringLiteral("550"),
                                                                                    QStringLiteral("rossi@example.it"))
                                        + ClientSmtp::RIFIUTO_DEFINITIVO}
            << "550 5.1.1 Mailbox unavailable (test)";
        // SMTP codes starting with 4 are temporary and those starting with 5 permanent: 451 must
        // end with RIFIUTO_TEMPORANEO, while 550 and 554 end with RIFIUTO_DEFINITIVO.
        QTest::newRow("mittente rifiutato per ora")
            << base + QStringList{QStringLiteral("--reject-mail")} << false << true << PASSWORD
            << QStringList{AUTH_OK, COMANDO + ClientSmtp::RIFIUTATO_MITTENTE.arg(451) + ClientSmtp::RIFIUTO_TEMPORANEO}
            << "451 4.3.0 Try again later (test)";
        QTest::newRow("certificato non attendibile, TLS implicito")
            << base + tls << true << false << PASSWORD << QStringList{certificatoNo} << "SSL certificate problem";
        // With ssl false the connection starts in clear and is upgraded, and the certificate must
        // be checked there too. AUTH_OK is not in the list, so no login may be reported first.
        QTest::newRow("certificato non attendibile, STARTTLS")
            << base + tls + QStringList{QStringLiteral("--starttls")} << false << false << PASSWORD
            << QStringList{certificatoNo} << "SSL certificate problem";
        // The server options hold no certificate, so the client starts a TLS handshake and gets a
        // plain-text greeting back.
        QTest::newRow("TLS implicito verso un server in chiaro")
            << base << true << true << PASSWORD << QStringList{NON_RIUSCITA + ClientSmtp::SICURA_NON_RIUSCITA}
            << "wrong version number";
    }

    void errori()
    {
        QFETCH(QStringList, opzioni);
        QFETCH(bool, ssl);
        QFETCH(bool, conCA);
        QFETCH(QString, password);
        QFETCH(QStringList, attesi);
        QFETCH(QString, tracciato);
        ServerSmtpFinto server;
        quint16 porta = 0;
        // An empty option list selects the closed port; the server object then exists but is not
        // started.
        if (opzioni.isEmpty()) {
            porta = portaChiusa();
        } else {
            QVERIFY2(server.avvia(opzioni), qPrintable(server.errore()));
            porta = server.porta();
        }
        const Traccia traccia;
        // Declared before the sender, so it is destroyed after it and the pointer given to
        // setListener stays valid for the sender's whole life.
        ListenerRegistrato l;
        GestoreEmail g;
        g.setListener(&l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(porta);
        g.setSSL(ssl);
        g.setUtente(UTENTE);
        g.setPassword(password);
        if (conCA)
            g.setCertificatoCA(certificato.certificato());
        g.inviaEmail(rossi(), QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        // A failed check inside attendiFine returns from that helper only, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, attesi);
        QVERIFY2(Traccia::contiene(QStringLiteral("orvan.email"), tracciato), qPrintable(Traccia::righe().join(u'|')));
        // No failure may leave a stored message, not even the refusal after the data. The
        // closed-port rows have no running server to ask.
        if (!opzioni.isEmpty())
            QCOMPARE(server.messaggi().size(), 0);
    }
};

// Servers that accept the connection but never greet properly.
class TestGestoreEmailSaluto : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void saluto_data()
    {
        QTest::addColumn<QByteArray>("saluto"); // "chiudi": close at once; empty: say nothing
        // A single text, because each of these failures must produce exactly one report.
        QTest::addColumn<QString>("atteso");
        // The server's own words of the greeting are for the trace.
        QTest::newRow("saluto diverso da 220") << QByteArray("554 5.3.2 Service not available\r\n")
                                               << NON_RIUSCITA + ClientSmtp::SALUTO_INATTESO.arg(554);
        // The reply does not begin with a three-digit code, so it must be told apart from an SMTP
        // greeting with an unexpected code such as 554.
        QTest::newRow("non è un server di posta")
            << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << NON_RIUSCITA + ClientSmtp::NON_SERVER_POSTA;
        QTest::newRow("connessione chiusa prima del saluto")
            << QByteArray("chiudi") << NON_RIUSCITA + "il server ha chiuso la connessione";
        // The empty array makes the server accept and stay silent, so the client's own time limit
        // has to end the send.
        QTest::newRow("nessun saluto entro il tempo limite")
            << QByteArray() << NON_RIUSCITA + "il server non ha risposto entro il tempo limite";
        // After a proper greeting a dropped line is an input/output failure.
        QTest::newRow("connessione interrotta dopo il saluto") << QByteArray("220 pronto\r\n") + "interrompi" << ERRORE_IO;
    }

    void saluto()
    {
        QFETCH(QByteArray, saluto);
        QFETCH(QString, atteso);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket *> connessioni;
        // Runs in the test's own event loop, which turns while attendiFine waits. The server
        // therefore answers only if inviaEmail returns without waiting for the dialogue to end.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            // One signal can stand for several pending connections, so the queue is emptied. The
            // sockets are children of the server and are freed with it.
            while (QTcpSocket *s = server.nextPendingConnection()) {
                connessioni << s;
                if (saluto == "chiudi") {
                    s->close();
                } else if (saluto.endsWith("interrompi")) {
                    // "interrompi" is 10 characters long, so cutting 10 leaves "220 pronto\r\n" to
                    // send.
                    s->write(saluto.chopped(10));
                    // An SMTP client speaks after it has read the greeting, so dropping the line
                    // at its first bytes places the failure after the greeting and not before it.
                    connect(s, &QTcpSocket::readyRead, s, [s] { s->abort(); });
                } else if (!saluto.isEmpty()) {
                    s->write(saluto);
                }
            }
        });
        ListenerRegistrato l;
        GestoreEmail g;
        g.setListener(&l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(server.serverPort());
        // Has to run out well within the 30000 ms that attendiFine allows, or the silent server
        // would fail the wait instead of giving the expected report.
        g.setTempoLimiteConnessione(700);
        g.inviaEmail(rossi(), QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, QStringList{atteso});
        // Exactly one connection: a bad greeting must not lead to a second attempt.
        QCOMPARE(connessioni.size(), 1);
    }
};

// Failures found before any connection, and what inviaEmail throws.
class TestGestoreEmailLocale : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Really listens, so that a send which wrongly goes ahead does connect and is counted in
    // connessioni.
    QTcpServer server;
    int connessioni = 0;

    void prepara(GestoreEmail &g, ListenerRegistrato &l)
    {
        g.setListener(&l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(server.serverPort());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++connessioni;
                s->close();
                // This server lives as long as the test object, so closed sockets are released
                // here rather than piling up until its end.
                s->deleteLater();
            }
        });
    }
    void init()
    {
        ambiente.azzera();
        // The counter is shared by all tests of the class, and each data row expects to start from
        // zero.
        connessioni = 0;
    }

    void senzaDestinatari_data()
    {
        QTest::addColumn<QList<SoggettoEmail>>("destinatari");
        QTest::newRow("lista vuota") << QList<SoggettoEmail>();
        QTest::newRow("solo destinatari senza indirizzo")
            << QList<SoggettoEmail>{SoggettoEmail(QStringLiteral("Nessuno"), QLatin1String(""))};
    }

    void senzaDestinatari()
    {
        QFETCH(QList<SoggettoEmail>, destinatari);
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l);
        // The check comes first: even an attachment that is not there throws nothing.
        g.inviaEmail(destinatari, QStringLiteral("Prova"), QStringLiteral("Testo"),
                     {ambiente.cartellaDati() + QStringLiteral("/manca.pdf")});
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, QStringList{QStringLiteral("errore: Non sono stati specificati destinatari")});
        // Keeps the event loop turning a little longer, so that a late connection is counted
        // before the comparison with zero.
        QTest::qWait(100);
        QCOMPARE(connessioni, 0);
    }

    void sslNonSupportato()
    {
        ListenerRegistrato l;
        // The port does listen, so the error can come only from the overridden sslDisponibile
        // together with setSSL(true).
        GestoreSenzaSsl g;
        prepara(g, l);
        g.setSSL(true);
        g.inviaEmail(rossi(), QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, QStringList{QStringLiteral("errore: SSL non è supportato su questa piattaforma")});
        QTest::qWait(100);
        QCOMPARE(connessioni, 0);
    }

    void eccezioni_data()
    {
        // A file name inside the data folder, where it is not created; empty means no attachment.
        QTest::addColumn<QString>("allegato");
        QTest::addColumn<QString>("indirizzo"); // stored with setEmail, unchecked
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("allegato inesistente")
            << "manca.pdf" << "rossi@example.it" << "Impossibile leggere l'allegato manca.pdf";
        // Sent as it is, the line break would end one RCPT TO command and start a second one.
        QTest::newRow("a capo nell'indirizzo per aggiungere un destinatario")
            << "" << "rossi@example.it>\r\nRCPT TO:<spia@example.it" << "L'indirizzo non può contenere spazi";
        // No white space this time, so the check for spaces does not catch it and the other
        // message is expected.
        QTest::newRow("parentesi e virgola per un secondo destinatario")
            << "" << "rossi@example.it>,<spia@example.it" << "L'indirizzo non è valido";
        QTest::newRow("virgola per un secondo destinatario") << "" << "rossi@example.it,spia@example.it"
                                                              << "L'indirizzo non è valido";
        QTest::newRow("carattere di controllo nell'indirizzo")
            << "" << QString::fromUtf8("rossi@example.it\x1b") << "L'indirizzo non è valido";
    }

    void eccezioni()
    {
        QFETCH(QString, allegato);
        QFETCH(QString, indirizzo);
        QFETCH(QString, messaggio);
        QStringList allegati;
        if (!allegato.isEmpty())
            allegati << ambiente.cartellaDati() + QLatin1Char('/') + allegato;
        QList<SoggettoEmail> destinatari = rossi();
        destinatari[0].setEmail(indirizzo);
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l);
        QString visto;
        // If nothing is thrown, visto stays empty and the comparison with messaggio fails.
        try {
            g.inviaEmail(destinatari, QStringLiteral("Prova"), QStringLiteral("Testo"), allegati);
        } catch (const EccezioneUtente &e) {
            visto = e.getMessage();
        }
        QCOMPARE(visto, messaggio);
        // attendiFine cannot be used here: it waits for completato or errore, and neither may come
        // after a throw.
        QTest::qWait(100);
        QCOMPARE(connessioni, 0);
        // A thrown problem must not be reported to the listener as well, or the user would be told
        // twice.
        QCOMPARE(l.chiamate, QStringList());
    }
};

ORVAN_TEST(TestGestoreEmailErrori)
ORVAN_TEST(TestGestoreEmailSaluto)
ORVAN_TEST(TestGestoreEmailLocale)
#include "tst_errorismtp.moc"
