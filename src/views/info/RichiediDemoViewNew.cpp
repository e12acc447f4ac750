// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/info/RichiediDemoViewNew.h"

#include "ImpostazioniBuild.h"
#include "common/Log.h"
#include "eccezioni/GestoreEccezioni.h"
#include "email/GestoreEmail.h"
#include "email/SoggettoEmail.h"
#include "views/common/PopUpOk.h"
#include "views/info/OrvanInfoView.h"

#include <QMetaObject>

ConfigurazioneDemo ConfigurazioneDemo::predefinita()
{
    ConfigurazioneDemo c;
    c.server = QString::fromUtf8(ImpostazioniBuild::SMTP_SERVER);
    c.porta = ImpostazioniBuild::SMTP_PORTA;
    c.ssl = ImpostazioniBuild::SMTP_SSL;
    c.mittente = QString::fromUtf8(ImpostazioniBuild::SMTP_MITTENTE);
    c.utente = QString::fromUtf8(ImpostazioniBuild::SMTP_UTENTE);
    c.password = QString::fromUtf8(ImpostazioniBuild::SMTP_PASSWORD);
    c.destinatario = QString::fromUtf8(ImpostazioniBuild::MAIL_PRODUTTORE);
    return c;
}

RichiediDemoViewNew::RichiediDemoViewNew(QObject *parent)
    : Schermata(parent), m_configurazione(ConfigurazioneDemo::predefinita())
{
    setTitolo(OrvanInfoView::TITOLO);
}

void RichiediDemoViewNew::setNome(const QString &nome)
{
    if (nome == m_nome)
        return;
    m_nome = nome;
    emit campiCambiati();
}

void RichiediDemoViewNew::setTelefono(const QString &telefono)
{
    if (telefono == m_telefono)
        return;
    m_telefono = telefono;
    emit campiCambiati();
}

void RichiediDemoViewNew::setMail(const QString &mail)
{
    if (mail == m_mail)
        return;
    m_mail = mail;
    emit campiCambiati();
}

void RichiediDemoViewNew::setAbilitato(bool abilitato)
{
    if (abilitato == m_abilitato)
        return;
    m_abilitato = abilitato;
    emit abilitatoCambiato();
}

QString RichiediDemoViewNew::corpo(const QString &nome, const QString &telefono, const QString &mail)
{
    return INTESTAZIONE + QLatin1Char('\n') + nome + QLatin1Char('\n') + telefono + QLatin1Char('\n') + mail;
}

void RichiediDemoViewNew::invia()
{
    // Taken as typed: a name of blanks counts as filled in.
    const QString nome = m_nome;
    const QString telefono = m_telefono;
    const QString mail = m_mail;
    if (nome.isEmpty()) {
        PopUpOk::show(INSERISCI_NOME);
        return;
    }
    if (telefono.isEmpty() && mail.isEmpty()) {
        PopUpOk::show(INSERISCI_RECAPITO);
        return;
    }
    setAbilitato(false);
    const ConfigurazioneDemo &c = m_configurazione;
    try {
        GestoreEmail gestore;
        gestore.setListener(this);
        gestore.setServer(c.server);
        gestore.setMittente(NOME_MITTENTE, c.mittente);
        gestore.setPassword(c.password);
        gestore.setPorta(c.porta);
        gestore.setSSL(c.ssl);
        gestore.setUtente(c.utente);
        // The user's texts go only into the body; the headers carry our own
        // texts, which the sender encodes.
        const QList<SoggettoEmail> destinatari{SoggettoEmail(OrvanInfoView::TITOLO, c.destinatario)};
        gestore.inviaEmail(destinatari, OGGETTO, corpo(nome, telefono, mail));
    } catch (const std::exception &e) {
        errore(GestoreEccezioni::perUtente(e, logEmail));
    }
}

bool RichiediDemoViewNew::isMostrata() const
{
    return isInCima();
}

void RichiediDemoViewNew::completato()
{
    setAbilitato(true);
    if (!isMostrata())
        return;
    PopUpOk::show(INVIATA);
    // Navigation from inside a report waits for the event loop; by then the
    // user may have left, and a pop would close another screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isMostrata())
                chiudiSchermata();
        },
        Qt::QueuedConnection);
}

void RichiediDemoViewNew::errore(const EccezioneUtente &errore)
{
    setAbilitato(true);
    if (!isMostrata())
        return;
    PopUpOk::show(ERRORE_INVIO + m_configurazione.destinatario + QStringLiteral("\n(") + errore.getMessage()
                  + QLatin1Char(')'));
}

void RichiediDemoViewNew::popupOk(const QString &testo)
{
    if (isMostrata())
        PopUpOk::show(testo);
}

void RichiediDemoViewNew::richiedi(const QString &, Risposta risposta)
{
    if (risposta)
        risposta(false);
}
