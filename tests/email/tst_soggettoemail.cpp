// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "ImpostazioniBuild.h"
#include "eccezioni/EccezioneUtente.h"
#include "email/GestoreEmail.h"
#include "email/SoggettoEmail.h"

#include <QTest>

class TestSoggettoEmail : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static void righeIndirizzi()
    {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("indirizzo valido") << "rossi@example.it" << "";
        QTest::newRow("indirizzo vuoto accettato") << QString(QLatin1String("")) << "";
        QTest::newRow("nessun indirizzo") << QString() << "L'indirizzo è nullo";
        QTest::newRow("con uno spazio") << "rossi @example.it" << "L'indirizzo non può contenere spazi";
        QTest::newRow("senza chiocciola") << "rossi.example.it" << "L'indirizzo non è valido";
    }

private slots:
    void init() { ambiente.azzera(); }

    void costruttore_data() { righeIndirizzi(); }
    void costruttore()
    {
        QFETCH(QString, indirizzo);
        QFETCH(QString, messaggio);
        QString visto;
        try {
            const SoggettoEmail s(QStringLiteral("Niccolò Rossi"), indirizzo);
            QCOMPARE(s.getNome(), QStringLiteral("Niccolò Rossi"));
            QCOMPARE(s.getEmail(), indirizzo);
        } catch (const EccezioneUtente &e) {
            visto = e.getMessage();
        }
        QCOMPARE(visto, messaggio);
    }

    void settersSenzaControllo()
    {
        SoggettoEmail s(QStringLiteral("Rossi"), QStringLiteral("rossi@example.it"));
        s.setEmail(QStringLiteral("senza chiocciola"));
        s.setNome(QStringLiteral("Bianchi"));
        QCOMPARE(s.getEmail(), QStringLiteral("senza chiocciola"));
        QCOMPARE(s.getNome(), QStringLiteral("Bianchi"));
    }

    void mittenteDefault()
    {
        const GestoreEmail g;
        QCOMPARE(g.getMittente().getNome(), QString::fromUtf8(ImpostazioniBuild::MITTENTE_NOME));
        QCOMPARE(g.getMittente().getEmail(), QString::fromUtf8(ImpostazioniBuild::MITTENTE_INDIRIZZO));
    }

    void setMittente_data() { righeIndirizzi(); }
    void setMittente()
    {
        QFETCH(QString, indirizzo);
        QFETCH(QString, messaggio);
        GestoreEmail g;
        g.setMittente(QStringLiteral("Studio"), QStringLiteral("studio@example.it"));
        QString visto;
        try {
            g.setMittente(QStringLiteral("Altro"), indirizzo);
        } catch (const EccezioneUtente &e) {
            visto = e.getMessage();
        }
        QCOMPARE(visto, messaggio);
        // A refused address leaves the sender as it was.
        QCOMPARE(g.getMittente().getNome(), messaggio.isEmpty() ? QStringLiteral("Altro") : QStringLiteral("Studio"));
        QCOMPARE(g.getMittente().getEmail(), messaggio.isEmpty() ? indirizzo : QStringLiteral("studio@example.it"));
    }
};

ORVAN_TEST(TestSoggettoEmail)
#include "tst_soggettoemail.moc"
