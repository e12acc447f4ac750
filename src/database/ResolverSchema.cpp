// SPDX-License-Identifier: LicenseRef-Proprietary
// The generic table check: the schema-version table and the look-ups it needs.
#include "database/ResolverGenerico.h"

#include "common/DefinizioniCommon.h"
#include "database/AggiornamentoGenerico.h"

namespace {
// Looks the name up in SQLite's own catalogue. Letter case is ignored because SQLite treats table
// and index names that way too.
bool isOggettoEsistente(ConnessioneDB &connessione, const QString &tipo, const QString &nome)
{
    // An empty new file simply has no rows here.
    IstruzioneDB istruzione = connessione.prepara(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"));
    istruzione.lega(1, tipo);
    istruzione.lega(2, nome);
    return istruzione.passo();
}
} // namespace

bool ResolverGenerico::isTabellaEsistente(ConnessioneDB &connessione, const QString &tabella)
{
    return isOggettoEsistente(connessione, QStringLiteral("table"), tabella);
}

bool ResolverGenerico::isIndiceEsistente(ConnessioneDB &connessione, const QString &indice)
{
    return isOggettoEsistente(connessione, QStringLiteral("index"), indice);
}

// Name and definition are joined into the text as they are, since SQLite can't bind them as
// parameters; both must come from the program's own constants.
void ResolverGenerico::creaTabella(ConnessioneDB &connessione, const QString &tabella, const QString &testoCreazione)
{
    connessione.esegui(QStringLiteral("CREATE TABLE ") + tabella + QLatin1Char(' ') + testoCreazione);
}

// A new database is recorded at the latest known version.
void ResolverGenerico::controllaTabelle(ConnessioneDB &connessione)
{
    creaTabellaVersioni(connessione, AggiornamentoGenerico::getInstance().getUltimaVersione());
}

void ResolverGenerico::creaTabellaVersioni(ConnessioneDB &connessione, int versione)
{
    const QString &informazioni = DefinizioniCommon::TABELLAINFORMAZIONI;
    // An existing table is left untouched, so the version stored in an older database is never
    // overwritten by versione.
    if (isTabellaEsistente(connessione, informazioni))
        return;
    creaTabella(connessione, informazioni, QStringLiteral("(versione BIGINT)"));
    // Runs only right after the table is created, which keeps it at one row.
    connessione.esegui(QStringLiteral("INSERT INTO ") + informazioni + QStringLiteral(" (versione) VALUES (?)"), {versione});
}
