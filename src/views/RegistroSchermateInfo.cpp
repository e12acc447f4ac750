// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/RegistroSchermateInfo.h"

#include "Navigatore.h"
#include "properties/ColorPickerPopUp.h"
#include "properties/Icone.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"
#include "views/info/OrvanInfoView.h"
#include "views/info/OrvanMobileInfoView.h"
#include "views/info/RichiediDemoViewNew.h"
#include "views/strumenti/TemiView.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
constexpr const char *URI = "Orvan";

template<typename T>
void aggiungi(Navigatore &n, const char *nome, const char *qml)
{
    n.registra(QString::fromLatin1(nome), [] { return std::make_unique<T>(); }, QUrl(QString::fromLatin1(qml)));
}

template<typename T>
void tipo(const char *nome)
{
    qmlRegisterUncreatableType<T>(URI, 1, 0, nome, QStringLiteral("Dal C++"));
}
} // namespace

void registraSchermateTemiInfo(Navigatore &n)
{
    aggiungi<TemiView>(n, "TemiView", "qrc:/views/strumenti/TemiView.qml");
    aggiungi<ImpostazioniAgendaView>(n, "ImpostazioniAgendaView", "qrc:/views/impostazioni/ImpostazioniAgendaView.qml");
    aggiungi<OrvanInfoView>(n, "OrvanInfoView", "qrc:/views/info/OrvanInfoView.qml");
    aggiungi<OrvanMobileInfoView>(n, "OrvanMobileInfoView", "qrc:/views/info/OrvanMobileInfoView.qml");
    aggiungi<RichiediDemoViewNew>(n, "RichiediDemoViewNew", "qrc:/views/info/RichiediDemoViewNew.qml");
}

void registraTipiSchermateTemiInfo()
{
    tipo<TemiView>("TemiView");
    tipo<ImpostazioniAgendaView>("ImpostazioniAgendaView");
    tipo<OrvanInfoView>("OrvanInfoView");
    tipo<OrvanMobileInfoView>("OrvanMobileInfoView");
    tipo<RichiediDemoViewNew>("RichiediDemoViewNew");
    tipo<ColorPickerPopUp>("ColorPickerPopUp");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/properties/ColorPickerGriglia.qml")), URI, 1, 0, "ColorPickerGriglia");
    // The action-bar icons of these screens, by the density read at start-up.
    qmlRegisterSingletonType(URI, 1, 0, "IconeAzioni", [](QQmlEngine *, QJSEngine *js) {
        QJSValue icone = js->newObject();
        icone.setProperty(QStringLiteral("indietro"),
                          QStringLiteral("qrc:/") + Icone::getPercorsoIcona(QStringLiteral("indietro"), Icone::ICONA_ACTIONBAR));
        return icone;
    });
}
