// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

class ResolverGenerico;

// The connection's one transaction for the length of a scope: begun when
// made, committed by conferma(), rolled back when the scope ends without it,
// also when an error leaves the scope. Inside a transaction that another
// caller began it neither commits nor rolls back: that is left to the one
// who began it.
class Transazione
{
public:
    enum Chiusura {
        // Ends only a transaction it began itself.
        SoloPropria,
        // Ends whatever transaction is open when it ends, as the sync and the
        // municipality seed always have.
        QualsiasiAperta,
    };

    // Throws what the begin throws (a closed database); nothing is open then.
    explicit Transazione(ResolverGenerico &resolver, Chiusura chiusura = SoloPropria);
    ~Transazione();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;

    // Commits. A commit that fails throws and leaves the transaction to be
    // rolled back when the scope ends.
    void conferma();
    // Whether this object began the transaction it stands for.
    [[nodiscard]] bool isPropria() const { return m_propria; }

private:
    [[nodiscard]] bool isDaChiudere() const { return m_propria || m_chiusura == QualsiasiAperta; }

    ResolverGenerico &m_resolver;
    Chiusura m_chiusura;
    bool m_propria = false;
    bool m_confermata = false;
};
