// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/HelperMail.h"
#include "eccezioni/EccezioneUtente.h"

#include <QTest>

// Feeds addresses to HelperMail::controllaIndirizzoMail(), which accepts by returning and refuses
// by throwing an EccezioneUtente. Each row pairs an address with the expected message, where an
// empty message means accepted. The three refusal texts tell a null address, one with white space
// and an otherwise invalid one apart, so the rows also fix which check wins when more than one
// applies.
class TestHelperMail : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void controllo_data()
    {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("messaggio");
        const QString nullo = QStringLiteral("L'indirizzo è nullo");
        const QString spazi = QStringLiteral("L'indirizzo non può contenere spazi");
        const QString errato = QStringLiteral("L'indirizzo non è valido");
        QTest::newRow("indirizzo normale") << "avv.rossi@studio.it" << "";
        // Empty and null are different cases: an empty address passes, a null one is refused. The
        // explicit QString keeps this one non-null.
        QTest::newRow("testo vuoto accettato") << QString(QLatin1String("")) << "";
        QTest::newRow("nessun indirizzo") << QString() << nullo;
        QTest::newRow("blank finale") << "rossi@studio.it " << spazi;
        QTest::newRow("blank in mezzo") << "rossi @studio.it" << spazi;
        QTest::newRow("tabulazione") << "rossi@\tstudio.it" << spazi;
        // Carriage return and line feed count as white space, so an address cannot carry a further
        // header line.
        QTest::newRow("a capo per aggiungere un'intestazione") << "rossi@studio.it\r\nBcc: x@y.it" << spazi;
        QTest::newRow("blank non separabile") << QString::fromUtf8("rossi@studio.it\u00a0") << spazi;
        // The length is given because fromUtf8() would otherwise stop at the zero byte: 15
        // characters of address, the zero and the x make 17.
        QTest::newRow("carattere nullo") << QString::fromUtf8("rossi@studio.it\0x", 17) << errato;
        QTest::newRow("carattere di controllo") << QString::fromUtf8("rossi@studio.it\x1b") << errato;
        QTest::newRow("DEL") << QString::fromUtf8("rossi@studio.it\x7f") << errato;
        QTest::newRow("senza chiocciola") << "rossi.studio.it" << errato;
        // The check asks for the sign but not for text on either side of it.
        QTest::newRow("solo chiocciola") << "@" << "";
        // Each of these would close the address in RCPT TO or add a second
        // recipient to it and to the To header.
        QTest::newRow("chiusura e riapertura del destinatario") << "a@b>,<c@d" << errato;
        QTest::newRow("due indirizzi separati da virgola") << "a@b,c@d" << errato;
        QTest::newRow("due indirizzi separati da punto e virgola") << "a@b;c@d" << errato;
        QTest::newRow("parentesi angolare aperta") << "<a@b.it" << errato;
        QTest::newRow("parentesi angolare chiusa") << "a@b.it>" << errato;
        // Quotes and a blank together: the white space message wins. The next row has the quotes
        // alone and gets the other one.
        QTest::newRow("virgolette") << "\"a b\"@studio.it" << spazi;
        QTest::newRow("virgolette senza blank") << "\"rossi\"@studio.it" << errato;
        QTest::newRow("apostrofo in un cognome") << "d'angelo@studio.it" << "";
        QTest::newRow("punto e trattino") << "avv.de-santis@studio-legale.it" << "";
    }

    void controllo()
    {
        QFETCH(QString, indirizzo);
        QFETCH(QString, messaggio);
        // Stays empty when nothing is thrown, which is what the accepted rows expect.
        QString visto;
        try {
            HelperMail::controllaIndirizzoMail(indirizzo);
        } catch (const EccezioneUtente &e) {
            visto = e.getMessage();
        }
        QCOMPARE(visto, messaggio);
    }
};

ORVAN_TEST(TestHelperMail)
#include "tst_helpermail.moc"
