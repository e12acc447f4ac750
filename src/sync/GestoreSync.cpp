// SPDX-License-Identifier: LicenseRef-Proprietary
#include "sync/GestoreSync.h"

#include "M.h"
#include "coerenza/ControlloCoerenza.h"
#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/HelperURL.h"
#include "common/HelperXML.h"
#include "common/Log.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/ResolverGenerico.h"
#include "database/Transazione.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"
#include "sync/TestiSync.h"

#include <QSet>

#include <algorithm>

namespace {
QString numero(qsizetype n)
{
    return QString::number(n);
}

// Saves a record received; a case file refused for a number the app holds
// under another id is named, so the user can renumber one of the two.
void salvaRicevuto(DBObject &o)
{
    try {
        o.salva();
    } catch (const EccezioneUtente &) {
        auto *pratica = dynamic_cast<Pratica *>(&o);
        if (!pratica || pratica->isSalvato() || !pratica->isNumeroOccupato())
            throw;
        const QString numero = pratica->getClassePratica().isEmpty()
                                   ? pratica->getNumeroSerieAnno()
                                   : M::m(TestiSync::PRATICA_DEL_RAMO).arg(pratica->getNumeroSerieAnno(), pratica->getClassePratica());
        throw EccezioneUtente(M::m(TestiSync::PRATICA_DOPPIA).arg(numero));
    }
}

// The ids among those given that the table already holds: one query per
// few hundred ids, instead of a record read for every record received.
QSet<QString> idPresenti(const QString &tabella, const QList<MessaggiSync::RecordRicevuto> &elementi)
{
    constexpr qsizetype BLOCCO = 500;
    QSet<QString> presenti;
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    for (qsizetype inizio = 0; inizio < elementi.size(); inizio += BLOCCO) {
        QVariantList ids;
        QString segni;
        for (qsizetype i = inizio; i < qMin(elementi.size(), inizio + BLOCCO); ++i) {
            ids << elementi.at(i).id;
            segni += segni.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        }
        const QString sql =
            QStringLiteral("SELECT id FROM ") + tabella + QStringLiteral(" WHERE id IN (") + segni + QLatin1Char(')');
        for (const QString &id : resolver.getValoriCampoQuery(sql, ids))
            presenti.insert(id);
    }
    return presenti;
}

const QStringList &radiciRecord()
{
    static const QStringList r = [] {
        QStringList l;
        for (const auto &t : GestoreSync::getTipologie())
            l << t.radice;
        return l;
    }();
    return r;
}
} // namespace

const QList<GestoreSync::Tipologia> &GestoreSync::getTipologie()
{
    static const QList<Tipologia> tipologie{
        {Comune::XML_ROOT, Definizioni::COMUNE},
        {Appuntamento::XML_ROOT, Definizioni::APPUNTAMENTO},
        {Soggetto::XML_ROOT, Definizioni::SOGGETTO},
        {Pratica::XML_ROOT, Definizioni::PRATICA},
        {SoggettoPratica::XML_ROOT, Definizioni::SOGGETTOPRATICA},
        {Fase::XML_ROOT, Definizioni::FASE},
    };
    return tipologie;
}

GestoreSync::GestoreSync(QObject *parent) : QObject(parent) {}

GestoreSync::~GestoreSync()
{
    // An exchange still under way is cancelled; it reports nothing more.
    for (HelperURL *h : findChildren<HelperURL *>(QString(), Qt::FindDirectChildrenOnly)) {
        h->disconnect(this);
        h->setListener(nullptr);
    }
}

// ---- Start

void GestoreSync::iniziaSync(const QString &password)
{
    if (m_stato != Stato::Creato) {
        qCWarning(logSync) << "GestoreSync: una sincronizzazione serve una sola esecuzione";
        return;
    }
    m_stato = Stato::InCorso;
    try {
        m_oggettiDaInviare.clear();
        m_listaTsTarget.clear();
        const qint64 ultima = DBObject::millisecondi(
            Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, Definizioni::ULTIMA_SINCRONIZZAZIONE_DEFAULT));
        QDomDocument messaggio = MessaggiSync::passo1(m_simulazione, password, Orologio::adesso(), ultima);
        QDomElement radice = messaggio.documentElement();

        if (ultima > 0)
            m_listener->info(M::m(TestiSync::ULTIMA_SYNC) + HelperDate::getDMYHM(QDateTime::fromMSecsSinceEpoch(ultima)));
        else
            m_listener->info(M::m(TestiSync::NESSUNA_SYNC));

        ListaModifiche modifiche = leggiModifiche();
        m_supportate.controllaModifiche(modifiche);
        for (const auto &m : modifiche) {
            if (m_verbose) {
                const qint64 ts = DBObject::millisecondi(m->getTs());
                m_listener->info(M::m(TestiSync::TABELLA) + m->getTabella()
                                 + (ts == 0 ? M::m(TestiSync::MAI_MODIFICATA)
                                            : M::m(TestiSync::MODIFICATA_IL)
                                                  + HelperDate::getDMYHMnumerico(QDateTime::fromMSecsSinceEpoch(ts))));
            }
            radice.appendChild(m->toXML(messaggio));
        }
        invia(messaggio);
    } catch (const std::exception &e) {
        terminaConErrore(e);
    }
}

