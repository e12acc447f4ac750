// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ListenerRegistrato.h"
#include "ServerSmtpFinto.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "ImpostazioniBuild.h"
#include "email/GestoreEmail.h"

#include <QDir>

#include <QJsonArray>
#include <QTest>

namespace {
// Sends messages through GestoreEmail to a ServerSmtpFinto and checks both ends: the calls the
// listener got, and what the server kept. For each message the server gives the envelope (busta),
// the raw bytes (grezzo) and the parsed content (analizza), so a test can tell an error in the
// SMTP dialogue from one in the message itself. The first class sends one full message over three
// kinds of connection; the second changes one aspect at a time. The server's records are read
// after attendiFine, when the send has ended.
const QString UTENTE = QStringLiteral("avvocato@example.it");
const QString PASSWORD = QStringLiteral("segreto-9Zq");
} // namespace

// One message with accents, two recipients and two attachments, sent in clear, over implicit TLS
// and over STARTTLS. Apart from the tls flag of the envelope, the expected result is the same for
// all three.
class TestGestoreEmailInvio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    CertificatoProva certificato;

private slots:
    // The rows of invio_data contain the certificate paths, so the certificate has to exist before
    // they are built.
    void initTestCase() { QVERIFY2(certificato.crea(), "openssl non ha creato il certificato"); }
    void init() { ambiente.azzera(); }

    void invio_data()
    {
        // Extra server options only: invio adds the user and password to each row, so an empty
        // list still starts a server that asks for a login.
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<bool>("ssl");
        // What the server must have seen, as opposed to ssl, which is what the client was asked
        // for.
        QTest::addColumn<bool>("tls");
        QTest::newRow("connessione in chiaro") << QStringList() << false << false;
        QTest::newRow("TLS implicito")
            << QStringList{QStringLiteral("--tls-cert"), certificato.certificato(), QStringLiteral("--tls-key"),
                           certificato.chiave()}
            << true << true;
        // ssl is false but tls is expected: the client must move to TLS by itself when the server
        // offers STARTTLS.
        QTest::newRow("STARTTLS offerto dal server")
            << QStringList{QStringLiteral("--tls-cert"), certificato.certificato(), QStringLiteral("--tls-key"),
                           certificato.chiave(), QStringLiteral("--starttls")}
            << false << true;
    }

    void invio()
    {
        QFETCH(QStringList, opzioni);
        QFETCH(bool, ssl);
        QFETCH(bool, tls);
        ServerSmtpFinto server;
        QVERIFY2(server.avvia(opzioni + QStringList{QStringLiteral("--user"), UTENTE, QStringLiteral("--password"),
                                                    PASSWORD}),
                 qPrintable(server.errore()));

        // Bytes that would not survive being sent as text: zeros, invalid UTF-8 and a line with a
        // single dot, which ends the data in SMTP. The explicit 7 counts the last piece: two
        // bytes, CR LF, the dot, CR LF. In all 9 + 3000 + 7 = 3016 bytes, one more than a multiple
        // of three, so the base64 needs padding too.
        const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(3000, '\0') + QByteArray("\xff\xfe\r\n.\r\n", 7);
        const QString atto = Ambiente::scriviFile(ambiente.cartellaDati() + QStringLiteral("/atto.pdf"), pdf);
        // The space and the accent force the file name to be encoded, since the headers must stay
        // 7-bit.
        const QString firmato = Ambiente::scriviFile(
            ambiente.cartellaDati() + QStringLiteral("/atto è firmato.p7m"), QByteArray("firmato"));

        ListenerRegistrato l;
        GestoreEmail g;
        g.setListener(&l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(server.porta());
        g.setSSL(ssl);
        g.setUtente(UTENTE);
        g.setPassword(PASSWORD);
        g.setCertificatoCA(certificato.certificato());
        g.setMittente(QStringLiteral("Studio Legale Bianchi"), QStringLiteral("studio@example.it"));
        // The line with a single dot would end the message early if it were not doubled on the
        // wire; "Fine" after it shows whether the rest arrived. The line ends are bare LF on
        // purpose.
        const QString testo = QStringLiteral("Città, perché, più.\nSeconda riga\n.\nFine");
        g.inviaEmail({SoggettoEmail(QStringLiteral("Niccolò Rossi"), QStringLiteral("rossi@example.it")),
                      SoggettoEmail(QStringLiteral("Ufficio"), QStringLiteral("ufficio@example.it"))},
                     QStringLiteral("Richiesta demo: città àèìòù"), testo, {atto, firmato});
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        // The outer parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(l.chiamate, (QStringList{AUTH_OK, DATI_OK, COMPLETATO}));

        // Two recipients share one message: one delivery with two envelope addresses, not two
        // deliveries.
        QCOMPARE(server.messaggi().size(), 1);
        const QJsonObject busta = server.busta(0);
        QCOMPARE(busta[QStringLiteral("mail_from")].toString(), QStringLiteral("studio@example.it"));
        QCOMPARE(busta[QStringLiteral("rcpt_tos")].toArray(),
                 (QJsonArray{QStringLiteral("rossi@example.it"), QStringLiteral("ufficio@example.it")}));
        // A fixed word is expected, not the name of the machine that runs the test.
        QCOMPARE(busta[QStringLiteral("ehlo")].toString(), QStringLiteral("localhost"));
        QCOMPARE(busta[QStringLiteral("tls")].toBool(), tls);
        QCOMPARE(busta[QStringLiteral("login")].toString(), UTENTE);

        const QJsonObject m = server.analizza(0);
        // An empty object means the message could not be parsed; stopping here gives a clear
        // reason instead of a row of failed fields.
        QVERIFY2(!m.isEmpty(), "il messaggio ricevuto non si legge");
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        // The subject, a recipient and a file name have accents, so this holds only if they were
        // encoded. The comparisons below use the decoded values.
        QVERIFY(m[QStringLiteral("header_7bit")].toBool());
        QCOMPARE(m[QStringLiteral("content_type")].toString(), QStringLiteral("multipart/mixed"));
        QCOMPARE(m[QStringLiteral("mime_version")].toString(), QStringLiteral("1.0"));
        QCOMPARE(m[QStringLiteral("subject")].toString(), QStringLiteral("Richiesta demo: città àèìòù"));
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Studio Legale Bianchi"));
        QCOMPARE(m[QStringLiteral("to_names")].toArray(),
                 (QJsonArray{QStringLiteral("Niccolò Rossi"), QStringLiteral("Ufficio")}));
        QCOMPARE(m[QStringLiteral("to_addresses")].toArray(),
                 (QJsonArray{QStringLiteral("rossi@example.it"), QStringLiteral("ufficio@example.it")}));
        // Only the domain and the closing bracket are compared, not the part before them.
        QVERIFY(m[QStringLiteral("message_id")].toString().endsWith(QLatin1String("@example.it>")));
        // Depends on when the test runs, so only its presence is checked.
        QVERIFY(!m[QStringLiteral("date")].toString().isEmpty());

        const QJsonArray parti = m[QStringLiteral("parts")].toArray();
        // The body comes first, then the attachments in the order they were passed.
        QCOMPARE(parti.size(), 3);
        const QJsonObject corpo = parti[0].toObject();
        QCOMPARE(corpo[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
        QCOMPARE(corpo[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        QCOMPARE(corpo[QStringLiteral("cte")].toString(), QStringLiteral("8bit"));
        // The text goes in with LF and is received with CR LF. replace changes its string in
        // place, so it works on a copy of testo.
        QCOMPARE(corpo[QStringLiteral("text")].toString(), QString(testo).replace(QLatin1String("\n"), QLatin1String("\r\n")));
        // 8bit means the UTF-8 bytes travel as they are.
        QVERIFY(server.grezzo(0).contains(QStringLiteral("Città, perché, più.").toUtf8()));

        const QStringList nomi{QStringLiteral("atto.pdf"), QStringLiteral("atto è firmato.p7m")};
        const QList<QByteArray> contenuti{pdf, QByteArray("firmato")};
        for (int i = 0; i < 2; ++i) {
            // Part 0 is the body, so attachment i is part i + 1.
            const QJsonObject a = parti[i + 1].toObject();
            QCOMPARE(a[QStringLiteral("content_type")].toString(), QStringLiteral("application/octet-stream"));
            QCOMPARE(a[QStringLiteral("cte")].toString(), QStringLiteral("base64"));
            QCOMPARE(a[QStringLiteral("disposition")].toString(), QStringLiteral("attachment"));
            QCOMPARE(a[QStringLiteral("filename")].toString(), nomi[i]);
            QCOMPARE(a[QStringLiteral("name")].toString().isEmpty(), false);
            // Decoded and compared byte by byte, which also covers the zeros and the dot line of
            // the first file.
            QCOMPARE(QByteArray::fromBase64(a[QStringLiteral("b64")].toString().toLatin1()), contenuti[i]);
            QCOMPARE(a[QStringLiteral("defects")].toArray(), QJsonArray());
        }
    }
};


// What goes over the wire beyond the plain case: who authenticates, which
// recipients count, and texts that must not break the headers.
class TestGestoreEmailDialogo : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // Needs a server that has already started, because the port is read here. It sets no user,
    // password or sender, so each test adds just what it is about.
    static void prepara(GestoreEmail &g, ListenerRegistrato &l, const ServerSmtpFinto &server)
    {
        g.setListener(&l);
        g.setServer(QStringLiteral("127.0.0.1"));
        g.setPorta(server.porta());
    }

private slots:
    void init() { ambiente.azzera(); }

    void autenticazione_data()
    {
        // Passed to the server as the value of its --auth option.
        QTest::addColumn<QString>("modoServer");
        QTest::addColumn<QString>("utente");
        QTest::addColumn<QStringList>("attesi");
        // Stands for two checks: an AUTH line reached the server, and the envelope holds a login.
        QTest::addColumn<bool>("autenticato");
        // The password is set in each row; without a user it must not be enough to start a login.
        QTest::newRow("password senza utente: nessuna autenticazione")
            << "optional" << QString() << QStringList{DATI_OK, COMPLETATO} << false;
        QTest::newRow("server che non offre AUTH: nessun comando AUTH")
            << "none" << UTENTE << QStringList{DATI_OK, COMPLETATO} << false;
        QTest::newRow("AUTH facoltativo con utente: autentica")
            << "optional" << UTENTE << QStringList{AUTH_OK, DATI_OK, COMPLETATO} << true;
    }

    void autenticazione()
    {
        QFETCH(QString, modoServer);
        QFETCH(QString, utente);
        QFETCH(QStringList, attesi);
        QFETCH(bool, autenticato);
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), modoServer, QStringLiteral("--user"), UTENTE,
                               QStringLiteral("--password"), PASSWORD}),
                 qPrintable(server.errore()));
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l, server);
        g.setUtente(utente);
        // Set even when utente is empty, which is the case of the first row.
        g.setPassword(PASSWORD);
        g.inviaEmail({SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                     QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, attesi);
        // Looks at the lines the server received, because a missing AUTH_OK alone would not show
        // that no AUTH command was sent.
        bool comandoAuth = false;
        for (const QString &r : server.righe())
            comandoAuth = comandoAuth || r.startsWith(QLatin1String("AUTH"));
        QCOMPARE(comandoAuth, autenticato);
        QCOMPARE(server.busta(0)[QStringLiteral("login")].isNull(), !autenticato);
        // No setMittente: the default sender of the build settings.
        QCOMPARE(server.busta(0)[QStringLiteral("mail_from")].toString(),
                 QString::fromUtf8(ImpostazioniBuild::MITTENTE_INDIRIZZO));
        QCOMPARE(server.analizza(0)[QStringLiteral("from_name")].toString(),
                 QString::fromUtf8(ImpostazioniBuild::MITTENTE_NOME));
    }

    void intestazioni_data()
    {
        QTest::addColumn<QString>("oggetto");
        QTest::addColumn<QString>("nome");
        // What a mail reader must get back after decoding, not the encoded form on the wire.
        QTest::addColumn<QString>("oggettoLetto");
        QTest::addColumn<QString>("nomeLetto");
        // CR and LF each become one space, so "\r\n" leaves two spaces and the "\n" of the next
        // row leaves one. The words after it stay visible as part of the subject.
        QTest::newRow("a capo nell'oggetto per aggiungere un Bcc")
            << "Richiesta\r\nBcc: spia@example.it" << "Rossi" << "Richiesta  Bcc: spia@example.it" << "Rossi";
        QTest::newRow("a capo nel nome del destinatario")
            << "Prova" << "Rossi\nBcc: spia@example.it" << "Prova" << "Rossi Bcc: spia@example.it";
        // A lone CR counts as a line break as well, and the encoding needed for the accents must
        // not let it through.
        QTest::newRow("a capo e accenti insieme")
            << "Città\r\nBcc: spia@example.it" << "Niccolò\rX-Altro: 1" << "Città  Bcc: spia@example.it"
            << "Niccolò X-Altro: 1";
        // Quotes end a quoted name in a header, so they must be escaped when written and come back
        // unchanged.
        QTest::newRow("virgolette nel nome") << "Prova" << "Rossi \"detto\" Mario" << "Prova"
                                             << "Rossi \"detto\" Mario";
        // 125 characters but 245 bytes in UTF-8, too long for one header line. It has to be split
        // over several encoded words, without cutting a two-byte letter in half.
        QTest::newRow("oggetto lungo con accenti") << QString(120, QChar(0x00e8)) + QStringLiteral(" fine") << "Rossi"
                                                   << QString(120, QChar(0x00e8)) + QStringLiteral(" fine") << "Rossi";
        // Plain ASCII, yet it cannot go as it stands: a reader would take it for an encoded word
        // and show something else.
        QTest::newRow("oggetto che sembra una parola codificata")
            << "=?UTF-8?B?YWJj?=" << "Rossi" << "=?UTF-8?B?YWJj?=" << "Rossi";
    }

    void intestazioni()
    {
        QFETCH(QString, oggetto);
        QFETCH(QString, nome);
        QFETCH(QString, oggettoLetto);
        QFETCH(QString, nomeLetto);
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l, server);
        g.inviaEmail({SoggettoEmail(nome, QStringLiteral("rossi@example.it"))}, oggetto, QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        // Only the last call matters here: what counts is that the send succeeded with the text
        // cleaned up instead of refusing it.
        QCOMPARE(l.chiamate.last(), COMPLETATO);
        const QJsonObject m = server.analizza(0);
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        QVERIFY(m[QStringLiteral("header_7bit")].toBool());
        QCOMPARE(m[QStringLiteral("subject")].toString(), oggettoLetto);
        QCOMPARE(m[QStringLiteral("to_names")].toArray(), QJsonArray{nomeLetto});
        // Checks header names, not values, since "Bcc:" may still appear inside the subject. A
        // header beginning with X- added by the sender itself would fail here too.
        for (const QJsonValue &h : m[QStringLiteral("header_names")].toArray())
            QVERIFY2(!h.toString().startsWith(QLatin1String("Bcc"), Qt::CaseInsensitive)
                         && !h.toString().startsWith(QLatin1String("X-")),
                     qPrintable(h.toString()));
        // The address hidden in the subject or name must not have become a recipient.
        QCOMPARE(server.busta(0)[QStringLiteral("rcpt_tos")].toArray(), QJsonArray{QStringLiteral("rossi@example.it")});
        // Folded: no header line grows past what mail readers accept.
        const QByteArray testata = server.grezzo(0).left(server.grezzo(0).indexOf("\r\n\r\n"));
        // Splitting at LF leaves the CR on each line, so 79 bytes means 78 characters plus the CR.
        // Lines that start with a space are continuations of a folded header.
        for (const QByteArray &riga : testata.split('\n'))
            if (riga.startsWith("Subject:") || riga.startsWith(' '))
                QVERIFY2(riga.size() <= 79, riga.constData());
    }

    // An entry without an address is left out of both the envelope and the To header, and the
    // others are still served. It becomes an error only when no address remains.
    void destinatarioSenzaIndirizzo()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l, server);
        g.inviaEmail({SoggettoEmail(QStringLiteral("Nessuno"), QLatin1String("")),
                      SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                     QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, (QStringList{DATI_OK, COMPLETATO}));
        QCOMPARE(server.busta(0)[QStringLiteral("rcpt_tos")].toArray(), QJsonArray{QStringLiteral("rossi@example.it")});
        const QJsonObject m = server.analizza(0);
        QCOMPARE(m[QStringLiteral("to_addresses")].toArray(), QJsonArray{QStringLiteral("rossi@example.it")});
        QCOMPARE(m[QStringLiteral("to_names")].toArray(), QJsonArray{QStringLiteral("Rossi")});
    }

    void corpoEAllegatiParticolari()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--auth"), QStringLiteral("none")}), qPrintable(server.errore()));
        // A line beyond SMTP's 998 bytes cannot go as 8bit; a folder is no file.
        const QString lunga = QString(1500, QLatin1Char('a')) + QStringLiteral(" è");
        const QString cartella = ambiente.cartellaDati() + QStringLiteral("/sottocartella");
        // The folder must really exist: a path that is not there makes inviaEmail throw, while a
        // folder is skipped.
        QVERIFY(QDir().mkpath(cartella));
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l, server);
        // The folder and the empty path are both passed over without an error or a report.
        g.inviaEmail({SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                     QStringLiteral("Prova"), lunga, {cartella, QString()});
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, (QStringList{DATI_OK, COMPLETATO}));
        const QJsonArray parti = server.analizza(0)[QStringLiteral("parts")].toArray();
        // Just the body, so neither of the two entries became an empty attachment.
        QCOMPARE(parti.size(), 1);
        QCOMPARE(parti[0].toObject()[QStringLiteral("cte")].toString(), QStringLiteral("quoted-printable"));
        // Quoted-printable breaks the long line with soft breaks, and decoding must join it again
        // without adding a line end.
        QCOMPARE(parti[0].toObject()[QStringLiteral("text")].toString(), lunga);
    }

    void tracciaSenzaCredenziali()
    {
        ServerSmtpFinto server;
        QVERIFY2(server.avvia({QStringLiteral("--user"), UTENTE, QStringLiteral("--password"), PASSWORD}),
                 qPrintable(server.errore()));
        // Created before the send and kept until the end of the test, so that it spans the whole
        // dialogue.
        const Traccia traccia;
        ListenerRegistrato l;
        GestoreEmail g;
        prepara(g, l, server);
        g.setUtente(UTENTE);
        g.setPassword(PASSWORD);
        g.inviaEmail({SoggettoEmail(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"))},
                     QStringLiteral("Prova"), QStringLiteral("Testo"));
        attendiFine(l);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(l.chiamate, (QStringList{AUTH_OK, DATI_OK, COMPLETATO}));
        const QString tutto = Traccia::righe().join(QLatin1Char('\n'));
        // These two lines show that the dialogue was traced at all; with an empty trace the search
        // for secrets below would pass and prove nothing.
        QVERIFY(tutto.contains(QLatin1String("AUTH (riservato)")));
        QVERIFY(tutto.contains(QLatin1String("RCPT TO:<rossi@example.it>")));
        // The base64 forms are there because AUTH LOGIN sends user and password that way, so a
        // copied command line would give them away without showing the plain words.
        for (const QString &segreto : {PASSWORD, QString::fromLatin1(PASSWORD.toUtf8().toBase64()),
                                       QString::fromLatin1(UTENTE.toUtf8().toBase64())})
            QVERIFY2(!tutto.contains(segreto), qPrintable(segreto));
    }
};

// The .moc file included below holds the meta-object code for the Q_OBJECT classes of this source,
// so it has to come after their definitions.
ORVAN_TEST(TestGestoreEmailInvio)
ORVAN_TEST(TestGestoreEmailDialogo)
#include "tst_gestoreemail.moc"
