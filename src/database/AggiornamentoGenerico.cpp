// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/AggiornamentoGenerico.h"

#include "M.h"
#include "common/DefinizioniCommon.h"
#include "common/Singleton.h"
#include "database/ResolverGenerico.h"
#include "database/Transazione.h"
#include "eccezioni/GestoreEccezioni.h"

AggiornamentoGenerico::AggiornamentoGenerico() : m_vivo(std::make_shared<int>(0)) {}

AggiornamentoGenerico &AggiornamentoGenerico::getInstance()
{
    return Singleton<AggiornamentoGenerico>::get();
}

void AggiornamentoGenerico::setInstance(std::unique_ptr<AggiornamentoGenerico> runner)
{
    Singleton<AggiornamentoGenerico>::set(std::move(runner));
}

bool AggiornamentoGenerico::isInstallato()
{
    return Singleton<AggiornamentoGenerico>::esiste();
}

void AggiornamentoGenerico::resetPerTest()
{
    Singleton<AggiornamentoGenerico>::elimina();
    aggiornamenti().reset();
}

std::optional<QMap<int, QStringList>> &AggiornamentoGenerico::aggiornamenti()
{
    static std::optional<QMap<int, QStringList>> mappa;
    return mappa;
}

int AggiornamentoGenerico::getVersioneDB()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    if (!ResolverGenerico::isTabellaEsistente(resolver.getConnection(), DefinizioniCommon::TABELLAINFORMAZIONI))
        return 0;
    try {
        const QStringList valori = resolver.getValoriCampoQuery(
            QStringLiteral("SELECT versione FROM ") + DefinizioniCommon::TABELLAINFORMAZIONI
            + QStringLiteral(" ORDER BY versione DESC"));
        if (valori.isEmpty())
            return 0;
        bool ok = false;
        const int versione = valori.first().toInt(&ok);
        return ok ? versione : 0;
    } catch (const std::exception &e) {
        GestoreEccezioni::gestisciEccezioneNascosta(e);
        return 0;
    }
}

void AggiornamentoGenerico::setAggiornamenti(int)
{
    aggiornamenti().emplace();
}

void AggiornamentoGenerico::e(int versione, int versioneDB, const QString &istruzione)
{
    if (versione <= versioneDB)
        return;
    if (!aggiornamenti())
        aggiornamenti().emplace();
    (*aggiornamenti())[versione].append(istruzione);
}

AggiornamentoGenerico::Istruzioni AggiornamentoGenerico::getAggiornamenti(int versioneDB)
{
    if (!aggiornamenti())
        setAggiornamenti(versioneDB);
    if (!aggiornamenti())
        aggiornamenti().emplace();
    Istruzioni lista;
    const auto &mappa = *aggiornamenti();
    for (auto it = mappa.constBegin(); it != mappa.constEnd(); ++it) {
        if (it.key() <= versioneDB)
            continue;
        for (const QString &testo : it.value())
            lista.append(Istruzione{it.key(), testo});
    }
    if (lista.isEmpty())
        m_listener->info(M::m(M::AGGIORNAMENTOGENERICO_DATABASE_AGGIORNATO));
    else
        m_listener->info(M::m(M::AGGIORNAMENTOGENERICO_SONO_PRESENTI) + QLatin1Char(' ') + QString::number(lista.size())
                         + QLatin1Char(' ') + M::m(M::AGGIORNAMENTOGENERICO_AGGIORNAMENTI));
    return lista;
}

bool AggiornamentoGenerico::controllaAggiornamenti()
{
    return !getAggiornamenti(getVersioneDB()).isEmpty();
}

void AggiornamentoGenerico::applicaAggiornamenti()
{
    applicaAggiornamentiForniti(getAggiornamenti(getVersioneDB()));
}

void AggiornamentoGenerico::applicaAggiornamentiForniti(const Istruzioni &istruzioni)
{
    m_istruzioni = istruzioni;
    m_indice = 0;
    m_inAttesa = false;
    m_versioneSenzaBuchi.reset();
    ++m_esecuzione;
    prosegui();
}

bool AggiornamentoGenerico::isInizioVersione(qsizetype indice) const
{
    return indice == 0 || m_istruzioni.at(indice).versione != m_istruzioni.at(indice - 1).versione;
}

bool AggiornamentoGenerico::isFineVersione(qsizetype indice) const
{
    return indice + 1 >= m_istruzioni.size() || m_istruzioni.at(indice + 1).versione != m_istruzioni.at(indice).versione;
}

void AggiornamentoGenerico::prosegui()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    const qsizetype totale = m_istruzioni.size();
    // One version in one transaction: a version that fails goes back whole
    // before anyone is asked anything.
    std::optional<Transazione> versione;
    const auto fallisci = [&](const QString &istruzione) {
        versione.reset();
        fallito(istruzione);
    };
    while (m_indice < totale) {
        const QString testo = m_istruzioni.at(m_indice).testo;
        try {
            if (isInizioVersione(m_indice))
                versione.emplace(resolver);
        } catch (const std::exception &) {
            fallisci(testo);
            return;
        }
        m_listener->info(M::m(M::AGGIORNAMENTOGENERICO_AGGIORNAMENTO) + QLatin1Char(' ') + QString::number(m_indice + 1)
                         + QStringLiteral(" di ") + QString::number(totale));
        try {
            resolver.eseguiQueryUpdate(testo);
            // A version that records itself must not record past one that
            // failed before it: that one would never be tried again.
            if (isFineVersione(m_indice) && m_versioneSenzaBuchi)
                resolver.eseguiQueryUpdate(QStringLiteral("UPDATE ") + DefinizioniCommon::TABELLAINFORMAZIONI
                                               + QStringLiteral(" SET versione = ?"),
                                           {*m_versioneSenzaBuchi});
        } catch (const std::exception &e) {
            GestoreEccezioni::gestisciEccezioneNascosta(e);
            fallisci(testo);
            return;
        }
        if (isFineVersione(m_indice) && versione) {
            try {
                versione->conferma();
            } catch (const std::exception &e) {
                GestoreEccezioni::gestisciEccezioneNascosta(e);
                fallisci(QStringLiteral("COMMIT"));
                return;
            }
            versione.reset();
        }
        ++m_indice;
    }
    m_listener->completato();
}

void AggiornamentoGenerico::fallito(const QString &istruzione)
{
    m_listener->info(M::m(M::AGGIORNAMENTOGENERICO_ERRORE_ISTRUZIONE) + QStringLiteral(": ") + istruzione);
    m_richiestaGUI = true;
    m_inAttesa = true;
    const std::weak_ptr<int> vivo = m_vivo;
    const int esecuzione = m_esecuzione;
    m_listener->richiedi(M::m(M::AGGIORNAMENTOGENERICO_ERRORE_AGGIORNAMENTO), [this, vivo, esecuzione](bool si) {
        // A late answer to a runner that is gone, or to an earlier run, is dropped.
        if (vivo.expired() || esecuzione != m_esecuzione || !m_inAttesa)
            return;
        rispondi(si);
    });
}

void AggiornamentoGenerico::rispondi(bool si)
{
    m_inAttesa = false;
    if (!si) {
        m_listener->completato();
        return;
    }
    // The failed version was rolled back whole: go on with the next one,
    // keeping the stored version where it is now.
    if (!m_versioneSenzaBuchi)
        m_versioneSenzaBuchi = getVersioneDB();
    const int versione = m_istruzioni.at(m_indice).versione;
    while (m_indice < m_istruzioni.size() && m_istruzioni.at(m_indice).versione == versione)
        ++m_indice;
    prosegui();
}