ListaModifiche GestoreSync::leggiModifiche() const
{
    ListaModifiche lista;
    for (const auto &o : ResolverGenerico::getInstance().getListaCompletaSync(DefinizioniCommon::MODIFICA))
        if (auto m = std::dynamic_pointer_cast<Modifica>(o))
            lista.append(m);
    return lista;
}

// ---- Replies

void GestoreSync::setDati(const QVariant &dati)
{
    if (m_stato == Stato::Terminato)
        return;
    if (dati.typeId() != QMetaType::QString) {
        const QDomDocument documento = dati.value<QDomDocument>();
        elabora([&] { return MessaggiSync::leggiRisposta(documento.documentElement(), radiciRecord()); });
        return;
    }
    // The reply comes as text and is read in one pass that builds only what
    // the run reads, with the refusals and failure text of a parsed reply.
    QString messaggio;
    const auto documento = HelperXML::leggiSicuroFiltrato(dati.toString(), &messaggio, [](QStringView nome) {
        return MessaggiSync::isFiglioLetto(nome, radiciRecord());
    });
    if (!documento) {
        errore(EccezioneUtente(M::m(M::HELPERURL_ERRORE_PARSE_XML) + QStringLiteral(": ") + messaggio + QLatin1Char(')')));
        return;
    }
    elabora([&] { return MessaggiSync::leggiRisposta(documento, radiciRecord()); });
}

void GestoreSync::elabora(const std::function<MessaggiSync::Risposta()> &leggi)
{
    if (m_stato == Stato::Terminato)
        return;
    m_stato = Stato::InCorso;
    try {
        // Junk in any time of the reply refuses it whole, before anything is done.
        const MessaggiSync::Risposta risposta = leggi();
        const MessaggiSync::Tipo tipo = risposta.tipo;
        if (tipo == MessaggiSync::Tipo::NonSupportata) {
            terminaConErrore(EccezioneUtente(M::m(TestiSync::RISPOSTA_NON_SUPPORTATA)));
            return;
        }
        switch (tipo) {
        case MessaggiSync::Tipo::Passo1:
            elaboraPasso1(risposta);
            break;
        case MessaggiSync::Tipo::Passo2:
            elaboraPasso2(risposta);
            break;
        case MessaggiSync::Tipo::Passo3:
            elaboraPasso3(risposta);
            break;
        case MessaggiSync::Tipo::Finale:
            elaboraMessaggio(risposta);
            break;
        case MessaggiSync::Tipo::NonSupportata:
            break;
        }
    } catch (const std::exception &e) {
        terminaConErrore(e);
    } catch (...) {
        terminaConErrore(EccezioneUtente(M::m(TestiSync::RISPOSTA_NON_SUPPORTATA)));
    }
}

void GestoreSync::elaboraPasso1(const MessaggiSync::Risposta &risposta)
{
    m_sessione = risposta.sessione;
    eseguiEliminazioni(risposta);
    raccogliRichieste(risposta);

    // The batch takes records off the end of the pending list; its thousands
    // of records are written straight to text.
    ScrittoreXML messaggio;
    MessaggiSync::apriBatch(messaggio, m_sessione, m_oggettiDaInviare.size() > OGGETTIMAX);
    int presi = 0;
    while (!m_oggettiDaInviare.isEmpty() && presi < OGGETTIMAX) {
        const std::shared_ptr<DBObject> o = m_oggettiDaInviare.takeLast();
        if (o)
            o->scriviXML(messaggio);
        ++presi;
    }
    messaggio.chiudi();
    m_listener->info(M::m(TestiSync::INVIATI) + numero(presi) + M::m(TestiSync::OGGETTI));
    if (!m_oggettiDaInviare.isEmpty())
        m_listener->info(M::m(TestiSync::NE_MANCANO) + numero(m_oggettiDaInviare.size()));
    invia(messaggio.testo());
}

