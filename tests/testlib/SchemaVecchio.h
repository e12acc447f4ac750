// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QStringList>

// Files as older versions of the app wrote them, for the upgrade tests.
namespace SchemaVecchio {
// Tables as older versions of the app wrote them.
inline const QString APPUNTAMENTI_VECCHI = QStringLiteral(
    "CREATE TABLE appuntamenti (id VARCHAR(50) PRIMARY KEY, ts BIGINT, descrizione VARCHAR(255), completato SMALLINT, "
    "datainizio BIGINT, datafine BIGINT, datapreavviso BIGINT, datacompletamento BIGINT, autorita VARCHAR(255), "
    "luogo VARCHAR(50), categoria VARCHAR(50), pratica VARCHAR(50))");
inline const QString SOGGETTI_VECCHI = QStringLiteral(
    "CREATE TABLE soggetti (id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), titolo VARCHAR(20), "
    "codicefiscale VARCHAR(16), partitaiva VARCHAR(11), indirizzo VARCHAR(100), comune VARCHAR(50), telefono VARCHAR(50), "
    "fax VARCHAR(50), cellulare VARCHAR(50), email VARCHAR(50), pec VARCHAR(50), datanascita BIGINT, luogonascita VARCHAR(50), "
    "genere SMALLINT, ruolosoggetto VARCHAR(50))");
inline const QString SOGGETTI_SENZA_PEC = QStringLiteral(
    "CREATE TABLE soggetti (id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), titolo VARCHAR(20), "
    "codicefiscale VARCHAR(16), partitaiva VARCHAR(11), indirizzo VARCHAR(100), comune VARCHAR(50), telefono VARCHAR(50), "
    "fax VARCHAR(50), cellulare VARCHAR(50), email VARCHAR(50), datanascita BIGINT, luogonascita VARCHAR(50), "
    "genere SMALLINT, ruolosoggetto VARCHAR(50))");
inline const QString SOGGETTIPRATICHE_VECCHI = QStringLiteral(
    "CREATE TABLE soggettipratiche (id VARCHAR(50) PRIMARY KEY, ts BIGINT, soggetto VARCHAR(50), pratica VARCHAR(50), "
    "ruolo VARCHAR(50), veicolo VARCHAR(50), difensore VARCHAR(50))");

inline const QString RIGA_APPUNTAMENTO = QStringLiteral(
    "INSERT INTO appuntamenti (id, ts, descrizione, datainizio, pratica) VALUES ('A1', 5, 'Udienza', 1700000000000, 'P1')");
inline const QString RIGA_SOGGETTO = QStringLiteral(
    "INSERT INTO soggetti (id, ts, cognome, nome, titolo, codicefiscale, email, datanascita, genere, ruolosoggetto) "
    "VALUES ('S1', 6, 'D''Amico', 'Rita', 'Avv.', 'DMCRTI70A41H501X', 'rita@studio.it', -86400000, 1, 'Cliente')");
inline const QString RIGA_SOGGETTO_PRATICA = QStringLiteral(
    "INSERT INTO soggettipratiche (id, ts, soggetto, pratica, ruolo, veicolo, difensore) VALUES ('SP1', 7, 'S1', 'P1', 'Cliente', '0', 'S2')");
// A file made before the version table existed, with one row in each table.
inline QStringList primaDelleVersioni()
{
    return {APPUNTAMENTI_VECCHI, SOGGETTI_VECCHI, SOGGETTIPRATICHE_VECCHI, RIGA_APPUNTAMENTO, RIGA_SOGGETTO, RIGA_SOGGETTO_PRATICA};
}
} // namespace SchemaVecchio
