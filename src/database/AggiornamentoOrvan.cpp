// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/AggiornamentoOrvan.h"

AggiornamentoGenerico &AggiornamentoOrvan::getInstance()
{
    if (!AggiornamentoGenerico::isInstallato()
        || !dynamic_cast<AggiornamentoOrvan *>(&AggiornamentoGenerico::getInstance()))
        AggiornamentoGenerico::setInstance(std::make_unique<AggiornamentoOrvan>());
    return AggiornamentoGenerico::getInstance();
}

void AggiornamentoOrvan::setAggiornamenti(int v)
{
    AggiornamentoGenerico::setAggiornamenti(v);

    // Events get their postponed flag.
    e(140222, v, QStringLiteral("ALTER TABLE appuntamenti ADD COLUMN rinviato SMALLINT DEFAULT 0;"));
    e(140222, v, QStringLiteral("UPDATE informazioni SET versione = 140222;"));

    // Contacts are rebuilt with the current columns.
    e(140405, v, QStringLiteral("ALTER TABLE soggetti RENAME TO soggetti2;"));
    e(140405, v,
      QStringLiteral("CREATE TABLE soggetti(id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), "
                     "codicefiscale VARCHAR(16), partitaiva VARCHAR(13), indirizzo VARCHAR(255), comune VARCHAR(50), "
                     "telefono VARCHAR(50), fax VARCHAR(50), cellulare VARCHAR(50), email VARCHAR(50), pec VARCHAR(50), "
                     "datanascita BIGINT, luogonascita VARCHAR(50), genere SMALLINT, ruolosoggetto VARCHAR(50))"));
    e(140405, v,
      QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome, codicefiscale, partitaiva, indirizzo, comune, telefono, "
                     "fax, cellulare, email, pec, datanascita, luogonascita, genere, ruolosoggetto) "
                     "SELECT id, ts, cognome, nome, codicefiscale, partitaiva, indirizzo, comune, telefono, "
                     "fax, cellulare, email, pec, datanascita, luogonascita, genere, ruolosoggetto FROM soggetti2;"));
    e(140405, v, QStringLiteral("DROP TABLE soggetti2;"));
    e(140405, v, QStringLiteral("UPDATE informazioni SET versione = 140405;"));

    // Party links are rebuilt with the current columns.
    e(140406, v, QStringLiteral("ALTER TABLE soggettipratiche RENAME TO sp2;"));
    e(140406, v,
      QStringLiteral("CREATE TABLE soggettipratiche(id VARCHAR(50) PRIMARY KEY, ts BIGINT, soggetto VARCHAR(50), "
                     "pratica VARCHAR(50), veicolo VARCHAR(50), difensore VARCHAR(50))"));
    e(140406, v,
      QStringLiteral("INSERT INTO soggettipratiche (id, ts, soggetto, pratica, veicolo, difensore) "
                     "SELECT id, ts, soggetto, pratica, veicolo, difensore FROM sp2;"));
    e(140406, v, QStringLiteral("DROP TABLE sp2;"));
    e(140406, v, QStringLiteral("UPDATE informazioni SET versione = 140406;"));
}
