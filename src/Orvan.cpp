// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Orvan.h"

#include "OperazioniPianificateOrvan.h"
#include "RegistroSchermate.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/Properties.h"
#include "properties/Scale.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {
std::function<void()> &uscita()
{
    static std::function<void()> f;
    return f;
}

Orvan *&corrente()
{
    static Orvan *o = nullptr;
    return o;
}
} // namespace

Orvan::Orvan(QObject *parent) : QObject(parent)
{
    corrente() = this;
    registraSchermate(m_navigatore);
}

Orvan::~Orvan()
{
    if (corrente() == this)
        corrente() = nullptr;
}

Orvan *AppQml::create(QQmlEngine *, QJSEngine *)
{
    Orvan *app = corrente();
    if (app)
        QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
    return app;
}

void Orvan::preparaMotore(QQmlEngine &engine)
{
    engine.addImportPath(ModuloQml::PERCORSO_IMPORT);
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
    m_navigatore.pushView(PRIMA_SCHERMATA, QVariant(), Transizione::Nessuna);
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

QQuickWindow *Orvan::caricaFinestra(QQmlApplicationEngine &engine)
{
    preparaMotore(engine);
    engine.load(ModuloQml::url(QStringLiteral("qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}
