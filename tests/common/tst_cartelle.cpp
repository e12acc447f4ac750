// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Preferenze.h"
#include "stats/GestoreStatistiche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
constexpr QFileDevice::Permissions TUTTI = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions APERTI = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther;

// "nome 644" for each file in the folder that is not the user's alone.
QStringList fileNonPrivati(const QString &cartella)
{
    QStringList aperti;
    for (const QFileInfo &f : QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto permessi = f.permissions() & TUTTI;
        if (permessi != (QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            aperti << f.fileName() + QLatin1Char(' ') + QString::number(uint(permessi), 16);
    }
    return aperti;
}
} // namespace

// The data folder holds the user's case files and settings: nobody else reads it.
class TestCartellaDati : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void soloPerLUtente_data()
    {
        QTest::addColumn<QStringList>("lasciati");
        QTest::newRow("prima installazione") << QStringList();
        QTest::newRow("cartella e file aperti di una versione precedente")
            << QStringList{QStringLiteral("preferenze.ini"), GestoreStatistiche::STORAGE + QStringLiteral(".ini"),
                           QStringLiteral("altro.txt")};
    }
    void soloPerLUtente()
    {
        QFETCH(QStringList, lasciati);
        // A folder not made yet, as on the first start.
        const QString cartella = ambiente.cartellaDati() + QStringLiteral("/orvan");
        Cartelle::setCartellaDati(cartella);
        for (const QString &nome : lasciati) {
            Ambiente::scriviFile(cartella + QLatin1Char('/') + nome, QByteArrayLiteral("[General]\n"));
            QVERIFY(QFile::setPermissions(cartella + QLatin1Char('/') + nome, APERTI));
        }
        if (!lasciati.isEmpty())
            QVERIFY(QFile::setPermissions(cartella, APERTI | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                        | QFileDevice::ExeOther));

        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        QVERIFY(!GestoreStatistiche::getUUID().isEmpty()); // writes the visitor store
        Preferenze::setPreferenzaString(QStringLiteral("Chiave di prova"), QStringLiteral("valore"));

        QCOMPARE(QFileInfo(cartella).permissions() & TUTTI,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QFileInfo::exists(Preferenze::getFile()));
        QVERIFY(QFileInfo::exists(GestoreStatistiche::getFileStorage()));
        QCOMPARE(fileNonPrivati(cartella).join(QStringLiteral(", ")), QString());
    }
};

ORVAN_TEST(TestCartellaDati)
#include "tst_cartelle.moc"
