// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/Resolver.h"

#include "common/Definizioni.h"
#include "common/Log.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "database/AggiornamentoGenerico.h"
#include "database/GeneratoreChiavi.h"
#include "database/SchemaOrvan.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Veicolo.h"

#include <algorithm>
#include <vector>

namespace {
// What the start-up installs into the product's resolver.
struct Fonti
{
    Resolver::FabbricaSeed seed;
    Resolver::FonteTipoFase tipoFase;
};

// Both callables live in one Singleton holder, so the setters, the seed start and getOggetto all
// see the same pair, and resetPerTest drops them together.
Resolver::FabbricaSeed &fabbricaSeed()
{
    return Singleton<Fonti>::get().seed;
}

Resolver::FonteTipoFase &fonteTipoFase()
{
    return Singleton<Fonti>::get().tipoFase;
}

// The number goes at the end of the text in decimal: type 7 gives a message ending in "per il tipo
// 7".
QString nonSupportata(const char *testo, int tipo)
{
    return QString::fromUtf8(testo) + QString::number(tipo);
}
} // namespace

Resolver::Resolver() = default;

Resolver::~Resolver()
{
    // A seed whose timer has not fired yet ends with us: it reports to us
    // and would otherwise never be freed.
    delete m_seed.data();
}

void Resolver::setFabbricaSeedComuni(FabbricaSeed fabbrica)
{
    fabbricaSeed() = std::move(fabbrica);
}

void Resolver::setFonteTipoFase(FonteTipoFase fonte)
{
    // Class-wide, not per resolver: it can be set before any resolver is installed, and until then
    // getOggetto answers nullptr for each phase type.
    fonteTipoFase() = std::move(fonte);
}

void Resolver::resetPerTest()
{
    ResolverGenerico::resetPerTest();
    Singleton<Fonti>::elimina();
}

// ---- Opening

void Resolver::inizializza(const QString &password)
{
    // getInstance returns the generic base, and apriDatabase exists only here; an installed
    // resolver of another class makes the cast give nullptr and ends in the exception below.
    auto *resolver = dynamic_cast<Resolver *>(&ResolverGenerico::getInstance());
    if (!resolver)
        throw EccezioneUtente(QStringLiteral("getNomeDatabase non implementato"));
    resolver->apriDatabase(password);
}

bool Resolver::isPasswordUtilizzata(const QString &password)
{
    const QByteArray &inUso = chiaveUtilizzata();
    // No key is remembered, so no text can match, not even the default password.
    if (inUso.isEmpty())
        return false;
    // The password itself is not kept, so the derived keys are compared. An empty text becomes the
    // default password first, the same replacement apriDatabase makes.
    return GeneratoreChiavi::chiave(password.isEmpty() ? PASSWORD_DEFAULT : password) == inUso;
}

void Resolver::apriDatabase(const QString &password)
{
    const QString usata = password.isEmpty() ? PASSWORD_DEFAULT : password;
    // Derived once, for both the remembered key and the open; the overload taking a ready key is
    // the one called below.
    const QByteArray chiave = GeneratoreChiavi::chiave(usata);
    chiaveUtilizzata() = chiave;
    m_listener->info(QStringLiteral("Apertura del database"));
    inizializzaInterno(usata, QString(), chiave);
    // The comparison is on the password after the replacement, so an empty text and the default
    // typed in full both switch the preference off. Another password leaves the preference as it
    // is.
    if (isInizializzato() && usata == PASSWORD_DEFAULT)
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false);
    // The listener's completato must come from one branch or the other: with rows present it is
    // sent here, with an empty table avviaSeedComuni takes over that duty.
    if (getNumeroOggetti(Definizioni::TABELLACOMUNI) == 0)
        avviaSeedComuni();
    else
        m_listener->completato();
}

void Resolver::avviaSeedComuni()
{
    // A second open while a seed is pending starts no second seed: the
    // pending one reports its end to whoever listens to us by then.
    if (m_seed)
        return;
    try {
        // An unset factory is tested first because calling an empty std::function throws; unset
        // and returning nullptr then end the same way.
        std::unique_ptr<SeedComuni> seed = fabbricaSeed() ? fabbricaSeed()() : nullptr;
        if (!seed) {
            m_listener->completato();
            return;
        }
        // The QPointer does not own the seed. After release it is freed by itself once it has run,
        // by our destructor, or by the catch below.
        m_seed = seed.release();
        // Set before the start, since setComuniBundleAsync already reports its start text before
        // it returns.
        m_seed->setListener(this);
        m_seed->setComuniBundleAsync();
    } catch (const std::exception &e) {
        // If the factory threw, this deletes a null pointer, which does nothing. Otherwise the
        // delete clears the QPointer, so a later open can try a seed again.
        delete m_seed.data();
        // A seed that cannot start does not fail the open: the user gets a message, then the usual
        // end.
        m_listener->popupOk(GestoreEccezioni::perUtente(e, logDatabase).getMessage());
        m_listener->completato();
    }
}

