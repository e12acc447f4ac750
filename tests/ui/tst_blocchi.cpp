// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Dispositivo.h"
#include "properties/Colors.h"
#include "properties/Icone.h"
#include "properties/Scale.h"
#include "skins/IconItemRendererOrvan.h"
#include "skins/MultilineLabelItemRenderer.h"
#include "views/common/GroupListaVuota.h"
#include "views/common/TextInputCapitalOrvan.h"

#include <QTest>

class TestBlocchiLista : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void maiuscola_data()
    {
        QTest::addColumn<QStringList>("modifiche");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("first letter typed")
            << QStringList{"m", "Ma", "Mar"} << QStringList{"M", "Ma", "Mar"};
        QTest::newRow("only once in the field's life")
            << QStringList{"r", "", "r"} << QStringList{"R", "", "r"};
        QTest::newRow("two characters pasted, then down to one")
            << QStringList{"ro", "r"} << QStringList{"ro", "R"};
        QTest::newRow("accented letter") << QStringList{"è"} << QStringList{"È"};
    }
    void maiuscola()
    {
        QFETCH(QStringList, modifiche);
        QFETCH(QStringList, attesi);
        suDispositivo(320, 720, 1280, QStringLiteral("Android 13"));
        TextInputCapitalOrvan campo;
        QVERIFY(campo.isFirstInsert());
        for (int i = 0; i < modifiche.size(); ++i)
            QCOMPARE(campo.modificaUtente(modifiche.at(i)), attesi.at(i));
    }

    void maiuscolaMaiSuIos()
    {
        suDispositivo(326, 750, 1334, QStringLiteral("iOS 17.2"));
        TextInputCapitalOrvan campo;
        QCOMPARE(campo.modificaUtente(QStringLiteral("m")), QStringLiteral("m"));
        QVERIFY(campo.isFirstInsert());
    }

    void separatori_data()
    {
        QTest::addColumn<bool>("prima");
        QTest::addColumn<bool>("selezionata");
        QTest::addColumn<bool>("premuta");
        QTest::addColumn<QList<int>>("ordinate");
        QTest::newRow("a row") << false << false << false << QList<int>{0, 39, 41};
        QTest::newRow("the first row") << true << false << false << QList<int>{-1, 0, 39, 41};
        QTest::newRow("a selected row") << false << true << false << QList<int>{39, 41};
        QTest::newRow("a pressed first row") << true << false << true << QList<int>{-1, 39, 41};
    }
    void separatori()
    {
        QFETCH(bool, prima);
        QFETCH(bool, selezionata);
        QFETCH(bool, premuta);
        QFETCH(QList<int>, ordinate);
        IconItemRendererOrvan riga;
        riga.setPrimaRiga(prima);
        riga.setSelezionato(selezionata);
        riga.setPremuto(premuta);
        QList<int> y;
        for (const auto &l : riga.linee(40)) {
            y << l.y;
            const bool scura = l.y == -1 || l.y == 39;
            QCOMPARE(l.colore.rgba(), scura ? QColor(0, 0, 0, 77).rgba() : IconItemRendererOrvan::getColoreChiaro().rgba());
        }
        QCOMPARE(y, ordinate);
        QCOMPARE(IconItemRendererOrvan::getColoreChiaro().rgb() & 0xFFFFFFu, Colors::getForeground());
        QCOMPARE(qAlpha(IconItemRendererOrvan::getColoreChiaro().rgba()), 128);
    }

    void larghezzaInizialeDallaClasse_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("larghezza");
        QTest::newRow("class 320") << 320.0 << 640;
        QTest::newRow("class 240") << 240.0 << 480;
        QTest::newRow("class 160") << 160.0 << 320;
        QTest::newRow("class 480") << 480.0 << 320;
    }
    void larghezzaInizialeDallaClasse()
    {
        QFETCH(double, dpi);
        suDispositivo(dpi, 720, 1280);
        MultilineLabelItemRenderer riga;
        QTEST(riga.getOldUnscaledWidth(), "larghezza");
        QCOMPARE(riga.larghezzaMisura(10, 10), riga.getOldUnscaledWidth() - 20);
    }

    void impaginazione_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<QString>("allineamento");
        QTest::addColumn<int>("preferita");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("rimisura");
        QTest::addColumn<int>("vecchia");
        // Row 100 high, margins 10 all round, text 30 high: a free band of 50.
        QTest::newRow("middle") << 300 << "middle" << 30 << 35 << false << 300;
        QTest::newRow("top") << 300 << "top" << 30 << 10 << false << 300;
        QTest::newRow("bottom") << 300 << "bottom" << 30 << 60 << false << 300;
        QTest::newRow("text grows at the new width") << 300 << "middle" << 50 << 35 << true << 300;
        QTest::newRow("no room for text") << 20 << "middle" << 30 << 50 << false << 320;
    }
    void impaginazione()
    {
        QFETCH(int, larghezza);
        QFETCH(QString, allineamento);
        QFETCH(int, preferita);
        suDispositivo(160, 720, 1280);
        MultilineLabelItemRenderer riga;
        const bool rimisura = riga.impagina(larghezza, 100, 10, 10, 10, 10, allineamento, 30, preferita);
        QTEST(riga.getYTesto(), "y");
        QTEST(rimisura, "rimisura");
        QTEST(riga.getOldUnscaledWidth(), "vecchia");
        QCOMPARE(riga.getXTesto(), 10);
        QCOMPARE(riga.getLarghezzaTesto(), std::max(larghezza - 20, 0));
    }

    void segnapostoListaVuota()
    {
        suDispositivo(240, 480, 800); // factor 1.5: "med/"
        Colors::setTextBackground(Colors::COLOR_BEIGE);
        GroupListaVuota g(QStringLiteral("nientepratiche"), QStringLiteral("Non ci sono pratiche"),
                          QStringLiteral("plusgrigio"),
                          QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!"));
        QCOMPARE(g.getSorgenteGrande(), QUrl(QStringLiteral("qrc:/assets/icons/med/nientepratiche192.png")));
        QCOMPARE(g.getSorgentePiccola(), QUrl(QStringLiteral("qrc:/assets/icons/med/plusgrigio72.png")));
        QCOMPARE(GroupListaVuota::getAltezzaGrande(), 128);
        QCOMPARE(GroupListaVuota::getAltezzaPiccola(), 48);
        QCOMPARE(GroupListaVuota::getMargine(), 20);
        // Colour and font size are those in force when it was made.
        Colors::setTextBackground(Colors::COLOR_RED);
        QCOMPARE(g.getColoreTesto(), Colors::colore(Colors::COLOR_BEIGE));
        QCOMPARE(g.getDimensioneFont(), Scale::getMedLabelSize());
    }
};

ORVAN_TEST(TestBlocchiLista)
#include "tst_blocchi.moc"
