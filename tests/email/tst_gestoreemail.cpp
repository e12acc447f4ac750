// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ListenerRegistrato.h"
#include "ServerSmtpFinto.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "email/GestoreEmail.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString UTENTE = QStringLiteral("avvocato@example.it");
const QString PASSWORD = QStringLiteral("segreto-9Zq");
const QString AUTH_OK = QStringLiteral("info: Autenticazione riuscita");
const QString DATI_OK = QStringLiteral("info: Dati accettati dal server");
const QString COMPLETATO = QStringLiteral("completato");

// Waits for the send to end and for every report it queued.
void attendiFine(ListenerRegistrato &l)
{
    QTRY_VERIFY_WITH_TIMEOUT(l.finito(), 30000);
    QVERIFY(GestoreEmail::attendiInvii(30000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

class TestGestoreEmailInvio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    CertificatoProva certificato;

private slots:
    void initTestCase() { QVERIFY2(certificato.crea(), "openssl non ha creato il certificato"); }
    void init() { ambiente.azzera(); }

    void invio_data()
    {
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("tls");
        QTest::newRow("connessione in chiaro") << QStringList() << false << false;
        QTest::newRow("TLS implicito")
            << QStringList{QStringLiteral("--tls-cert"), certificato.certificato(), QStringLiteral("--tls-key"),
                           certificato.chiave()}
            << true << true;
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

        const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(3000, '\0') + QByteArray("\xff\xfe\r\n.\r\n", 7);
        const QString atto = Ambiente::scriviFile(ambiente.cartellaDati() + QStringLiteral("/atto.pdf"), pdf);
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
        const QString testo = QStringLiteral("Città, perché, più.\nSeconda riga\n.\nFine");
        g.inviaEmail({SoggettoEmail(QStringLiteral("Niccolò Rossi"), QStringLiteral("rossi@example.it")),
                      SoggettoEmail(QStringLiteral("Ufficio"), QStringLiteral("ufficio@example.it"))},
                     QStringLiteral("Richiesta demo: città àèìòù"), testo, {atto, firmato});
        attendiFine(l);
        QCOMPARE(l.chiamate, (QStringList{AUTH_OK, DATI_OK, COMPLETATO}));

        QCOMPARE(server.messaggi().size(), 1);
        const QJsonObject busta = server.busta(0);
        QCOMPARE(busta[QStringLiteral("mail_from")].toString(), QStringLiteral("studio@example.it"));
        QCOMPARE(busta[QStringLiteral("rcpt_tos")].toArray(),
                 (QJsonArray{QStringLiteral("rossi@example.it"), QStringLiteral("ufficio@example.it")}));
        QCOMPARE(busta[QStringLiteral("ehlo")].toString(), QStringLiteral("localhost"));
        QCOMPARE(busta[QStringLiteral("tls")].toBool(), tls);
        QCOMPARE(busta[QStringLiteral("login")].toString(), UTENTE);

        const QJsonObject m = server.analizza(0);
        QVERIFY2(!m.isEmpty(), "il messaggio ricevuto non si legge");
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        QVERIFY(m[QStringLiteral("header_7bit")].toBool());
        QCOMPARE(m[QStringLiteral("content_type")].toString(), QStringLiteral("multipart/mixed"));
        QCOMPARE(m[QStringLiteral("mime_version")].toString(), QStringLiteral("1.0"));
        QCOMPARE(m[QStringLiteral("subject")].toString(), QStringLiteral("Richiesta demo: città àèìòù"));
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Studio Legale Bianchi"));
        QCOMPARE(m[QStringLiteral("to_names")].toArray(),
                 (QJsonArray{QStringLiteral("Niccolò Rossi"), QStringLiteral("Ufficio")}));
        QCOMPARE(m[QStringLiteral("to_addresses")].toArray(),
                 (QJsonArray{QStringLiteral("rossi@example.it"), QStringLiteral("ufficio@example.it")}));
        QVERIFY(m[QStringLiteral("message_id")].toString().endsWith(QLatin1String("@example.it>")));
        QVERIFY(!m[QStringLiteral("date")].toString().isEmpty());

        const QJsonArray parti = m[QStringLiteral("parts")].toArray();
        QCOMPARE(parti.size(), 3);
        const QJsonObject corpo = parti[0].toObject();
        QCOMPARE(corpo[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
        QCOMPARE(corpo[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        QCOMPARE(corpo[QStringLiteral("cte")].toString(), QStringLiteral("8bit"));
        QCOMPARE(corpo[QStringLiteral("text")].toString(), QString(testo).replace(QLatin1String("\n"), QLatin1String("\r\n")));
        // 8bit means the UTF-8 bytes travel as they are.
        QVERIFY(server.grezzo(0).contains(QStringLiteral("Città, perché, più.").toUtf8()));

        const QStringList nomi{QStringLiteral("atto.pdf"), QStringLiteral("atto è firmato.p7m")};
        const QList<QByteArray> contenuti{pdf, QByteArray("firmato")};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject a = parti[i + 1].toObject();
            QCOMPARE(a[QStringLiteral("content_type")].toString(), QStringLiteral("application/octet-stream"));
            QCOMPARE(a[QStringLiteral("cte")].toString(), QStringLiteral("base64"));
            QCOMPARE(a[QStringLiteral("disposition")].toString(), QStringLiteral("attachment"));
            QCOMPARE(a[QStringLiteral("filename")].toString(), nomi[i]);
            QCOMPARE(a[QStringLiteral("name")].toString().isEmpty(), false);
            QCOMPARE(QByteArray::fromBase64(a[QStringLiteral("b64")].toString().toLatin1()), contenuti[i]);
            QCOMPARE(a[QStringLiteral("defects")].toArray(), QJsonArray());
        }
    }
};

ORVAN_TEST(TestGestoreEmailInvio)
#include "tst_gestoreemail.moc"