QByteArray Resolver::getChiavePredefinita() const
{
    return GeneratoreChiavi::chiave(PASSWORD_DEFAULT);
}

bool Resolver::eliminaDatabase()
{
    // The last-sync preference goes back to 0 only once the deletion has succeeded; on false it
    // keeps its value.
    if (!ResolverGenerico::eliminaDatabase())
        return false;
    Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 0);
    return true;
}

// ---- Tables

void Resolver::controllaTabelle(ConnessioneDB &connessione)
{
    // A database made before the version table existed: every upgrade is
    // pending, so its version is written as none at once.
    const bool senzaVersione = isTabellaEsistente(connessione, Definizioni::TABELLAAPPUNTAMENTI)
                               && !isTabellaEsistente(connessione, DefinizioniCommon::TABELLAINFORMAZIONI);
    // Appointments table without version table gives 0; a brand-new file has neither and gets the
    // latest version, as its tables are made current below. The check has to precede the loop,
    // which creates the appointments table in every database.
    creaTabellaVersioni(connessione, senzaVersione ? 0 : AggiornamentoGenerico::getInstance().getUltimaVersione());
    for (const auto &[tabella, testo] : SchemaOrvan::tabelle()) {
        if (!isTabellaEsistente(connessione, tabella))
            creaTabella(connessione, tabella, testo);
    }
    // After the loop, because CREATE INDEX fails on a table that does not exist yet.
    creaIndici(connessione);
}

void Resolver::creaIndici(ConnessioneDB &connessione)
{
    // Every new case file is checked for a number already taken in its
    // branch; without an index each check reads the whole table, and a sync
    // that brings thousands of case files reads it thousands of times.
    connessione.esegui(QStringLiteral("CREATE INDEX IF NOT EXISTS pratiche_numero ON ") + Definizioni::TABELLAPRATICHE
                       + QStringLiteral(" (numeropratica, annopratica, serie, classepratica)"));
    // The month grid and the day list read the events of a date range; an
    // office holds tens of thousands of them.
    connessione.esegui(QStringLiteral("CREATE INDEX IF NOT EXISTS appuntamenti_inizio ON ") + Definizioni::TABELLAAPPUNTAMENTI
                       + QStringLiteral(" (datainizio)"));
}

// ---- Queries