void GestoreSync::eseguiEliminazioni(const MessaggiSync::Risposta &risposta)
{
    const QList<Eliminazione> &eliminazioni = risposta.eliminazioni;
    if (!eliminazioni.isEmpty())
        m_listener->info(M::m(TestiSync::ELIMINAZIONI) + numero(eliminazioni.size()));
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    for (const Eliminazione &e : eliminazioni) {
        if (e.getTabella().isEmpty())
            continue;
        try {
            // The peer's name only selects one of our own tables.
            const int tipo = Definizioni::getTipo(e.getTabella());
            const std::shared_ptr<DBObject> o = resolver.getOggetto(e.getId(), tipo);
            if (!o) {
                m_listener->info(M::m(TestiSync::ID) + e.getId() + M::m(TestiSync::NON_TROVATO_IN) + e.getTabella());
                continue;
            }
            if (!m_simulazione)
                o->elimina();
        } catch (const std::exception &errore) {
            qCDebug(logSync).noquote() << QStringLiteral("Eliminazione non eseguita: ") + EccezioneUtente::da(errore).getMessage();
            throw EccezioneUtente(M::m(TestiSync::ERRORE_ELIMINAZIONE) + e.getTabella());
        }
    }
}

void GestoreSync::raccogliRichieste(const MessaggiSync::Risposta &risposta)
{
    const QList<MessaggiSync::Richiesta> &richieste = risposta.richieste;
    if (!richieste.isEmpty()) {
        if (m_verbose) {
            QStringList nomi;
            for (const auto &r : richieste)
                nomi << r.tabella;
            m_listener->info(M::m(TestiSync::TABELLE_RICHIESTE) + nomi.join(QStringLiteral(", ")));
        } else {
            m_listener->info(M::m(TestiSync::TABELLE_RICHIESTE_SERVER) + numero(richieste.size()));
        }
    }
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    for (const auto &r : richieste) {
        auto target = std::make_shared<Modifica>();
        target->setTabella(r.tabella);
        target->setTs(r.tst);
        m_listaTsTarget.append(target);

        int tipo = DefinizioniCommon::UNDEFINED;
        try {
            tipo = Definizioni::getTipo(r.tabella);
        } catch (const EccezioneUtente &) {
            continue; // a table we do not know has nothing to send
        }
        const ListaOggetti lista = resolver.getListaModificatiDopo(tipo, r.ts);
        if (!lista.isEmpty())
            m_listener->info(M::m(TestiSync::INVIO) + numero(lista.size()) + M::m(TestiSync::ELEMENTI_DALLA_TABELLA)
                             + r.tabella);
        m_oggettiDaInviare.append(lista);
    }
}

void GestoreSync::elaboraPasso2(const MessaggiSync::Risposta &risposta)
{
    for (const Tipologia &t : getTipologie())
        elaboraDatiPasso2(risposta, t);
    if (risposta.incompleto) {
        m_listener->info(M::m(TestiSync::CONTINUAZIONE));
        invia(MessaggiSync::continuazione(m_sessione));
        return;
    }
    applicaTimestampTarget();
    const auto mancanti = ControlloCoerenza::getOggettiMancanti();
    if (!mancanti.isEmpty())
        m_listener->info(M::m(TestiSync::RICHIESTA_DI) + numero(mancanti.size()) + M::m(TestiSync::RIFERIMENTO_MANCANTE));
    QDomDocument messaggio = MessaggiSync::passo3(m_sessione);
    QDomElement radice = messaggio.documentElement();
    for (const auto &m : mancanti)
        radice.appendChild(m->toXML(messaggio));
    invia(messaggio);
}

void GestoreSync::elaboraPasso3(const MessaggiSync::Risposta &risposta)
{
    for (const Tipologia &t : getTipologie())
        elaboraDatiPasso2(risposta, t);
    applicaTimestampTarget();
    const qint64 sessione = DBObject::millisecondi(risposta.sessioneTempo);
    if (sessione == 0)
        m_listener->errore(EccezioneUtente(M::m(TestiSync::SENZA_DATA_SYNC)));
    if (!m_simulazione)
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, double(sessione));
    terminaCompletato();
}

void GestoreSync::elaboraMessaggio(const MessaggiSync::Risposta &risposta)
{
    const QString &testo = risposta.errore;
    if (testo.isEmpty())
        terminaCompletato();
    else
        terminaConErrore(EccezioneUtente(testo));
}

