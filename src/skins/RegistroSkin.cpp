// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/RegistroSkin.h"

#include "skins/HelperButtons.h"
#include "skins/IconItemRendererOrvan.h"
#include "skins/MultilineLabelItemRenderer.h"
#include "skins/OrvanMultiBitmap.h"
#include "skins/StatoActionBar.h"
#include "skins/StatoSkinBottone.h"
#include "skins/StatoSkinContenitore.h"
#include "skins/StatoSkinTesto.h"
#include "skins/ToggleSwitchGenere.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutData.h"
#include "views/common/CalloutModal.h"
#include "views/common/GroupListaVuota.h"
#include "views/common/ModificaView.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/TextInputCapitalOrvan.h"

#include <QQmlEngine>

namespace {
constexpr const char *URI = "Orvan";

void file(const char *cartella, const char *nome)
{
    qmlRegisterType(QUrl(QStringLiteral("qrc:/%1/%2.qml").arg(QLatin1String(cartella), QLatin1String(nome))), URI, 1,
                    0, nome);
}
} // namespace

void registraTipiInterfaccia()
{
    qmlRegisterSingletonInstance(URI, 1, 0, "CalloutControl", &CalloutControl::getInstance());
    qmlRegisterSingletonInstance(URI, 1, 0, "CodaPopUpSiNo", &CodaPopUpSiNo::getInstance());
    qmlRegisterSingletonInstance(URI, 1, 0, "HelperButtons", &HelperButtons::getInstance());
    qmlRegisterType<CalloutModal>(URI, 1, 0, "CalloutModal");
    qmlRegisterUncreatableType<ModificaView>(URI, 1, 0, "ModificaView", QStringLiteral("Dal C++"));
    qmlRegisterType<CalloutData>(URI, 1, 0, "CalloutData");
    qmlRegisterType<OrvanMultiBitmap>(URI, 1, 0, "OrvanMultiBitmap");
    qmlRegisterType<StatoSkinBottone>(URI, 1, 0, "StatoSkinBottone");
    qmlRegisterType<StatoSkinTesto>(URI, 1, 0, "StatoSkinTesto");
    qmlRegisterType<StatoSkinContenitore>(URI, 1, 0, "StatoSkinContenitore");
    qmlRegisterType<StatoActionBar>(URI, 1, 0, "StatoActionBar");
    qmlRegisterType<ToggleSwitchGenere>(URI, 1, 0, "ToggleSwitchGenereLogica");
    qmlRegisterType<GroupListaVuota>(URI, 1, 0, "GroupListaVuotaLogica");
    qmlRegisterType<TextInputCapitalOrvan>(URI, 1, 0, "TextInputCapitalOrvanLogica");
    qmlRegisterType<IconItemRendererOrvan>(URI, 1, 0, "IconItemRendererOrvanLogica");
    qmlRegisterType<MultilineLabelItemRenderer>(URI, 1, 0, "MultilineLabelItemRendererLogica");

    for (const char *nome : {"ButtonRoundSkin", "ButtonFillSkin", "ButtonFillLittleSkin", "ButtonSkinOrvan",
                             "ButtonSkinFlatOrvan", "ButtonSkinThinOrvan", "ButtonBarButtonSkinOrvan",
                             "ButtonBarSkinOrvan", "ActionBarSkinOrvan", "TextInputSkinOrvan", "TextAreaSkinOrvan",
                             "TextAreaSkinLightOrvan", "TextAreaBlackSkinOrvan", "PopUpSkin", "ListSkinOrvan",
                             "MeseSkin", "ToggleSwitchGenere", "IconItemRendererOrvan", "MultilineLabelItemRenderer",
                             "IconaMenu"})
        file("skins", nome);
    for (const char *nome : {"PannelloCallout", "PannelloData", "GroupListaVuota", "TextInputCapitalOrvan", "ModificaViewBase"})
        file("views/common", nome);
}