QString Resolver::getQueryCompleta(int tipo, const QString &ordine) const
{
    QString sql;
    // The descriptor reads the same table as SOGGETTO but only three columns, which keeps long
    // lists light.
    if (tipo == Definizioni::SOGGETTODESCRIPTOR)
        sql = QStringLiteral("SELECT id, cognome, nome FROM ") + Definizioni::TABELLASOGGETTI;
    else
        sql = QStringLiteral("SELECT * FROM ") + Definizioni::getTabella(tipo);

    // The caller's order replaces the default entirely and enters the statement as SQL text, so it
    // must be a valid column list. Types without a default and without an order get no ORDER BY.
    QString ordinamento = ordine;
    if (ordinamento.isEmpty()) {
        switch (tipo) {
        case Definizioni::SOGGETTO:
        case Definizioni::SOGGETTODESCRIPTOR:
            ordinamento = QStringLiteral("cognome COLLATE NOCASE, nome COLLATE NOCASE");
            break;
        case Definizioni::APPUNTAMENTO:
            ordinamento = QStringLiteral("datainizio, datafine");
            break;
        case Definizioni::COMUNE:
            ordinamento = QStringLiteral("citta COLLATE NOCASE");
            break;
        default:
            break;
        }
    }
    if (!ordinamento.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordinamento;
    return sql;
}

QString Resolver::getQueryRicerca(int tipo, const QString &ordine) const
{
    switch (tipo) {
    case Definizioni::SOGGETTO:
    case Definizioni::SOGGETTODESCRIPTOR:
        // In SQLite, joining NULL with || gives NULL, which LIKE never matches; IFNULL keeps a
        // subject with only a surname findable, as "Rossi ".
        return QStringLiteral("SELECT *, IFNULL(cognome, '') || ' ' || IFNULL(nome, '') AS cognomenome FROM ") + Definizioni::TABELLASOGGETTI
               + QStringLiteral(" WHERE cognomenome LIKE @ricerca ORDER BY cognomenome COLLATE NOCASE");
    case Definizioni::ANNOTAZIONE:
        return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAANNOTAZIONI
               + QStringLiteral(" WHERE titolo LIKE @ricerca ORDER BY titolo COLLATE NOCASE");
    case Definizioni::APPUNTAMENTO:
        return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAAPPUNTAMENTI
               + QStringLiteral(" WHERE descrizione LIKE @ricerca ORDER BY datainizio");
    case Definizioni::PRATICA: {
        // Number 12, year 2024 and series A can be found as "12/2024" or "12/A/2024". With a NULL
        // series the second form is NULL, and the first still matches.
        QString sql = QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAPRATICHE
                      + QStringLiteral(" WHERE (numeropratica || '/' || annopratica) LIKE @ricerca"
                                       " OR (numeropratica || '/' || serie || '/' || annopratica) LIKE @ricerca"
                                       " OR oggetto LIKE @ricerca");
        if (!ordine.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + ordine;
        return sql;
    }
    case Definizioni::COMUNE:
        return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLACOMUNI + QStringLiteral(" WHERE citta LIKE @ricerca");
    default:
        throw EccezioneUtente(nonSupportata("Ricerca testuale non supportata per il tipo ", tipo));
    }
}

QString Resolver::getQueryRicercaDate(int tipo) const
{
    if (tipo != Definizioni::APPUNTAMENTO)
        throw EccezioneUtente(nonSupportata("Ricerca fra date non supportata per il tipo ", tipo));
    // Bind the start first, then the end; both bounds are included. Only the event's start is
    // compared, so one that began before the range is not returned.
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAAPPUNTAMENTI
           + QStringLiteral(" WHERE datainizio >= ? AND datainizio <= ? ORDER BY datainizio");
}

QString Resolver::getTabella(int tipo) const
{
    return Definizioni::getTabella(tipo);
}

std::shared_ptr<DBObject> Resolver::getNuovoOggetto(int tipo) const
{
    return Definizioni::getNuovoOggetto(tipo);
}

std::function<std::shared_ptr<DBObject>()> Resolver::getFabbrica(int tipo) const
{
    Definizioni::Fabbrica uno = Definizioni::getFabbrica(tipo);
    Definizioni::FabbricaBlocco blocco = Definizioni::getFabbricaBlocco(tipo);
    // Types without a block maker get their records one at a time.
    if (!blocco)
        return uno;
    // Blocks that double up to a bound: a short list wastes few records, and
    // a record kept long after its list keeps few others with it.
    struct Scorta
    {
        std::vector<std::shared_ptr<DBObject>> pronti;
        std::size_t prossimo = 8;
    };
    // The stock sits behind a shared_ptr because std::function may be copied: all copies then draw
    // from the same stock.
    return [blocco = std::move(blocco), scorta = std::make_shared<Scorta>()] {
        if (scorta->pronti.empty()) {
            blocco(scorta->prossimo, scorta->pronti);
            // Blocks grow 8, 16, 32, 64, 128, 256 and then stay at 256. A list of 100 records
            // makes 8 + 16 + 32 + 64 = 120, leaving 20 unused.
            scorta->prossimo = std::min<std::size_t>(scorta->prossimo * 2, 256);
        }
        // Moved out, so the stock keeps no reference to a record it has handed over. The block
        // maker must have added at least one record, since back() needs a non-empty vector.
        std::shared_ptr<DBObject> oggetto = std::move(scorta->pronti.back());
        scorta->pronti.pop_back();
        return oggetto;
    };
}

std::shared_ptr<DBObject> Resolver::getOggetto(const QString &id, int tipo)
{
    if (tipo == Definizioni::TIPOFASE) {
        // Phase types never fall through to the generic lookup: a null id, "0" or an unset source
        // gives nullptr.
        if (id.isNull() || id == QStringLiteral("0") || !fonteTipoFase())
            return nullptr;
        return fonteTipoFase()(id);
    }
    return ResolverGenerico::getOggetto(id, tipo);
}

std::shared_ptr<DBObject> Resolver::getNuovoDBObject(int tipo) const
{
    switch (tipo) {
    case Definizioni::ANNOTAZIONE:
    case Definizioni::APPUNTAMENTO:
    case Definizioni::FASE:
    case Definizioni::PRATICA:
    case Definizioni::SOGGETTO:
    case Definizioni::SOGGETTOPRATICA:
        return Definizioni::getNuovoOggetto(tipo);
    case Definizioni::VEICOLO:
        return std::make_shared<Veicolo>();
    default:
        throw EccezioneUtente(QStringLiteral("Oggetto non supportato in Resolver.getNuovoDBObject"));
    }
}

// ---- The seed's listener

void Resolver::completato()
{
    // Ends the open that apriDatabase left unfinished when it handed over to the seed.
    m_listener->completato();
}

void Resolver::errore(const EccezioneUtente &errore)
{
    m_listener->errore(errore);
}

void Resolver::percentuale(quint32 valore)
{
    m_listener->percentuale(valore);
}

void Resolver::info(const QString &testo)
{
    m_listener->info(testo);
}

void Resolver::popupOk(const QString &testo)
{
    m_listener->popupOk(testo);
}

void Resolver::richiedi(const QString &, Risposta risposta)
{
    // The answer is given at once, inside the call, and our own listener never sees the question.
    // An empty callback is skipped because calling it would throw.
    if (risposta)
        risposta(false);
}

void Resolver::setDati(const QVariant &dati)
{
    m_listener->setDati(dati);
}
