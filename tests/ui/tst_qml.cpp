// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/BancoQml.h"
#include "testlib/RaccoltaAvvisi.h"
#include "testlib/RegistroTest.h"
#include "testlib/Rulli.h"

#include "properties/Scale.h"
#include "skins/HelperButtons.h"
#include "skins/StatoSkinBottone.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutData.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Mouse events need window coordinates, while an item knows its own. For a 200 by 60 button the
// local point (100, 30) is mapped through all its parents to the scene.
QPointF centro(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}
} // namespace

// Loads the components offscreen in a real window; any QML warning fails.
class TestComponentiQml : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // The engine inside lives for the whole class, from initTestCase() to cleanupTestCase(); the
    // window is opened and closed around each test.
    BancoQml banco;

private slots:
    void initTestCase() { banco.preparaMotore(); }
    void cleanupTestCase() { banco.fermaMotore(); }

    // The callout flag and the yes/no queue are static state that outlives a window, so one test's
    // open panel or pending question would otherwise reach the next.
    void init()
    {
        ambiente.azzera();
        CalloutControl::resetPerTest();
        CodaPopUpSiNo::resetPerTest();
        banco.apriFinestra(QColor(0x30, 0x30, 0x30));
    }
    void cleanup()
    {
        banco.chiudiFinestra();
        CodaPopUpSiNo::resetPerTest();
    }

    // Each row is a piece of QML source loaded as it stands, named after the type it exercises. A
    // body that needs something opened after loading declares a function apri(), which the test
    // calls.
    void caricaSenzaAvvisi_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        const char *bottoni[] = {"ButtonRoundSkin", "ButtonFillSkin", "ButtonFillLittleSkin", "ButtonSkinOrvan",
                                 "ButtonSkinFlatOrvan", "ButtonSkinThinOrvan", "ButtonBarButtonSkinOrvan"};
        // One row per button type, each holding three copies: with text, disabled, and with an
        // icon but no text. The states are drawn together, so a warning from any of them fails the
        // row named after the type.
        for (const char *b : bottoni) {
            QTest::newRow(b) << QByteArray("Column { ") + b + " { text: \"Salva\" } " + b
                                    + " { text: \"Spento\"; enabled: false } " + b + " { icon.source: \"qrc:/assets/icons/low/delete1.png\" } }";
        }
        QTest::newRow("ButtonBarSkinOrvan") << QByteArray("ButtonBarSkinOrvan { width: 300; modello: [\"Dati\", \"Soggetti\", \"Eventi\"] }");
        QTest::newRow("ActionBarSkinOrvan") << QByteArray("ActionBarSkinOrvan { width: 480; titolo: \"Pratiche\"; ButtonSkinOrvan { text: \"+\" } }");
        QTest::newRow("TextInputSkinOrvan") << QByteArray("Column { TextInputSkinOrvan { text: \"Rossi\" } TextInputSkinOrvan { coloreContenuto: \"white\" } }");
        QTest::newRow("TextInputCapitalOrvan") << QByteArray("TextInputCapitalOrvan { text: \"mario\" }");
        for (const char *a : {"TextAreaSkinOrvan", "TextAreaSkinLightOrvan", "TextAreaBlackSkinOrvan"})
            QTest::newRow(a) << QByteArray(a) + " { text: \"Prima riga\\nseconda riga\" }";
        // Three rows are enough to draw the first one, where primaRiga is true, and others where
        // it is false. The delegate declares index as required, so the view supplies it to each
        // instance.
        QTest::newRow("ListSkinOrvan") << QByteArray(
            "ListSkinOrvan { width: 300; height: 200; bordoVisibile: true; model: 3; "
            "delegate: IconItemRendererOrvan { required property int index; etichetta: \"Riga \" + index; "
            "messaggio: \"dettaglio\"; primaRiga: index === 0; sorgenteIcona: \"qrc:/assets/icons/low/udienza48.png\" } }");
        // One text too long for a line and one short: the delegate is laid out both wrapped and
        // unwrapped.
        QTest::newRow("MultilineLabelItemRenderer") << QByteArray(
            "ListView { width: 300; height: 300; model: [\"Un testo lungo che va a capo su piu righe\", \"Breve\"]; "
            "delegate: MultilineLabelItemRenderer { required property string modelData; testo: modelData; allineamento: Text.AlignHCenter } }");
        QTest::newRow("MeseSkin") << QByteArray("MeseSkin { width: 300; height: 200; coloreSfondo: \"red\"; Rectangle { width: 10; height: 10 } }");
        QTest::newRow("ToggleSwitchGenere") << QByteArray("ToggleSwitchGenere { checked: true }");
        QTest::newRow("GroupListaVuota") << QByteArray(
            "GroupListaVuota { width: 480; height: 600; iconaGrande: \"nientepratiche\"; testo1: \"Non ci sono pratiche\"; "
            "iconaPiccola: \"plusgrigio\"; testo2: \"Premi il pulsante + in alto a destra per inserirne una nuova!\" }");
        QTest::newRow("PopUpSkin") << QByteArray("Item { PopUpSkin { visible: true; coloreSfondo: \"black\"; Label { text: \"Testo\" } } }");
        // The \n before ListView is part of the QML: it ends the binding "ancora: b". Without a
        // line break or semicolon there, the source would not parse.
        QTest::newRow("PannelloCallout") << QByteArray(
            "Item { Button { id: b; text: \"Classe\" } function apri() { pannello.logica.open(b, true) } PannelloCallout { id: pannello; ancora: b\n"
            "ListView { implicitWidth: 200; implicitHeight: 200; model: 3; delegate: IconItemRendererOrvan { etichetta: \"Civile\" } } } }");
        // Opened with null in place of an anchor, unlike the row above: the panel must find its
        // position without a button to refer to.
        QTest::newRow("PannelloData") << QByteArray("Item { function apri() { pannello.logica.open(null, true) } PannelloData { id: pannello } }");
    }
    void caricaSenzaAvvisi()
    {
        QFETCH(QByteArray, corpo);
        QQuickItem *item = banco.carica(corpo);
        // On a failed load the item is null, and the collected warnings become the failure
        // message, so the log names the QML problem.
        QVERIFY2(item, qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
        QVERIFY(QTest::qWaitForWindowExposed(banco.finestra()));
        // The method is looked up first because most bodies have no apri(), and invoking a missing
        // method makes Qt print a warning of its own.
        if (banco.radice()->metaObject()->indexOfMethod("apri()") >= 0)
            QMetaObject::invokeMethod(banco.radice(), "apri");
        QTest::qWait(50); // a few frames: bindings settle and the scene is drawn
        // Grabbing forces the scene to be rendered, so faults that show up when drawing come out
        // here and not just those found on loading.
        const QImage quadro = banco.finestra()->grabWindow();
        QVERIFY(!quadro.isNull());
        // The panel rows are unloaded while still open; nothing closes them first, which is what
        // gives the check on the flag its meaning.
        banco.scarica();
        QVERIFY(!CalloutControl::isCalloutAperto()); // a panel destroyed while open clears the flag
    }

    // Creation alone is tested here: the boxes are built and destroyed without being opened. Their
    // behaviour is covered by popUpSiNoRisponde() and testoRegistratoMaiComeMarkup().
    void finestreDelleScatole()
    {
        for (const char *qml : {"qrc:/qt/qml/Orvan/qml/FinestraPopUpOk.qml", "qrc:/qt/qml/Orvan/qml/FinestraPopUpSiNo.qml"}) {
            QQmlComponent componente(&banco.motore(), QUrl(QLatin1String(qml)));
            std::unique_ptr<QObject> box(componente.create());
            QVERIFY2(box, qPrintable(componente.errorString()));
        }
    }

    // The first column is the objectName of the button to click, the second the value that the
    // callback must receive.
    void popUpSiNoRisponde_data()
    {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<bool>("dato");
        QTest::newRow("yes") << "si" << true;
        QTest::newRow("no") << "no" << false;
    }
    void popUpSiNoRisponde()
    {
        QFETCH(QString, bottone);
        QFETCH(bool, dato);
        // FinestraPopUpSiNo is a window-level file, not a registered type: load it by its address.
        QQmlComponent componente(&banco.motore(), QUrl(QStringLiteral("qrc:/qt/qml/Orvan/qml/FinestraPopUpSiNo.qml")));
        RaccoltaAvvisi::avvisi().clear();
        std::unique_ptr<QObject> box(componente.create());
        QVERIFY2(box, qPrintable(componente.errorString()));
        // A popup needs a visual parent inside a window before it can open. Created from a bare
        // component it has none, so the window's content item is given to it.
        box->setProperty("parent", QVariant::fromValue(banco.finestra()->contentItem()));

        int chiamate = 0;
        bool commit = false;
        QVariant dati;
        // The callback writes into locals captured by reference, so it must run before this
        // function returns; the wait on chiamate sees to that. Counting the calls also shows a
        // second answer to the same question.
        PopUpSiNo::apri(nullptr, QStringLiteral("Vuoi salvare le modifiche?"), [&](bool c, const QVariant &d) {
            ++chiamate;
            commit = c;
            dati = d;
        });
        // "opened" turns true after the opening transition has ended, so the click that follows
        // does not land on a box still in motion.
        QTRY_VERIFY(box->property("opened").toBool());
        auto *testo = box->findChild<QQuickItem *>(QStringLiteral("testo"));
        QVERIFY(testo);
        QCOMPARE(testo->property("text").toString(), QStringLiteral("Vuoi salvare le modifiche?"));
        QCOMPARE(testo->property("textFormat").toInt(), 0); // Text.PlainText
        banco.clicca(box->findChild<QQuickItem *>(bottone));
        QTRY_COMPARE(chiamate, 1);
        // Both rows expect commit to be true: pressing No is an answer too. The choice itself
        // travels in dati, true for "si" and false for "no".
        QVERIFY(commit);
        QCOMPARE(dati, QVariant(dato));
        QTRY_VERIFY(!box->property("visible").toBool());
    }

    // Text from a record must be shown letter by letter, tags included. If the format were left to
    // detection, the string would be taken as rich text: the name would turn bold and the img tag
    // would start a request for a picture.
    void testoRegistratoMaiComeMarkup()
    {
        QQmlComponent componente(&banco.motore(), QUrl(QStringLiteral("qrc:/qt/qml/Orvan/qml/FinestraPopUpOk.qml")));
        std::unique_ptr<QObject> box(componente.create());
        QVERIFY2(box, qPrintable(componente.errorString()));
        box->setProperty("parent", QVariant::fromValue(banco.finestra()->contentItem()));
        const QString sincronizzato = QStringLiteral("<b>Rossi</b><img src=\"http://127.0.0.1:9/x.png\">");
        PopUpOk::show(sincronizzato);
        QTRY_VERIFY(box->property("opened").toBool());
        auto *testo = box->findChild<QQuickItem *>(QStringLiteral("testo"));
        QCOMPARE(testo->property("textFormat").toInt(), 0);
        QCOMPARE(testo->property("text").toString(), sincronizzato);
        banco.clicca(box->findChild<QQuickItem *>(QStringLiteral("ok")));
        QTRY_VERIFY(!PopUpOk::getInstance().isAperto());
    }

    // Opened and drawn, its wheels at rest: a pointer comes down only then.
    bool apriPannello(CalloutData *data, QObject *pannello, QQuickItem *campo, const QStringList &rulli)
    {
        // Returns false instead of failing by itself, so the caller's QVERIFY reports the line of
        // the test. The panel is opened with `campo` as its anchor, which may be null.
        QSignalSpy disegnato(banco.finestra(), &QQuickWindow::frameSwapped);
        data->open(campo, true);
        // Two waits in order: the opening transition has to finish, then wait() needs a frame
        // swapped after that point, so the wheels have been drawn in their final place before any
        // drag.
        if (!QTest::qWaitFor([&] { return pannello->property("opened").toBool(); }) || !disegnato.wait(1000))
            return false;
        // Stops at the first wheel that does not settle. A wheel still moving would add its own
        // travel to the drag and end on the wrong item.
        for (const QString &r : rulli)
            if (!Rulli::attendiFermo(banco.trova(qPrintable(r))))
                return false;
        return true;
    }
    // The wheel dragged by the mouse `elementi` items (positive: down, to the
    // earlier ones), at rest again.
    bool gira(const char *rullo, int elementi)
    {
        // Waiting for rest after the drag matters because the value belongs to the item the wheel
        // stops on, not to the one under the mouse at release.
        Rulli::gira(banco.finestra(), banco.trova(rullo), elementi, false);
        return Rulli::attendiFermo(banco.trova(rullo));
    }

    // One panel is opened three times, so the spy's count grows to 1, 2 and 3, and at(0), at(1)
    // and at(2) are the three closings. The date confirmed in one round is the starting point of
    // the next.
    void calloutDataImpostaDataEOra()
    {
        QQuickItem *item = banco.carica("Item { anchors.fill: parent; Button { objectName: \"campo\"; y: 100; text: \"3 Marzo 2014\" } "
                                  "PannelloData { objectName: \"pannello\" } }");
        QVERIFY(item);
        QObject *pannello = banco.trova<QObject>("pannello");
        QVERIFY(pannello);
        // The QML panel exposes its C++ state through "logica". The cast gives null for any other
        // type, which the next check catches.
        auto *data = qobject_cast<CalloutData *>(pannello->property("logica").value<QObject *>());
        QVERIFY(data);
        QSignalSpy chiuso(data, &CalloutModal::chiuso);
        const QStringList date{QStringLiteral("giorno"), QStringLiteral("mese"), QStringLiteral("anno")};
        const QStringList ore{QStringLiteral("ora"), QStringLiteral("minuto")};

        // Date mode: day, month and year on the wheels, turned by the mouse.
        data->setDataSelezionata(QDateTime(QDate(2014, 3, 3), QTime(9, 30)));
        QVERIFY(apriPannello(data, pannello, banco.trova("campo"), date));
        QVERIFY(CalloutControl::isCalloutAperto());
        QCOMPARE(Rulli::data(banco.trova("giorno"), banco.trova("mese"), banco.trova("anno")), QDate(2014, 3, 3));
        // The order of the turns matters. Two up takes 2014 to 2016, one down takes March to
        // February, and the day then wraps in a month of 29 days. With the year still at 2014 the
        // same three steps from day 3 would end on the 28th.
        QVERIFY(gira("anno", -2));
        QVERIFY(gira("mese", 1));
        QVERIFY(gira("giorno", 3)); // 3, 2, 1, then round to the 29th
        QCOMPARE(Rulli::data(banco.trova("giorno"), banco.trova("mese"), banco.trova("anno")), QDate(2016, 2, 29));
        QCOMPARE(banco.trova("valore")->property("text").toString(), QStringLiteral("Lunedì 29 Febbraio 2016"));
        banco.clicca(banco.trova("conferma"));
        QTRY_COMPARE(chiuso.count(), 1);
        QCOMPARE(chiuso.at(0).at(0).toBool(), true);
        // The date wheels leave the time alone: 9:30 comes back with the new day. The first signal
        // argument is the confirmation, the second the date and time.
        QCOMPARE(chiuso.at(0).at(1).toDateTime(), QDateTime(QDate(2016, 2, 29), QTime(9, 30)));
        QVERIFY(!CalloutControl::isCalloutAperto());
        // Waits until the closing transition is over, so that the panel is not reopened in another
        // mode while it is still leaving the screen.
        QTRY_VERIFY(!pannello->property("visible").toBool());

        // Time mode: hours and minutes, on the preset day.
        data->setDisplayMode(CalloutData::MODO_ORA);
        QVERIFY(apriPannello(data, pannello, banco.trova("campo"), ore));
        // From 9:30, two up gives hour 11 and three down gives minute 27. The day of the earlier
        // confirmation, 29 February 2016, is still there underneath.
        QVERIFY(gira("ora", -2));
        QVERIFY(gira("minuto", 3));
        QCOMPARE(banco.trova("valore")->property("text").toString(), QStringLiteral("11:27"));
        banco.clicca(banco.trova("conferma"));
        QTRY_COMPARE(chiuso.count(), 2);
        QCOMPARE(chiuso.at(1).at(1).toDateTime(), QDateTime(QDate(2016, 2, 29), QTime(11, 27)));

        // Cancel after a turn: no commit, no data.
        QVERIFY(apriPannello(data, pannello, banco.trova("campo"), ore));
        // The wheel now stands on another hour, so the checks below show that annulla discards a
        // real change: the signal carries false and an invalid value, and the selection stays at
        // 11:27.
        QVERIFY(gira("ora", 1));
        banco.clicca(banco.trova("annulla"));
        QTRY_COMPARE(chiuso.count(), 3);
        QCOMPARE(chiuso.at(2).at(0).toBool(), false);
        QVERIFY(!chiuso.at(2).at(1).isValid());
        QCOMPARE(data->getDataSelezionata(), QDateTime(QDate(2016, 2, 29), QTime(11, 27)));
        QVERIFY(!CalloutControl::isCalloutAperto());
    }

    // A month or year of another length keeps the day, moved to the new
    // month's last day when it has fewer: a hearing date never changes silently.
    void pannelloDataTieneIlGiorno_data()
    {
        QTest::addColumn<QDate>("inizio");
        QTest::addColumn<QByteArray>("rullo");
        // The sign follows the drag: -1 moves the wheel up, to the next month or year, and 1 moves
        // it down, to the previous one.
        QTest::addColumn<int>("elementi"); // dragged down by, to the earlier items
        QTest::addColumn<QDate>("atteso");
        // Day 31 does not exist in February 2014, so the result is the 28th. The next row makes
        // the same move in 2016 and stops at the 29th, so the limit depends on the year as well.
        QTest::newRow("31 January to February") << QDate(2014, 1, 31) << QByteArray("mese") << -1 << QDate(2014, 2, 28);
        QTest::newRow("31 January to February of a leap year") << QDate(2016, 1, 31) << QByteArray("mese") << -1
                                                               << QDate(2016, 2, 29);
        QTest::newRow("30 March to April") << QDate(2014, 3, 30) << QByteArray("mese") << -1 << QDate(2014, 4, 30);
        QTest::newRow("15 March to April") << QDate(2014, 3, 15) << QByteArray("mese") << -1 << QDate(2014, 4, 15);
        // The day is kept by number, not as "last of the month": 28 February becomes 28 March, not
        // the 31st. The final row says the same for years, where 28 February 2015 stays the 28th
        // in leap year 2016.
        QTest::newRow("28 February to March") << QDate(2014, 2, 28) << QByteArray("mese") << -1 << QDate(2014, 3, 28);
        QTest::newRow("31 March back to February") << QDate(2014, 3, 31) << QByteArray("mese") << 1 << QDate(2014, 2, 28);
        QTest::newRow("29 February 2016 to 2015") << QDate(2016, 2, 29) << QByteArray("anno") << 1 << QDate(2015, 2, 28);
        QTest::newRow("28 February 2015 to 2016") << QDate(2015, 2, 28) << QByteArray("anno") << -1 << QDate(2016, 2, 28);
    }
    // The month or year wheel is turned with the mouse, then the result is read in three places:
    // the C++ value, the length of the day wheel and the items shown in the middle of the wheels.
    // They can disagree if the day wheel is resized without being moved.
    void pannelloDataTieneIlGiorno()
    {
        QFETCH(QDate, inizio);
        QFETCH(QByteArray, rullo);
        QFETCH(int, elementi);
        QFETCH(QDate, atteso);
        QQuickItem *item = banco.carica("Item { anchors.fill: parent; PannelloData { objectName: \"pannello\" } }");
        QVERIFY(item);
        QObject *pannello = banco.trova<QObject>("pannello");
        auto *data = qobject_cast<CalloutData *>(pannello->property("logica").value<QObject *>());
        QVERIFY(data);
        data->setDataSelezionata(QDateTime(inizio, QTime(9, 30)));
        const QStringList date{QStringLiteral("giorno"), QStringLiteral("mese"), QStringLiteral("anno")};
        QVERIFY(apriPannello(data, pannello, nullptr, date));
        QCOMPARE(Rulli::data(banco.trova("giorno"), banco.trova("mese"), banco.trova("anno")), inizio);

        QVERIFY(gira(rullo.constData(), elementi));
        // The turned wheel is at rest already, but the day wheel may still be moving, as its
        // length and position change in answer to it.
        QVERIFY(Rulli::attendiFermo(banco.trova("giorno")));
        QCOMPARE(data->valoreSpinner().date(), atteso);
        // For 31 January 2014 moved to February the wheel must go from 31 items to 28; a stale
        // length would still offer days that the month lacks.
        QCOMPARE(banco.trova("giorno")->property("count").toInt(), atteso.daysInMonth());
        QCOMPARE(Rulli::data(banco.trova("giorno"), banco.trova("mese"), banco.trova("anno")), atteso);

        // The day wheel still follows the value, and the finger, after its new length.
        data->setGiorno(5);
        QVERIFY(Rulli::attendiFermo(banco.trova("giorno")));
        QCOMPARE(Rulli::mezzo(banco.trova("giorno")), QStringLiteral("5"));
        QVERIFY(gira("giorno", -3));
        QCOMPARE(data->getGiorno(), 8);
        data->conferma();
        // Confirming joins the turned month and year, the new day and the original time: the first
        // row ends on 8 February 2014 at 9:30.
        QCOMPARE(data->getDataSelezionata(), QDateTime(QDate(atteso.year(), atteso.month(), 8), QTime(9, 30)));
    }

    void pannelloChiusoDalTastoIndietro()
    {
        QQuickItem *item = banco.carica("Item { anchors.fill: parent; Button { objectName: \"campo\"; text: \"Classe\" } "
                                  "PannelloCallout { objectName: \"pannello\"; Label { text: \"Civile\" } } }");
        QVERIFY(item);
        QObject *pannello = banco.trova<QObject>("pannello");
        auto *logica = qobject_cast<CalloutModal *>(pannello->property("logica").value<QObject *>());
        QSignalSpy chiuso(logica, &CalloutModal::chiuso);
        logica->open(banco.trova("campo"), true);
        QTRY_VERIFY(pannello->property("opened").toBool());
        // The key goes to the window, not to the panel, so the test also covers its way to the
        // open popup. Closing in this manner must emit chiuso once, with the confirmation false.
        QTest::keyClick(banco.finestra(), Qt::Key_Escape);
        QTRY_COMPARE(chiuso.count(), 1);
        QCOMPARE(chiuso.first().at(0).toBool(), false);
        QVERIFY(!CalloutControl::isCalloutAperto());
    }

    // Here the state object belongs to C++ and outlives the panel that draws it, the reverse of a
    // panel that brings its own logic. Nobody will call close() once the QML is gone, so the
    // destruction has to do it.
    void pannelloDiUnaSchermataDistruttoAperto()
    {
        // The screen's C++ keeps the panel state; its QML goes away while open.
        CalloutModal logica;
        // The name must be in the root context before the body is loaded, because the binding
        // "logica: pannelloSchermata" is evaluated while the component is created.
        banco.motore().rootContext()->setContextProperty(QStringLiteral("pannelloSchermata"), &logica);
        QQuickItem *item = banco.carica("Item { anchors.fill: parent; PannelloCallout { logica: pannelloSchermata } }");
        QVERIFY(item);
        logica.open(nullptr, true);
        QVERIFY(CalloutControl::isCalloutAperto());
        banco.scarica();
        QVERIFY(!CalloutControl::isCalloutAperto());
        // Both records of the open state are checked: the flag shared by the callouts and the
        // object's own. Were either left set, a later panel or this one could be taken for open.
        QVERIFY(!logica.isAperto());
    }

    // The factory functions return items that the test keeps in unique_ptr, so each is deleted at
    // the end of the function, before the engine that made it.
    void bottoniDiHelperButtons()
    {
        std::unique_ptr<QQuickItem> tondo(HelperButtons::initRoundButton(banco.motore()));
        QVERIFY(tondo);
        QCOMPARE(tondo->property("tipoSkin").toInt(), int(StatoSkinBottone::Round));
        QVERIFY(tondo->property("text").toString().isEmpty());
        std::unique_ptr<QQuickItem> sottile(HelperButtons::initThinButton(banco.motore()));
        QCOMPARE(sottile->property("tipoSkin").toInt(), int(StatoSkinBottone::Thin));
        std::unique_ptr<QQuickItem> piatto(HelperButtons::initFlatButton(banco.motore()));
        QCOMPARE(piatto->property("tipoSkin").toInt(), int(StatoSkinBottone::Flat));
    }

    // The button is a stack of layers, some shown at rest and others while pressed. With
    // raggioAngoli 6 the resting fill gets radius 6 and the pressed one 2, so the two do not share
    // one value.
    void bottoneStratificatoPremuto()
    {
        QQuickItem *item = banco.carica("ButtonSkinOrvan { objectName: \"b\"; width: 200; height: 60; text: \"Salva\"; raggioAngoli: 6 }");
        QVERIFY(item);
        QTRY_COMPARE(banco.trova("fill")->property("radius").toInt(), 6);
        QCOMPARE(banco.trova("filldown")->property("radius").toInt(), 2);
        QVERIFY(banco.trova("highlightStroke")->isVisible());
        QVERIFY(!banco.trova("filldown")->isVisible());
        // Press and release are sent apart, not as one click, because the pressed look can be
        // checked only while the button is held down. toPoint() rounds the centre to the whole
        // pixels that the mouse functions take.
        QTest::mousePress(banco.finestra(), Qt::LeftButton, Qt::NoModifier, centro(item).toPoint());
        QTRY_VERIFY(banco.trova("filldown")->isVisible());
        QVERIFY(banco.trova("hldownstroke1")->isVisible());
        QVERIFY(!banco.trova("highlightStroke")->isVisible());
        QTest::mouseRelease(banco.finestra(), Qt::LeftButton, Qt::NoModifier, centro(item).toPoint());
        QTRY_VERIFY(!banco.trova("filldown")->isVisible());
    }

    // A caption too wide for its button breaks between words, at its own
    // size; a single word too wide narrows its letters instead of breaking.
    void didascaliaSpezzataTraParole_data()
    {
        // ristretta says whether the font must end up smaller than the size asked for. It is
        // independent of righe: "Cassazione" stays on one line and shrinks, while "Nessuna fase"
        // takes two lines at full size.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("righe");
        QTest::addColumn<bool>("ristretta");
        QTest::newRow("fits") << QStringLiteral("OK") << 300 << 1 << false;
        QTest::newRow("two words, each fits") << QStringLiteral("Nessuna fase") << 200 << 2 << false;
        QTest::newRow("one word wider than the button") << QStringLiteral("Cassazione") << 120 << 1 << true;
        // Three words, three lines, and still a reduction: at 140 pixels the longest word does not
        // fit alone at size 30, so the whole caption gets smaller.
        QTest::newRow("a long word among short ones") << QStringLiteral("Ingiunzione di pagamento") << 140 << 3 << true;
    }
    void didascaliaSpezzataTraParole()
    {
        QFETCH(QString, testo);
        QFETCH(int, larghezza);
        QFETCH(int, righe);
        QFETCH(bool, ristretta);
        constexpr int corpo = 30;
        QQuickItem *item = banco.carica(QStringLiteral("ButtonSkinOrvan { width: %1; text: \"%2\"; font.pixelSize: %3 }")
                                      .arg(larghezza)
                                      .arg(testo)
                                      .arg(corpo)
                                      .toUtf8());
        QVERIFY(item);
        auto *contenuto = item->property("contentItem").value<QQuickItem *>();
        QVERIFY(contenuto);
        // The caption has no objectName to search for, so it is recognised by its C++ class among
        // the direct children of the button's content item. If several matched, the last would be
        // taken.
        QQuickItem *didascalia = nullptr;
        for (QQuickItem *figlio : contenuto->childItems())
            if (figlio->inherits("QQuickText"))
                didascalia = figlio;
        QVERIFY(didascalia);
        QTRY_COMPARE(didascalia->property("lineCount").toInt(), righe);
        // The right number of lines is not enough: a caption cut short with an ellipsis could also
        // have it.
        QVERIFY(!didascalia->property("truncated").toBool());
        // The width actually painted is compared, not the item's own, with half a pixel allowed
        // for fractional glyph widths. On failure the message gives both measures.
        QVERIFY2(didascalia->property("contentWidth").toReal() <= contenuto->width() + 0.5,
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(didascalia->property("contentWidth").toReal()).arg(contenuto->width())));
        const int px = didascalia->property("font").value<QFont>().pixelSize();
        // Works in both directions: a narrowed row must be below 30, and a row that fits must not
        // have been reduced without need.
        QCOMPARE(px < corpo, ristretta);
        // Shrinking has a floor, the small label size, so a long word cannot become unreadable.
        // std::min covers a scale where that size is above 30: the caption is then held to 30,
        // since it is not meant to grow.
        QVERIFY(px >= std::min(corpo, Scale::getLittleLabelSize()));
        // The button holds every line.
        QVERIFY(item->height() >= didascalia->height());
    }
};

ORVAN_TEST(TestComponentiQml)
#include "tst_qml.moc"
