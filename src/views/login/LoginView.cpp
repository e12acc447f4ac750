// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/login/LoginView.h"
#include "views/common/NomiSchermate.h"

#include "ImpostazioniBuild.h"
#include "common/Definizioni.h"
#include "common/DefinizioniCommon.h"
#include "common/Log.h"
#include "common/OperazioniPianificate.h"
#include "common/Preferenze.h"
#include "control/Temi.h"
#include "database/Resolver.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/Properties.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/PopUpOk.h"


LoginView::LoginView(QObject *parent) : Schermata(parent) {}

LoginView::~LoginView() = default;

void LoginView::inizializza()
{
    // The second run of the start-up hook installs the fresh resolver this
    // screen opens; its errors reach the navigator, which shows them.
    OperazioniPianificate::getInstance().avvioApplicazione();
    Temi::caricaTema();
    GestoreStatistiche::registra(Stats::APERTURA_PROGRAMMA);
    leggiDatabase();
}

// What the files and preferences say now: read when the screen is made and
// again when the recovery screen over it is closed, which may have deleted
// or restored the database or the preferences.
void LoginView::leggiDatabase()
{
    m_firstRun = !ResolverGenerico::getInstance().isDataBaseEsistente();
    m_cifrato = Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false);
    const bool conPassword = m_cifrato || m_passwordChiesta;
    if (m_firstRun)
        m_testoBenvenuto = benvenuto + QLatin1Char(' ') + consiglio;
    else if (conPassword)
        m_testoBenvenuto = bentornato + INSERISCI_PASSWORD;
    else
        m_testoBenvenuto = bentornato + QLatin1Char(' ') + consiglio;
    // Without a password of the user's the field goes, so the default one is used.
    m_passwordVisibile = !m_firstRun && conPassword;
    m_ripristinoVisibile = !m_firstRun;
    emit statoCambiato();
}

void LoginView::creazioneCompletata()
{
    if (Properties::isIos())
        emit richiestoSchermoIntero();
}

void LoginView::attivazione()
{
    Properties::checkProperties();
    GestoreEccezioni::proteggi([this] { leggiDatabase(); });
}

void LoginView::mostrata(int larghezza, int altezza)
{
    if (m_mostrata || larghezza <= 0 || altezza <= 0)
        return;
    m_mostrata = true;
    GestoreEccezioni::proteggi([&] { Properties::aggiornaRisoluzione(QSize(larghezza, altezza)); });
}

void LoginView::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordCambiata();
}

void LoginView::login()
{
    // One open at a time: a second press cannot open twice or start a second seed.
    if (m_inApertura)
        return;
    m_occupato = true;
    emit statoCambiato();

    // Only what the shown field holds counts; a removed field means the default password.
    const QString testo = m_passwordVisibile ? m_password : QString();
    if (!testo.isEmpty() && testo == QString::fromLatin1(ImpostazioniBuild::CODICE_DIAGNOSTICA)) {
        m_occupato = false;
        emit statoCambiato();
        // Back on this screen the user types the password into an empty field.
        setPassword(QString());
        apriSchermata(NomiSchermate::TEST);
        return;
    }
    if (!testo.isEmpty() && !ResolverGenerico::isPasswordValida(testo)) {
        m_occupato = false;
        emit statoCambiato();
        PopUpOk::show(PASSWORD_NON_CORRETTA);
        return;
    }

    m_inApertura = true;
    emit statoCambiato();
    try {
        ResolverGenerico::getInstance().setListener(this);
        Resolver::inizializza(testo);
    } catch (const std::exception &e) {
        const EccezioneUtente errore = GestoreEccezioni::perUtente(e, logDatabase);
        fineApertura();
        if (errore.getMessage() == ResolverGenerico::PASSWORD_ERRATA && !m_passwordVisibile)
            chiediPassword();
        PopUpOk::show(errore.getMessage());
    }
}

void LoginView::apriRipristino()
{
    if (m_inApertura)
        return;
    apriSchermata(NomiSchermate::RIPRISTINO);
}

void LoginView::fineApertura()
{
    // A failed open leaves no progress text behind: the box says what went wrong.
    m_stato.clear();
    m_inApertura = false;
    m_occupato = false;
    emit statoCambiato();
}

void LoginView::chiediPassword()
{
    // The file is keyed with a password the preferences no longer remember
    // (cleared, or a restored copy): the user must be able to type it.
    m_passwordChiesta = true;
    leggiDatabase();
}

// ---- Listener of the resolver

void LoginView::completato()
{
    // The buttons stay disabled: this screen is about to go. The navigation
    // waits for the event loop, out of the reporting call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool accettato =
                Preferenze::getPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, Definizioni::EULA2_ACCETTATO_DEFAULT);
            sostituisciSchermata(accettato ? NomiSchermate::HOME : NomiSchermate::EULA);
        },
        Qt::QueuedConnection);
}

void LoginView::errore(const EccezioneUtente &errore)
{
    fineApertura();
    PopUpOk::show(errore.getMessage());
}

void LoginView::percentuale(quint32) {}

void LoginView::info(const QString &testo)
{
    m_stato = testo;
    emit statoCambiato();
}

void LoginView::popupOk(const QString &testo)
{
    // Over the window: this screen may be replaced before the box is closed.
    PopUpOk::show(testo);
}

void LoginView::richiedi(const QString &, Risposta risposta)
{
    if (risposta)
        risposta(false);
}

void LoginView::setDati(const QVariant &) {}
