// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/RegistroSchermate.h"

#include "Navigatore.h"
#include "views/RegistroSchermateInfo.h"
#include "views/login/AvvioView.h"

#include <QQmlEngine>

namespace {
template<typename T>
void aggiungi(Navigatore &n, const char *nome, const char *qml)
{
    n.registra(QString::fromLatin1(nome), [] { return std::make_unique<T>(); }, QUrl(QString::fromLatin1(qml)));
}
} // namespace

void registraSchermate(Navigatore &n)
{
    aggiungi<AvvioView>(n, "AvvioView", "qrc:/views/login/AvvioView.qml");
    registraSchermateTemiInfo(n);
}

void registraTipiSchermate()
{
    qmlRegisterUncreatableType<AvvioView>("Orvan", 1, 0, "AvvioView", QStringLiteral("Dal C++"));
    registraTipiSchermateTemiInfo();
}