void GestoreSync::elaboraDatiPasso2(const MessaggiSync::Risposta &risposta, const Tipologia &tipologia)
{
    const QList<MessaggiSync::RecordRicevuto> elementi = risposta.record.value(tipologia.radice);
    const QString descrizione = Definizioni::getDescrizione(tipologia.tipo);
    if (!elementi.isEmpty())
        m_listener->info(M::m(TestiSync::RICEVUTI) + numero(elementi.size()) + M::m(TestiSync::ELEMENTI) + descrizione);

    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    int nuovi = 0;
    int modificati = 0;
    {
        // Each kind in one transaction of its own.
        Transazione transazione(resolver, Transazione::QualsiasiAperta);
        // One change-log write per table for the whole kind, not one per record.
        DBObject::RegistroDifferito registro;
        QSet<QString> presenti = idPresenti(resolver.getTabella(tipologia.tipo), elementi);
        for (const MessaggiSync::RecordRicevuto &e : elementi) {
            const QString &id = e.id;
            std::shared_ptr<DBObject> o = presenti.contains(id) ? resolver.getOggetto(id, tipologia.tipo) : nullptr;
            // A record saved under its id earlier in this reply is found again, as it is stored now.
            if (!o && !m_simulazione)
                presenti.insert(id);
            if (!o) {
                o = Definizioni::getNuovoOggetto(tipologia.tipo);
                ++nuovi;
            } else {
                ++modificati;
            }
            // A new record takes the sender's id as its proposed id.
            o->getFromXML(e.elemento);
            if (!m_simulazione) {
                o->setTsObbligato(e.ts);
                salvaRicevuto(*o);
            }
        }
        registro.scrivi();
        transazione.conferma();
    }
    if (nuovi + modificati != 0)
        m_listener->info(M::m(TestiSync::OGGETTI_TIPO) + descrizione + M::m(TestiSync::NUOVI) + numero(nuovi)
                         + M::m(TestiSync::MODIFICATI) + numero(modificati));
}

void GestoreSync::applicaTimestampTarget()
{
    const ListaModifiche registro = leggiModifiche();
    m_supportate.controllaModifiche(m_listaTsTarget);
    if (m_simulazione)
        return;
    for (const auto &target : std::as_const(m_listaTsTarget)) {
        const auto it = std::find_if(registro.cbegin(), registro.cend(),
                                     [&](const auto &m) { return m->getTabella() == target->getTabella(); });
        if (it != registro.cend()) {
            (*it)->setTs(target->getTs());
            (*it)->setTsObbligato(target->getTs());
            (*it)->salva();
        } else {
            Modifica nuova;
            nuova.setTabella(target->getTabella());
            nuova.setTsObbligato(target->getTs());
            nuova.salva();
        }
    }
}

// ---- Exchanges

void GestoreSync::invia(const QDomDocument &messaggio)
{
    invia(HelperXML::testoXMLDiretto(messaggio));
}

void GestoreSync::invia(const QString &testo)
{
    // The body holds the pass value and client data: it never goes to the trace.
    auto *scambio = new HelperURL();
    scambio->setParent(this);
    scambio->setListener(this);
    ++m_scambiAperti;
    connect(scambio, &QObject::destroyed, this, [this] {
        --m_scambiAperti;
        rilasciaSeFinito();
    });
    // The reply is wanted as text, for setDati to read it in one pass.
    scambio->getStringdaString(m_url, testo);
}

void GestoreSync::errore(const EccezioneUtente &errore)
{
    const QString &testo = errore.getMessage();
    if (testo.contains(TestiSync::CODICE_TRASMISSIONE)) {
        // Every failure of the transport carries the stream-error code; the user
        // is better served by the hint about address, desktop program and firewall.
        qCDebug(logSync).noquote() << testo;
        m_listener->errore(EccezioneUtente(M::m(TestiSync::SERVER_IRRAGGIUNGIBILE)));
    } else if (testo.startsWith(M::m(M::HELPERURL_ERRORE_PARSE_XML)) || testo == M::m(M::HELPERURL_RISPOSTA_VUOTA)) {
        // Something other than the desktop program answered: where to look.
        m_listener->errore(EccezioneUtente(testo + M::m(TestiSync::RISPOSTA_ESTRANEA)));
    } else {
        m_listener->errore(errore);
    }
    termina();
}

void GestoreSync::richiedi(const QString &, Risposta risposta)
{
    if (risposta)
        risposta(false);
}

// ---- End

void GestoreSync::terminaConErrore(const std::exception &errore)
{
    // A closed database, the engine's English, an error not of ours: the
    // user reads Italian words, the trace keeps the failure's own.
    const EccezioneUtente perUtente = GestoreEccezioni::perUtente(errore, logSync);
    termina();
    m_listener->errore(perUtente);
}

void GestoreSync::terminaCompletato()
{
    termina();
    m_listener->completato();
}

void GestoreSync::termina()
{
    m_stato = Stato::Terminato;
    m_oggettiDaInviare.clear();
    m_listaTsTarget.clear();
    rilasciaSeFinito();
}

void GestoreSync::rilasciaSeFinito()
{
    if (m_stato == Stato::Terminato && m_scambiAperti == 0)
        deleteLater();
}
