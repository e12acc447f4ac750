// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Segugio.h"

#include "common/Definizioni.h"
#include "common/Singleton.h"
#include "control/Pratiche.h"
#include "database/ResolverGenerico.h"
#include "objects/ListaDBObject.h"

namespace {
struct Risultati
{
    std::shared_ptr<ListaDBObject> appuntamenti = ListaDBObject::crea();
    std::shared_ptr<ListaDBObject> pratiche = ListaDBObject::crea();
    std::shared_ptr<ListaDBObject> soggetti = ListaDBObject::crea();
    std::shared_ptr<ListaDBObject> tutto = ListaDBObject::crea();
};

Risultati &risultati()
{
    return Singleton<Risultati>::get();
}

// The ids of the municipalities whose city contains the pattern.
QString comuniCitta()
{
    return QStringLiteral("SELECT id FROM ") + Definizioni::TABELLACOMUNI + QStringLiteral(" WHERE citta LIKE ?");
}

ListaOggetti esegui(const QString &sql, int tipo, const QVariantList &valori)
{
    return ResolverGenerico::getInstance().getListaQuerySync(sql, tipo, nullptr, valori);
}
} // namespace

QString Segugio::queryAppuntamenti()
{
    // An event without a place, or whose place is not here, matches by its
    // description alone.
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAAPPUNTAMENTI
           + QStringLiteral(" WHERE descrizione LIKE ? OR luogo IN (") + comuniCitta() + QStringLiteral(") LIMIT ?");
}

QString Segugio::queryPratiche()
{
    // The phases' places through one sub-query, so every case file is
    // listed once however many of its phases match.
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAPRATICHE + QStringLiteral(" WHERE ")
           + Pratiche::condizioneTesto() + QStringLiteral(" OR id IN (SELECT pratica FROM ") + Definizioni::TABELLAFASI
           + QStringLiteral(" WHERE luogoautorita IN (") + comuniCitta() + QStringLiteral(")) LIMIT ?");
}

QString Segugio::querySoggetti()
{
    // A contact without a first name (NULL from a bundle or the desktop
    // program) is still matched by its surname.
    const QString nome = QStringLiteral("(IFNULL(cognome, '') || ' ' || IFNULL(nome, ''))");
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLASOGGETTI + QStringLiteral(" WHERE ") + nome
           + QStringLiteral(" LIKE ? ORDER BY ") + nome + QStringLiteral(" COLLATE NOCASE");
}

void Segugio::cerca(const QString &testo, int tipo)
{
    Risultati &r = risultati();
    r = Risultati();
    if (testo.isEmpty())
        return;
    const QString m = Pratiche::modello(testo);
    const bool tutto = tipo == RICERCA_TUTTO;
    // Filled apart and put in place at the end: a failure leaves the new
    // empty lists, never a half search.
    Risultati nuovi;
    if (tutto || tipo == RICERCA_APPUNTAMENTI)
        nuovi.appuntamenti->sostituisci(
            esegui(queryAppuntamenti(), Definizioni::APPUNTAMENTO, {m, m, MASSIMO_RISULTATI}));
    if (tutto || tipo == RICERCA_PRATICHE)
        nuovi.pratiche->sostituisci(esegui(queryPratiche(), Definizioni::PRATICA, {m, m, m, m, MASSIMO_RISULTATI}));
    if (tutto || tipo == RICERCA_SOGGETTI)
        nuovi.soggetti->sostituisci(esegui(querySoggetti(), Definizioni::SOGGETTO, {m}));
    nuovi.tutto->sostituisci(nuovi.appuntamenti->elementi() + nuovi.pratiche->elementi() + nuovi.soggetti->elementi());
    r = std::move(nuovi);
}

std::shared_ptr<ListaDBObject> Segugio::getAppuntamenti()
{
    return risultati().appuntamenti;
}

std::shared_ptr<ListaDBObject> Segugio::getPratiche()
{
    return risultati().pratiche;
}

std::shared_ptr<ListaDBObject> Segugio::getSoggetti()
{
    return risultati().soggetti;
}

std::shared_ptr<ListaDBObject> Segugio::getTutto()
{
    return risultati().tutto;
}

void Segugio::resetPerTest()
{
    Singleton<Risultati>::elimina();
}
