// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/Transazione.h"

#include "common/Log.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/EccezioneUtente.h"

Transazione::Transazione(ResolverGenerico &resolver, Chiusura chiusura)
    : m_resolver(resolver), m_chiusura(chiusura), m_propria(resolver.beginTransaction())
{
}

Transazione::~Transazione()
{
    if (m_confermata || !isDaChiudere())
        return;
    try {
        m_resolver.rollbackTransazione();
    } catch (const std::exception &e) {
        // The failure that left the scope is the one to report.
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: rollback non riuscito: ")
                                              + EccezioneUtente::da(e).getMessage();
    } catch (...) {
        qCDebug(logDatabase) << "DATABASE: rollback non riuscito";
    }
}

void Transazione::conferma()
{
    if (isDaChiudere())
        m_resolver.commitTransazione();
    m_confermata = true;
}
