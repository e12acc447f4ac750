// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Definizioni.h"

#include <QList>
#include <QString>
#include <utility>

// The column texts of the app's tables ("CREATE TABLE " + name + " " + text).
// Each record class gives the same text from its getQueryTabella().
namespace SchemaOrvan {
inline const QString APPUNTAMENTI = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, descrizione VARCHAR(255), completato SMALLINT, datainizio BIGINT, "
    "datafine BIGINT, datapreavviso BIGINT, datacompletamento BIGINT, autorita VARCHAR(255), luogo VARCHAR(50), "
    "categoria VARCHAR(50), pratica VARCHAR(50), rinviato SMALLINT)");
inline const QString SOGGETTI = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), codicefiscale VARCHAR(16), "
    "partitaiva VARCHAR(13), indirizzo VARCHAR(255), comune VARCHAR(50), telefono VARCHAR(50), fax VARCHAR(50), "
    "cellulare VARCHAR(50), email VARCHAR(50), pec VARCHAR(50), datanascita BIGINT, luogonascita VARCHAR(50), "
    "genere SMALLINT, ruolosoggetto VARCHAR(50))");
inline const QString ANNOTAZIONI = QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, titolo VARCHAR(50), testo VARCHAR(2000))");
inline const QString COMUNI = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), cap VARCHAR(5), provincia VARCHAR(2), codicefiscale VARCHAR(4))");
inline const QString MODIFICHE = QStringLiteral("(tabella VARCHAR(50) PRIMARY KEY, ts BIGINT)");
inline const QString SOGGETTIPRATICHE = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, soggetto VARCHAR(50), pratica VARCHAR(50), veicolo VARCHAR(50), difensore VARCHAR(50))");
inline const QString PRATICHE = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, numeropratica SMALLINT, annopratica SMALLINT, oggetto VARCHAR(255), "
    "valorecausa FLOAT, datacreazione BIGINT, ubicazione VARCHAR(255), classepratica VARCHAR(20), datanomina BIGINT, "
    "incaricato BIGINT, stato VARCHAR(20), serie VARCHAR(5))");
inline const QString FASI = QStringLiteral(
    "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, tipofase BIGINT, pratica VARCHAR(50), datainizio BIGINT, numeroruolo SMALLINT, "
    "annoruolo SMALLINT, autorita VARCHAR(50), luogoautorita VARCHAR(50))");

// The tables in the order they are created when missing.
inline QList<std::pair<QString, QString>> tabelle()
{
    return {
        {Definizioni::TABELLAAPPUNTAMENTI, APPUNTAMENTI},
        {Definizioni::TABELLASOGGETTI, SOGGETTI},
        {Definizioni::TABELLAANNOTAZIONI, ANNOTAZIONI},
        {Definizioni::TABELLACOMUNI, COMUNI},
        {DefinizioniCommon::TABELLAMODIFICHE, MODIFICHE},
        {Definizioni::TABELLASOGGETTIPRATICHE, SOGGETTIPRATICHE},
        {Definizioni::TABELLAPRATICHE, PRATICHE},
        {Definizioni::TABELLAFASI, FASI},
    };
}
} // namespace SchemaOrvan
