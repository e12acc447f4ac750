// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/RegistroSchermate.h"

#include "Navigatore.h"
#include "diagnostics/TestView.h"
#include "views/EulaView.h"
#include "views/OrvanHomeView.h"
#include "views/database/AggiornamentoView.h"
#include "views/database/RipristinoView.h"
#include "views/impostazioni/ImpostazioniView.h"
#include "views/login/LoginView.h"
#include "views/strumenti/StrumentiView.h"
#include "views/RegistroSchermateInfo.h"

#include <QQmlEngine>

namespace {
template<typename T>
void aggiungi(Navigatore &n, const char *nome, const char *qml)
{
    n.registra(QString::fromLatin1(nome), [] { return std::make_unique<T>(); }, QUrl(QString::fromLatin1(qml)));
}

template<typename T>
void tipo(const char *nome)
{
    qmlRegisterUncreatableType<T>("Orvan", 1, 0, nome, QStringLiteral("Dal C++"));
}
} // namespace

void registraSchermate(Navigatore &n)
{
    aggiungi<LoginView>(n, "LoginView", "qrc:/views/login/LoginView.qml");
    aggiungi<EulaView>(n, "EulaView", "qrc:/views/EulaView.qml");
    aggiungi<OrvanHomeView>(n, "OrvanHomeView", "qrc:/views/OrvanHomeView.qml");
    aggiungi<StrumentiView>(n, "StrumentiView", "qrc:/views/strumenti/StrumentiView.qml");
    aggiungi<ImpostazioniView>(n, "ImpostazioniView", "qrc:/views/impostazioni/ImpostazioniView.qml");
    aggiungi<RipristinoView>(n, "RipristinoView", "qrc:/views/database/RipristinoView.qml");
    aggiungi<AggiornamentoView>(n, "AggiornamentoView", "qrc:/views/database/AggiornamentoView.qml");
    aggiungi<TestView>(n, "TestView", "qrc:/diagnostics/TestView.qml");
    registraSchermateTemiInfo(n);
}

void registraTipiSchermate()
{
    tipo<LoginView>("LoginView");
    tipo<EulaView>("EulaView");
    tipo<OrvanHomeView>("OrvanHomeView");
    tipo<StrumentiView>("StrumentiView");
    tipo<ImpostazioniView>("ImpostazioniView");
    tipo<RipristinoView>("RipristinoView");
    tipo<AggiornamentoView>("AggiornamentoView");
    tipo<TestView>("TestView");
    registraTipiSchermateTemiInfo();
}
