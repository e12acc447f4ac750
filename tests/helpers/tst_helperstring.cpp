// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/FileId.h"
#include "common/HelperString.h"

#include <QTest>
#include <QVariant>

// Covers the text functions of HelperString (quote doubling, pattern replacement and tag removal)
// and the small FileId value type. Several checks concern null against empty strings, which
// compare equal in Qt and have to be told apart with isNull().
class TestHelperString : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void apostrofi()
    {
        QCOMPARE(HelperString::apostrofi(QStringLiteral("l'avv. D'Amico")), QStringLiteral("l''avv. D''Amico"));
        QCOMPARE(HelperString::apostrofi(QString()), QString(QLatin1String("")));
        // The comparison above would also pass for a null result, so only this line shows that a
        // null input gives an empty, non-null text.
        QVERIFY(!HelperString::apostrofi(QString()).isNull());
    }

    void rimpiazza_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("sostituto");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("ogni occorrenza") << "a-b-c" << "-" << "+" << "a+b+c";
        QTest::newRow("espressione regolare") << "tel 06 123 456" << "\\s+" << "" << "tel06123456";
        // Backslash and dollar references in the replacement are copied as they are, not expanded
        // to the captured group.
        QTest::newRow("sostituto preso alla lettera") << "abc" << "(b)" << "\\1$1" << "a\\1$1c";
        // The pattern x* matches the empty text before a, before b and at the end, so three dashes
        // go in.
        QTest::newRow("corrispondenza vuota") << "ab" << "x*" << "-" << "-a-b-";
        // An expression that does not compile leaves the text unchanged and raises no error.
        QTest::newRow("pattern non valido lascia il testo") << "a(b" << "(" << "x" << "a(b";
        QTest::newRow("nessun testo") << QString() << "a" << "b" << "";
    }

    void rimpiazza()
    {
        QFETCH(QString, testo);
        QFETCH(QString, pattern);
        QFETCH(QString, sostituto);
        QFETCH(QString, atteso);
        QCOMPARE(HelperString::rimpiazza(testo, pattern, sostituto), atteso);
    }

    void rimuoviTag_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("tag semplici") << "<b>Udienza</b> ore 9" << "Udienza ore 9";
        QTest::newRow("attributi") << "<a href=\"x\">link</a>" << "link";
        // A tag runs from the first < to the next >, so "< b < c>" goes as one piece and the
        // blanks on both sides of it remain.
        QTest::newRow("fino al primo >") << "a < b < c> d" << "a  d";
        QTest::newRow("< senza chiusura resta") << "3 < 5" << "3 < 5";
        QTest::newRow("> da solo resta") << "5 > 3" << "5 > 3";
        QTest::newRow("vuoto") << "" << "";
    }

    void rimuoviTag()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(HelperString::rimuoviTag(testo), atteso);
    }

    void fileId()
    {
        FileId f;
        QCOMPARE(f.getId(), QString());
        QCOMPARE(f.toString(), QString());
        // A default FileId must give an empty text that is not null.
        QVERIFY(!f.toString().isNull());
        f.setId(QStringLiteral("0B1x"));
        f.setDescrizione(QStringLiteral("Orvan Mobile Backup 2014-03-17.sqlite"));
        QCOMPARE(f.getId(), QStringLiteral("0B1x"));
        QCOMPARE(f.toString(), QStringLiteral("Orvan Mobile Backup 2014-03-17.sqlite"));
        // Lists of them travel to listeners inside a QVariant.
        const QVariant v = QVariant::fromValue(QList<FileId>{f});
        QCOMPARE(v.value<QList<FileId>>().first().getId(), QStringLiteral("0B1x"));
    }
};

ORVAN_TEST(TestHelperString)
#include "tst_helperstring.moc"
