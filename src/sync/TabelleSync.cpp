// SPDX-License-Identifier: LicenseRef-Proprietary
#include "sync/TabelleSync.h"

#include "common/Definizioni.h"

const std::array<QString, TabelleSync::NUMERO> &TabelleSync::getNomi()
{
    static const std::array<QString, NUMERO> nomi{
        Definizioni::TABELLAAPPUNTAMENTI, Definizioni::TABELLASOGGETTI, Definizioni::TABELLAPRATICHE,
        Definizioni::TABELLASOGGETTIPRATICHE, Definizioni::TABELLAFASI, Definizioni::TABELLACOMUNI,
    };
    return nomi;
}

void TabelleSync::controllaModifiche(ListaModifiche &lista)
{
    const auto &nomi = getNomi();
    for (qsizetype i = lista.size() - 1; i >= 0; --i) {
        const QString tabella = lista.at(i) ? lista.at(i)->getTabella() : QString();
        bool tenuta = false;
        for (int t = 0; t < NUMERO; ++t) {
            if (!m_marcate[size_t(t)] && tabella.compare(nomi[size_t(t)], Qt::CaseInsensitive) == 0) {
                m_marcate[size_t(t)] = true;
                tenuta = true;
                break;
            }
        }
        if (!tenuta)
            lista.removeAt(i);
    }
    for (int t = 0; t < NUMERO; ++t) {
        if (m_marcate[size_t(t)])
            continue;
        auto m = std::make_shared<Modifica>();
        m->setTabella(nomi[size_t(t)]);
        m->setTs(0);
        lista.append(m);
    }
}
