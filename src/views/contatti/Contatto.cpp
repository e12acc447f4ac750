// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/contatti/Contatto.h"

#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/HelperMail.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "control/FunzioniNative.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Comune.h"
#include "objects/Soggetto.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/ComuneSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"

#include <QRegularExpression>

namespace {
// Class-wide, so it outlives the screen while the municipality list is shown.
struct SceltaComune
{
    QString campo = Contatto::COMUNE;
};

QString &comuneDaSelezionare()
{
    return Singleton<SceltaComune>::get().campo;
}

QString citta(const std::shared_ptr<Comune> &comune)
{
    return comune ? comune->getCitta() : QString();
}
} // namespace

Contatto::Contatto(QObject *parent) : ModificaView(parent) {}

QString Contatto::getComuneDaSelezionare()
{
    return comuneDaSelezionare();
}

void Contatto::setComuneDaSelezionare(const QString &campo)
{
    comuneDaSelezionare() = campo;
}

void Contatto::apri()
{
    auto &selettore = ContattoSelector::getInstance();
    if (selettore.isSeleziona())
        setTransition(Transizione::Dissolvenza);
    // A new contact opens ready for typing; an edit in progress survives
    // the screen being made again after a municipality pick.
    apriRecord(m_soggetto, selettore, ELIMINA);
    prendiComune();
    m_ruoli = Soggetto::getRuoliSoggetti();
    setTitolo(m_soggetto->getCognome() + QLatin1Char(' ') + m_soggetto->getNome());
    setEliminaVisibile(Preferenze::getPreferenzaBoolean(Definizioni::SOLO_MOBILE, Definizioni::SOLO_MOBILE_DEFAULT)
                       && !ContattoSelector::isApertoDaPratica());
}

void Contatto::prendiComune()
{
    auto &comuni = ComuneSelector::getInstance();
    if (!comuni.isSeleziona())
        return;
    if (const auto comune = comuni.getComune()) {
        if (comuneDaSelezionare() == COMUNE)
            m_soggetto->setComune(comune.get());
        else
            m_soggetto->setLuogoNascita(comune.get());
    }
    comuni.setSeleziona(false);
}

QDateTime Contatto::getDataSelezionata() const
{
    if (m_soggetto && HelperDate::isInitialized(m_soggetto->getDataNascita()))
        return m_soggetto->getDataNascita();
    return {};
}

void Contatto::abilitaCampi()
{
    m_ruoloModificabile = !m_soggetto->isCoinvoltoPratiche();
    m_soggetto->setApertoGUI(true);
    aggiornaInModifica();
}

void Contatto::riempiCampi()
{
    GestoreEccezioni::proteggiGui([this] {
        if (!m_soggetto)
            return;
        const Soggetto &s = *m_soggetto;
        m_cognome = s.getCognome();
        m_nome = s.getNome();
        m_ruolo = s.getRuoloSoggetto().isEmpty() ? m_ruoli.value(0) : s.getRuoloSoggetto();
        m_telefono = s.getTelefono();
        m_cellulare = s.getCellulare();
        m_mail = s.getEmail();
        m_fax = s.getFax();
        m_pec = s.getPec();
        m_indirizzo = s.getIndirizzo();
        m_testoComune = citta(s.getComune());
        m_codiceFiscale = s.getCodiceFiscale();
        m_partitaIva = s.getPartitaIva();
        if (HelperDate::isInitialized(s.getDataNascita()))
            m_testoData = HelperDate::dateToString(s.getDataNascita());
        m_testoLuogo = citta(s.getLuogoNascita());
        m_femminile = s.getGenere() == Soggetto::GENERE_FEMMINILE;
        emit campiCambiati();
    }, this);
}

void Contatto::salvaCampi()
{
    if (!m_soggetto)
        return;
    Soggetto &s = *m_soggetto;
    s.setCognome(m_cognome);
    s.setNome(m_nome);
    s.setRuoloSoggetto(m_ruolo);
    s.setTelefono(m_telefono);
    s.setCellulare(m_cellulare);
    s.setEmail(m_mail);
    s.setFax(m_fax);
    s.setPec(m_pec);
    s.setIndirizzo(m_indirizzo);
    s.setCodiceFiscale(m_codiceFiscale);
    s.setPartitaIva(m_partitaIva);
    s.setGenere(m_femminile ? Soggetto::GENERE_FEMMINILE : Soggetto::GENERE_MASCHILE);
}

void Contatto::scegliRuolo(int indice)
{
    if (indice < 0 || indice >= m_ruoli.size() || !isRuoloModificabile())
        return;
    m_ruolo = m_ruoli.at(indice);
    emit campiCambiati();
}

void Contatto::btnSelezionaComune(bool residenza)
{
    if (!isInModifica())
        return;
    setComuneDaSelezionare(residenza ? COMUNE : LUOGO_NASCITA);
    ComuneSelector::getInstance().setSeleziona(true);
    // Everything typed so far waits in the record to open while the list is shown.
    salvaCampi();
    apriSchermata(NomiSchermate::COMUNI);
}

void Contatto::impostaDataNascita(const QDateTime &data)
{
    if (!m_soggetto || !data.isValid())
        return;
    m_soggetto->setDataNascita(data);
    m_testoData = HelperDate::dateToString(data);
    emit campiCambiati();
}

QString Contatto::numeroComponibile(const QString &numero)
{
    static const QRegularExpression altro(QStringLiteral("[^0-9+*#() .-]"));
    return QString(numero).remove(altro);
}

bool Contatto::isMailConsegnabile(const QString &indirizzo)
{
    try {
        HelperMail::controllaIndirizzoMail(indirizzo);
    } catch (const std::exception &) {
        return false;
    }
    return !indirizzo.contains(QLatin1Char('?')) && !indirizzo.contains(QLatin1Char('#'))
           && !indirizzo.contains(QLatin1Char('&'));
}

void Contatto::chiama(const QString &numero)
{
    GestoreStatistiche::registra(Stats::CHIAMA_CONTATTO);
    FunzioniNative::telefona(numeroComponibile(numero));
}

void Contatto::chiamaTelefono()
{
    salvaCampi();
    chiama(m_telefono);
}

void Contatto::chiamaCellulare()
{
    salvaCampi();
    chiama(m_cellulare);
}

void Contatto::smsCellulare()
{
    salvaCampi();
    GestoreStatistiche::registra(Stats::SMS_CONTATTO);
    FunzioniNative::sms(numeroComponibile(m_cellulare));
}

void Contatto::scriviMail()
{
    salvaCampi();
    GestoreStatistiche::registra(Stats::MAIL_CONTATTO);
    if (isMailConsegnabile(m_mail))
        FunzioniNative::email(m_mail);
}
