// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Orvan.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Transizioni.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/Colors.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "skins/RegistroSkin.h"
#include "views/RegistroSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/Schermata.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// The lower layers name transitions by these numbers.
static_assert(Transizioni::PREDEFINITA == Navigatore::Predefinita && Transizioni::NESSUNA == Navigatore::Nessuna
              && Transizioni::SLIDE_PUSH == Navigatore::SlidePush && Transizioni::SLIDE_POP == Navigatore::SlidePop
              && Transizioni::DISSOLVENZA == Navigatore::Dissolvenza);

namespace {
std::function<void()> &uscita()
{
    static std::function<void()> f;
    return f;
}
} // namespace

Orvan::Orvan(QObject *parent) : QObject(parent)
{
    registraSchermate(m_navigatore);
}

void Orvan::inizializza()
{
    OperazioniPianificateOrvan::getInstance();
    OperazioniPianificateOrvan::collegaLivelli();
    // Start-up goes on whatever the hook throws.
    GestoreEccezioni::proteggi([] { OperazioniPianificate::getInstance().avvioApplicazione(); });
    Properties::checkProperties();
    m_navigatore.setDefaultPushTransition(pushSlide);
    m_navigatore.setDefaultPopTransition(popSlide);
}

void Orvan::suDisplay(int larghezza, int altezza)
{
    if (!m_qualitaBassa) {
        m_qualitaBassa = true;
        emit qualitaCambiata();
    }
    Properties::aggiornaRisoluzione(QSize(larghezza, altezza));
    Scale::checkBigButtonSize();
}

void Orvan::avvia()
{
    m_navigatore.pushView(PRIMA_SCHERMATA, QVariant(), Navigatore::Nessuna);
}

void Orvan::esci()
{
    if (uscita())
        uscita()();
    else
        QCoreApplication::quit();
}

void Orvan::setUscita(std::function<void()> f)
{
    uscita() = std::move(f);
}

void Orvan::registraQml()
{
    qmlRegisterSingletonInstance("Orvan", 1, 0, "App", this);
    qmlRegisterSingletonInstance("Orvan", 1, 0, "PopUpOk", &PopUpOk::getInstance());
    qmlRegisterSingletonInstance("Orvan", 1, 0, "Colors", &Colors::getInstance());
    // QtQuick has a Scale type of its own, which would hide ours in QML.
    qmlRegisterSingletonInstance("Orvan", 1, 0, "Misure", &Scale::getInstance());
    qmlRegisterUncreatableType<Navigatore>("Orvan", 1, 0, "Navigatore", QStringLiteral("Dal C++"));
    qmlRegisterUncreatableType<Schermata>("Orvan", 1, 0, "Schermata", QStringLiteral("Dal C++"));
    registraTipiSchermate();
    registraTipiInterfaccia();
}

QQuickWindow *Orvan::caricaFinestra(QQmlApplicationEngine &engine)
{
    registraQml();
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}
