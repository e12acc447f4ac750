// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/BancoQml.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "properties/Colors.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutModal.h"
#include "views/common/PopUpOk.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"
#include "views/info/OrvanInfoView.h"
#include "views/info/OrvanMobileInfoView.h"
#include "views/info/RichiediDemoViewNew.h"
#include "views/strumenti/TemiView.h"

#include <QQuickItem>
#include <QTest>
#include <memory>

// Each screen's QML offscreen in a real window, bound to its C++ class; any
// QML warning fails. A few touches go through the QML to the class.
class TestQmlSchermate : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    BancoQml banco;
    std::unique_ptr<Schermata> schermata;

    QQuickItem *mostra(std::unique_ptr<Schermata> s, const QString &qml)
    {
        schermata = std::move(s);
        schermata->inizializza();
        auto *item = banco.caricaUrl(QUrl(qml), {{QStringLiteral("schermata"), QVariant::fromValue<QObject *>(schermata.get())}});
        if (!item)
            return nullptr;
        item->setSize(banco.finestra()->size());
        schermata->creazioneCompletata();
        schermata->attivazione();
        QTest::qWait(50);
        return item;
    }

private slots:
    void initTestCase() { banco.preparaMotore(); }
    void cleanupTestCase() { banco.fermaMotore(); }
    void init()
    {
        ambiente.azzera();
        Colors::resetPerTest();
        // As the start-up hooks leave it at every start.
        Preferenze::setPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, false);
        banco.apriFinestra();
    }
    void cleanup()
    {
        banco.scarica();
        schermata.reset();
        banco.chiudiFinestra();
        Colors::resetPerTest();
    }

    // Every page loads in the real app (the frame's walk over the registered
    // screens); here, what the theme screen shows of it.
    void temiSenzaImmagine()
    {
        QVERIFY(mostra(std::make_unique<TemiView>(), QStringLiteral("qrc:/qt/qml/Orvan/views/strumenti/TemiView.qml")));
        QVERIFY(!banco.finestra()->grabWindow().isNull());
        // No image part in this system: no preview, no label, no separator.
        QVERIFY(!banco.trova("labelImmagineSfondo")->isVisible());
        QVERIFY(!banco.trova("labelSeparator")->isVisible());
        QVERIFY(!banco.trova("backgroundImage")->isVisible());
    }

    void temaDalTocco()
    {
        QVERIFY(mostra(std::make_unique<TemiView>(), QStringLiteral("qrc:/qt/qml/Orvan/views/strumenti/TemiView.qml")));
        auto *v = static_cast<TemiView *>(schermata.get());
        banco.clicca(banco.trova("calloutButtonForeground"));
        QVERIFY(v->getPannelloForeground()->isAperto());
        QVERIFY(CalloutControl::isCalloutAperto());
        QTRY_VERIFY(banco.trova("pickerForeground")->isVisible());
        auto *picker = banco.trova("pickerForeground");
        const int lato = v->getPickerForeground()->getLato();
        QVERIFY(lato > 0);
        QCOMPARE(lato, int(picker->width()) / 4);
        // Second row, fourth column: the red.
        banco.clicca(picker, QPointF(3 * lato + lato / 2, lato + lato / 2));
        QCOMPARE(Preferenze::getPreferenzaUInt(Preferenze::FOREGROUND), Colors::COLOR_RED);
        QCOMPARE(Colors::getForeground(), Colors::COLOR_RED);
        QVERIFY(!v->getPannelloForeground()->isAperto());
        QCOMPARE(banco.trova("rettangoloForeground")->property("color").value<QColor>(), Colors::colore(Colors::COLOR_RED));
    }

    void agendaDaiTocchi()
    {
        QVERIFY(mostra(std::make_unique<ImpostazioniAgendaView>(),
                       QStringLiteral("qrc:/qt/qml/Orvan/views/impostazioni/ImpostazioniAgendaView.qml")));
        auto *v = static_cast<ImpostazioniAgendaView *>(schermata.get());
        // The settings stand 3 px apart, one under the other.
        const QQuickItem *mensile = banco.trova("vistaMensile");
        const QQuickItem *elenco = banco.trova("vistaElenco");
        QCOMPARE(elenco->y() - (mensile->y() + mensile->height()), 3.0);
        QVERIFY(banco.trova("vistaMensile")->property("checked").toBool());
        banco.clicca(banco.trova("vistaElenco"));
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::VISUALIZZA_VISTA_MENSILE), QStringLiteral("0"));
        banco.clicca(banco.trova("luogo"));
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::VISUALIZZA_LUOGO), QStringLiteral("0"));
        QVERIFY(!v->isLuogo());

        banco.clicca(banco.trova("calloutButton"));
        QVERIFY(v->getPannelloColore()->isAperto());
        auto *picker = banco.trova("colorPicker");
        QTRY_VERIFY(picker->isVisible());
        const int lato = v->getColorPicker()->getLato();
        banco.clicca(picker, QPointF(lato * 3 + 2, lato * 4 + 2)); // the empty part of the last row
        QCOMPARE(Preferenze::getPreferenzaUInt(Definizioni::COLORE_UDIENZE), Colors::COLOR_BORDEAUX);
        QVERIFY(!v->getPannelloColore()->isAperto());
        QCOMPARE(banco.trova("rettangolo")->property("color").value<QColor>(), Colors::colore(Colors::COLOR_BORDEAUX));
    }

    void formDaiTasti()
    {
        QVERIFY(mostra(std::make_unique<RichiediDemoViewNew>(), QStringLiteral("qrc:/qt/qml/Orvan/views/info/RichiediDemoViewNew.qml")));
        auto *form = static_cast<RichiediDemoViewNew *>(schermata.get());
        banco.clicca(banco.trova("nome"));
        for (const char c : QByteArray("Mario Rossi"))
            QTest::keyClick(banco.finestra(), c);
        QCOMPARE(form->getNome(), QStringLiteral("Mario Rossi"));
        banco.clicca(banco.trova("btnEmail"));
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Inserisci almeno un recapito"));
        PopUpOk::getInstance().chiudi();
        QVERIFY(banco.trova("btnEmail")->isEnabled());
        QVERIFY(banco.trova("nome")->isEnabled());
    }
};
ORVAN_TEST(TestQmlSchermate)

#include "tst_qmlschermate.moc"
