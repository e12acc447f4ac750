// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "database/IstruzioneDB.h"
#include "database/Resolver.h"
#include "database/ScortaTesti.h"

#include <QTest>
#include <optional>

// Texts read from rows share blocks; texts bound to statements skip the
// QByteArray when they are plain ASCII. Both must give exactly what the
// plain conversions give.
class TestTesti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void comeFromUtf8_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("vuoto") << QByteArray("");
        QTest::newRow("ASCII") << QByteArray("Comune 1234");
        QTest::newRow("accenti") << QByteArray("citt\xC3\xA0 di Forl\xC3\xAC");
        QTest::newRow("accento dopo un tratto ASCII") << QByteArray("Societ\xC3\xA0");
        QTest::newRow("BOM in testa") << QByteArray("\xEF\xBB\xBF" "abc");
        QTest::newRow("BOM dopo l'inizio") << QByteArray("ab\xEF\xBB\xBF" "c");
        QTest::newRow("sequenza tagliata in fondo") << QByteArray("ab\xE2\x82");
        QTest::newRow("byte non valido") << QByteArray("a\x80" "b\xFF");
        QTest::newRow("forma troppo lunga") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogato codificato") << QByteArray("\xED\xA0\x80x");
        QTest::newRow("fuori da Unicode") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("quattro byte") << QByteArray("\xF0\x9F\x98\x80 ok");
        QTest::newRow("zero in mezzo") << QByteArray("a\0b", 3);
        QTest::newRow("al limite del blocco") << QByteArray(ScortaTesti::MASSIMO, 'x');
        QTest::newRow("oltre il limite") << QByteArray(ScortaTesti::MASSIMO + 1, 'y');
        QTest::newRow("oltre il limite, non ASCII") << QByteArray(ScortaTesti::MASSIMO, 'z') + "\xC3\xA8";
    }

    // Each text, alone in a store and after a few others, is what
    // QString::fromUtf8 makes, terminated as QString::utf16 promises.
    void comeFromUtf8()
    {
        QFETCH(QByteArray, byte);
        const QString atteso = QString::fromUtf8(byte);
        for (int prima = 0; prima < 3; ++prima) {
            ScortaTesti scorta;
            QList<QString> altri;
            for (int i = 0; i < prima * 700; ++i)
                altri << scorta.testo("riempie", 7);
            const QString t = scorta.testo(byte.constData(), byte.size());
            QCOMPARE(t, atteso);
            QCOMPARE(t.isNull(), atteso.isNull());
            QCOMPARE(t.utf16()[t.size()], u'\0');
            for (const QString &a : std::as_const(altri))
                QCOMPARE(a, QStringLiteral("riempie"));
        }
    }

    // The texts of a store outlive it and its blocks, and each behaves as a
    // text of its own: a change to one never shows in its neighbours.
    void vitaDeiTesti()
    {
        QList<QString> testi;
        {
            ScortaTesti scorta;
            // Enough to fill several blocks.
            for (int i = 0; i < 3000; ++i) {
                const QByteArray b = QByteArray::number(i).rightJustified(6, '0');
                testi << scorta.testo(b.constData(), b.size());
            }
        }
        for (int i = 0; i < testi.size(); ++i)
            QCOMPARE(testi.at(i), QString::number(i).rightJustified(6, QLatin1Char('0')));

        // Neighbours in one block: growing, shrinking or writing into the
        // first leaves the second as it was.
        std::optional<ScortaTesti> scorta(std::in_place);
        QString primo = scorta->testo("abc", 3);
        const QString secondo = scorta->testo("def", 3);
        primo.append(QStringLiteral("XYZ"));
        QCOMPARE(primo, QStringLiteral("abcXYZ"));
        QCOMPARE(secondo, QStringLiteral("def"));
        QString terzo = scorta->testo("ghi", 3);
        QString quarto = scorta->testo("jkl", 3);
        scorta.reset();
        terzo[0] = QLatin1Char('G');
        terzo.resize(1);
        terzo.squeeze();
        QCOMPARE(terzo, QStringLiteral("G"));
        QCOMPARE(quarto, QStringLiteral("jkl"));
        // The last holder of a block may write in place, and that is its own.
        quarto.append(QStringLiteral("-fine"));
        quarto.prepend(QStringLiteral("inizio-"));
        QCOMPARE(quarto, QStringLiteral("inizio-jkl-fine"));
        QCOMPARE(secondo, QStringLiteral("def"));
    }

    void legati_data()
    {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("ASCII") << QVariant(QStringLiteral("Roma")) << QStringLiteral("text") << QByteArray("Roma");
        QTest::newRow("vuoto") << QVariant(QStringLiteral("")) << QStringLiteral("text") << QByteArray("");
        QTest::newRow("testo nullo: vuoto, non NULL") << QVariant(QString()) << QStringLiteral("text") << QByteArray("");
        QTest::newRow("accenti") << QVariant(QStringLiteral("città")) << QStringLiteral("text") << QByteArray("citt\xC3\xA0");
        QTest::newRow("surrogato solo") << QVariant(QString(QChar(0xD800))) << QStringLiteral("text")
                                       << QString(QChar(0xD800)).toUtf8();
        QTest::newRow("zero in mezzo") << QVariant(QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")))
                                       << QStringLiteral("text") << QByteArray("a\0b", 3);
        QTest::newRow("lungo ASCII") << QVariant(QString(300, QLatin1Char('q'))) << QStringLiteral("text")
                                     << QByteArray(300, 'q');
        QTest::newRow("256 ASCII") << QVariant(QString(256, QLatin1Char('w'))) << QStringLiteral("text")
                                   << QByteArray(256, 'w');
        QTest::newRow("numero") << QVariant(42) << QStringLiteral("integer") << QByteArray("42");
    }

    // What reaches the engine is the text's UTF-8, whichever way it is bound.
    void legati()
    {
        QFETCH(QVariant, valore);
        QFETCH(QString, tipo);
        QFETCH(QByteArray, byte);
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        Resolver::inizializza(QString());
        IstruzioneDB istruzione = ResolverGenerico::getInstance().getConnection().prepara(
            QStringLiteral("SELECT typeof(?1), CAST(?1 AS BLOB)"));
        const QVariant prima = valore;
        istruzione.lega(1, valore);
        QVERIFY(istruzione.passo());
        QCOMPARE(istruzione.valore(0).toString(), tipo);
        QCOMPARE(istruzione.valore(1).toByteArray(), byte);
        QCOMPARE(valore, prima);
        QCOMPARE(valore.toString().isNull(), prima.toString().isNull());
    }
};

ORVAN_TEST(TestTesti)
#include "tst_testi.moc"
