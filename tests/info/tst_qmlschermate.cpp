// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RaccoltaAvvisi.h"
#include "testlib/RegistroTest.h"

#include "Dispositivo.h"
#include "Orvan.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "properties/Colors.h"
#include "properties/Scale.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutModal.h"
#include "views/common/PopUpOk.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"
#include "views/info/OrvanInfoView.h"
#include "views/info/OrvanMobileInfoView.h"
#include "views/info/RichiediDemoViewNew.h"
#include "views/strumenti/TemiView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

// Each screen's QML offscreen in a real window, bound to its C++ class; any
// QML warning fails. A few touches go through the QML to the class.
class TestQmlSchermate : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> finestra;
    std::unique_ptr<Schermata> schermata;
    std::unique_ptr<QObject> radice;

    QQuickItem *mostra(std::unique_ptr<Schermata> s, const QString &qml)
    {
        schermata = std::move(s);
        schermata->inizializza();
        QQmlComponent componente(engine.get(), QUrl(qml));
        radice.reset(componente.createWithInitialProperties({{QStringLiteral("schermata"),
                                                              QVariant::fromValue<QObject *>(schermata.get())}}));
        auto *item = qobject_cast<QQuickItem *>(radice.get());
        if (!item) {
            RaccoltaAvvisi::avvisi() << componente.errorString();
            return nullptr;
        }
        item->setParentItem(finestra->contentItem());
        item->setSize(finestra->size());
        schermata->creazioneCompletata();
        schermata->attivazione();
        QTest::qWait(50);
        return item;
    }
    template<typename T = QQuickItem>
    T *trova(const char *nome)
    {
        return radice ? radice->findChild<T *>(QLatin1String(nome)) : nullptr;
    }
    void clicca(QQuickItem *item, QPointF punto = QPointF(-1, -1))
    {
        QVERIFY(item);
        if (punto.x() < 0)
            punto = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(finestra.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(punto).toPoint());
        QTest::qWait(20);
    }

private slots:
    void initTestCase()
    {
        RaccoltaAvvisi::installa();
        engine = std::make_unique<QQmlEngine>();
        Orvan::preparaMotore(*engine);
    }
    void cleanupTestCase()
    {
        engine.reset();
        RaccoltaAvvisi::rimuovi();
    }
    void init()
    {
        ambiente.azzera();
        Colors::resetPerTest();
        // As the start-up hooks leave it at every start.
        Preferenze::setPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, false);
        suDispositivo(160, 480, 800);
        Properties::aggiornaRisoluzione(QSize(480, 800));
        Scale::checkBigButtonSize();
        RaccoltaAvvisi::avvisi().clear();
        finestra = std::make_unique<QQuickWindow>();
        finestra->resize(480, 800);
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    }
    void cleanup()
    {
        radice.reset();
        schermata.reset();
        finestra.reset();
        Colors::resetPerTest();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }

    // Every page loads in the real app (the frame's walk over the registered
    // screens); here, what the theme screen shows of it.
    void temiSenzaImmagine()
    {
        QVERIFY(mostra(std::make_unique<TemiView>(), QStringLiteral("qrc:/qt/qml/Orvan/views/strumenti/TemiView.qml")));
        QVERIFY(!finestra->grabWindow().isNull());
        // No image part in this system: no preview, no label, no separator.
        QVERIFY(!trova("labelImmagineSfondo")->isVisible());
        QVERIFY(!trova("labelSeparator")->isVisible());
        QVERIFY(!trova("backgroundImage")->isVisible());
    }

    void temaDalTocco()
    {
        QVERIFY(mostra(std::make_unique<TemiView>(), QStringLiteral("qrc:/qt/qml/Orvan/views/strumenti/TemiView.qml")));
        auto *v = static_cast<TemiView *>(schermata.get());
        clicca(trova("calloutButtonForeground"));
        QVERIFY(v->getPannelloForeground()->isAperto());
        QVERIFY(CalloutControl::isCalloutAperto());
        QTRY_VERIFY(trova("pickerForeground")->isVisible());
        auto *picker = trova("pickerForeground");
        const int lato = v->getPickerForeground()->getLato();
        QVERIFY(lato > 0);
        QCOMPARE(lato, int(picker->width()) / 4);
        // Second row, fourth column: the red.
        clicca(picker, QPointF(3 * lato + lato / 2, lato + lato / 2));
        QCOMPARE(Preferenze::getPreferenzaUInt(Preferenze::FOREGROUND), Colors::COLOR_RED);
        QCOMPARE(Colors::getForeground(), Colors::COLOR_RED);
        QVERIFY(!v->getPannelloForeground()->isAperto());
        QCOMPARE(trova("rettangoloForeground")->property("color").value<QColor>(), Colors::colore(Colors::COLOR_RED));
    }

    void agendaDaiTocchi()
    {
        QVERIFY(mostra(std::make_unique<ImpostazioniAgendaView>(),
                       QStringLiteral("qrc:/qt/qml/Orvan/views/impostazioni/ImpostazioniAgendaView.qml")));
        auto *v = static_cast<ImpostazioniAgendaView *>(schermata.get());
        QVERIFY(trova("vistaMensile")->property("checked").toBool());
        clicca(trova("vistaElenco"));
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::VISUALIZZA_VISTA_MENSILE), QStringLiteral("0"));
        clicca(trova("luogo"));
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::VISUALIZZA_LUOGO), QStringLiteral("0"));
        QVERIFY(!v->isLuogo());

        clicca(trova("calloutButton"));
        QVERIFY(v->getPannelloColore()->isAperto());
        auto *picker = trova("colorPicker");
        QTRY_VERIFY(picker->isVisible());
        const int lato = v->getColorPicker()->getLato();
        clicca(picker, QPointF(lato * 3 + 2, lato * 4 + 2)); // the empty part of the last row
        QCOMPARE(Preferenze::getPreferenzaUInt(Definizioni::COLORE_UDIENZE), Colors::COLOR_BORDEAUX);
        QVERIFY(!v->getPannelloColore()->isAperto());
        QCOMPARE(trova("rettangolo")->property("color").value<QColor>(), Colors::colore(Colors::COLOR_BORDEAUX));
    }

    void formDaiTasti()
    {
        QVERIFY(mostra(std::make_unique<RichiediDemoViewNew>(), QStringLiteral("qrc:/qt/qml/Orvan/views/info/RichiediDemoViewNew.qml")));
        auto *form = static_cast<RichiediDemoViewNew *>(schermata.get());
        clicca(trova("nome"));
        for (const char c : QByteArray("Mario Rossi"))
            QTest::keyClick(finestra.get(), c);
        QCOMPARE(form->getNome(), QStringLiteral("Mario Rossi"));
        clicca(trova("btnEmail"));
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Inserisci almeno un recapito"));
        PopUpOk::getInstance().chiudi();
        QVERIFY(trova("btnEmail")->isEnabled());
        QVERIFY(trova("nome")->isEnabled());
    }
};
ORVAN_TEST(TestQmlSchermate)

#include "tst_qmlschermate.moc"
