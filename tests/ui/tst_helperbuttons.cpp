// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Dispositivo.h"
#include "icons/IconeMenu.h"
#include "properties/Icone.h"
#include "properties/Scale.h"
#include "skins/HelperButtons.h"
#include "skins/OrvanMultiBitmap.h"

#include <QFile>
#include <QTest>

namespace {
// Alpha of the bitmap's busiest pixel: a blank bitmap has none.
int alfaMassima(const QImage &img)
{
    int massimo = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            massimo = std::max(massimo, qAlpha(img.pixel(x, y)));
    return massimo;
}
} // namespace

class TestHelperButtons : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void latoPerDispositivo_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("lato");
        // B = shorter side / 2 (phone) or / 3 (tablet); side = int(1.3 * B / 2).
        QTest::newRow("phone 720 x 1280 at 320 dpi, B 360") << 320.0 << 720 << 1280 << 234;
        QTest::newRow("phone 1080 x 1920 at 480 dpi, B 540") << 480.0 << 1080 << 1920 << 351;
        QTest::newRow("tablet 1200 x 1920 at 320 dpi, B 400") << 320.0 << 1200 << 1920 << 260;
        QTest::newRow("tablet 1536 x 2048 at 320 dpi, B 512") << 320.0 << 1536 << 2048 << 332;
        QTest::newRow("phone 480 x 800 at 240 dpi, B 240") << 240.0 << 480 << 800 << 156;
    }
    void latoPerDispositivo()
    {
        QFETCH(double, dpi);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, lato);
        suDispositivo(dpi, larghezza, altezza);
        Properties::aggiornaRisoluzione(QSize(larghezza, altezza));
        Scale::checkBigButtonSize();
        Scale::inizializza();
        QCOMPARE(HelperButtons::getSizeIcona(), lato);
        for (const QString &nome : IconaVettoriale::nomi()) {
            const QImage bitmap = HelperButtons::getButtonIcon(nome);
            QCOMPARE(bitmap.size(), QSize(lato, lato));
            QVERIFY2(bitmap.hasAlphaChannel(), qPrintable(nome));
        }
    }

    void diciottoIconeDisegnate()
    {
        suDispositivo(320, 720, 1280);
        const QStringList nomi = IconaVettoriale::nomi();
        QCOMPARE(nomi.size(), 18);
        for (const QString &nome : nomi) {
            const QImage bitmap = HelperButtons::getButtonIcon(nome);
            QVERIFY2(!bitmap.isNull(), qPrintable(nome));
            // Transparent where nothing is drawn, something drawn somewhere.
            QCOMPARE(qAlpha(bitmap.pixel(0, 0)), 0);
            QVERIFY2(alfaMassima(bitmap) == 255, qPrintable(nome));
        }
        QVERIFY(HelperButtons::getButtonIcon(QStringLiteral("Nessuna")).isNull());
    }

    void ogniChiamataUnaBitmapNuova()
    {
        suDispositivo(320, 720, 1280);
        const QImage a = HelperButtons::getButtonIcon<icons::Contatti>();
        const QImage b = HelperButtons::getButtonIcon<icons::Contatti>();
        QVERIFY(a.cacheKey() != b.cacheKey());
        QCOMPARE(a, b);
        // A bitmap keeps its size when the metrics change later.
        Properties::aggiornaRisoluzione(QSize(1600, 2560));
        Scale::checkBigButtonSize();
        Scale::inizializza();
        QCOMPARE(a.width(), 234);
        QVERIFY(HelperButtons::getButtonIcon<icons::Contatti>().width() != 234);
    }

    void indirizzoPerQml()
    {
        suDispositivo(320, 720, 1280);
        const QUrl url = HelperButtons::getInstance().getButtonIconUrl(QStringLiteral("Sync"));
        QCOMPARE(url.scheme(), QStringLiteral("data"));
        const QByteArray png = QByteArray::fromBase64(url.toString().section(QLatin1Char(','), 1).toLatin1());
        QImage letta;
        QVERIFY(letta.loadFromData(png, "PNG"));
        QCOMPARE(letta.size(), QSize(234, 234));
        QVERIFY(HelperButtons::getInstance().getButtonIconUrl(QStringLiteral("Nessuna")).isEmpty());
    }

    void multiBitmap_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("con240");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("160 dpi") << 160.0 << true << "160";
        QTest::newRow("240 dpi") << 240.0 << true << "240";
        QTest::newRow("320 dpi") << 320.0 << true << "320";
        QTest::newRow("240 dpi without its variant: the higher one") << 240.0 << false << "320";
        QTest::newRow("480 dpi with nothing for it") << 480.0 << true << "320";
        QTest::newRow("640 dpi with nothing for it") << 640.0 << true << "320";
        QTest::newRow("120 dpi with nothing for it") << 120.0 << true << "160";
    }
    void multiBitmap()
    {
        QFETCH(double, dpi);
        QFETCH(bool, con240);
        QFETCH(QString, atteso);
        OrvanMultiBitmap m;
        m.setVariante(160, QUrl(QStringLiteral("qrc:/160")));
        m.setVariante(320, QUrl(QStringLiteral("qrc:/320")));
        if (con240)
            m.setVariante(240, QUrl(QStringLiteral("qrc:/240")));
        QCOMPARE(m.getSource(dpi), QUrl(QStringLiteral("qrc:/") + atteso));
    }

    void multiBitmapVariantePropria()
    {
        OrvanMultiBitmap m;
        m.setVariante(160, QUrl(QStringLiteral("qrc:/160")));
        m.setVariante(320, QUrl(QStringLiteral("qrc:/320")));
        m.setVariante(480, QUrl(QStringLiteral("qrc:/480")));
        QCOMPARE(m.getSource(480), QUrl(QStringLiteral("qrc:/480")));
        OrvanMultiBitmap vuota;
        QVERIFY(vuota.getSource(240).isEmpty());
    }

    // Every icon the screens ask for ships in every density folder.
    void iconeSpediteInOgniDensita_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("dimensione");
        QFile elenco(QStringLiteral(ORVAN_SOURCE_DIR "/tools/icone/icone.txt"));
        QVERIFY(elenco.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!elenco.atEnd()) {
            const QString riga = QString::fromUtf8(elenco.readLine()).trimmed();
            if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
                continue;
            const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QTest::newRow(qPrintable(riga)) << campi.value(0) << campi.value(1).toInt();
        }
    }
    void iconeSpediteInOgniDensita()
    {
        QFETCH(QString, nome);
        QFETCH(int, dimensione);
        for (const double fattore : {1.0, 1.5, 2.0}) {
            Icone::setScaleFactor(fattore);
            const QString percorso = Icone::getPercorsoIcona(nome, dimensione);
            QImage img(QStringLiteral(":/") + percorso);
            QVERIFY2(!img.isNull(), qPrintable(percorso));
            const int lato = dimensione == Icone::ICONA_ACTIONBAR ? int(dimensione * fattore)
                                                                  : Icone::getDimensione(dimensione);
            QCOMPARE(img.size(), QSize(lato, lato));
        }
    }

    void nomiCheLeSchermateChiedono_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::newRow("party row delete, 160") << "assets/icons/low/delete1.png";
        QTest::newRow("party row delete, 240") << "assets/icons/med/delete2.png";
        QTest::newRow("party row delete, 320") << "assets/icons/high/delete3.png";
        QTest::newRow("case files placeholder") << "assets/icons/low/nientepratiche128.png";
        QTest::newRow("municipalities hint") << "assets/icons/high/interrogativo96.png";
        QTest::newRow("hearing") << "assets/icons/med/udienza72.png";
        QTest::newRow("external event") << "assets/icons/low/eventoesterno48.png";
    }
    void nomiCheLeSchermateChiedono()
    {
        QFETCH(QString, percorso);
        QVERIFY(QFile::exists(QStringLiteral(":/") + percorso));
    }
};

ORVAN_TEST(TestHelperButtons)
#include "tst_helperbuttons.moc"
