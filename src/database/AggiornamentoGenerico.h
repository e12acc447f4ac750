// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/RiferimentoListener.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Runs the pending schema upgrades of the database: the statements of every
// version newer than the one stored in `informazioni`, in version order.
// The statements of one version run in one transaction: a failure rolls the
// whole version back before the question is asked, so a version is either
// applied whole or not at all and is pending again at the next open. When the
// run goes on past a failed version, the stored version stays the last one
// completed before it, so the failed one is tried again at the next open.
class AggiornamentoGenerico
{
public:
    struct Istruzione
    {
        int versione = 0;
        QString testo;
        bool operator==(const Istruzione &) const = default;
    };
    using Istruzioni = QList<Istruzione>;

    AggiornamentoGenerico();
    virtual ~AggiornamentoGenerico() = default;
    AggiornamentoGenerico(const AggiornamentoGenerico &) = delete;
    AggiornamentoGenerico &operator=(const AggiornamentoGenerico &) = delete;

    static AggiornamentoGenerico &getInstance();
    static void setInstance(std::unique_ptr<AggiornamentoGenerico> runner);
    static bool isInstallato();
    // Drops the installed runner and the class-wide upgrade map.
    static void resetPerTest();

    void setListener(ProgressListener *listener) { m_listener = listener; }

    [[nodiscard]] int getVersioneDB();
    Istruzioni getAggiornamenti(int versioneDB);
    void applicaAggiornamenti();
    void applicaAggiornamentiForniti(const Istruzioni &istruzioni);
    bool controllaAggiornamenti();
    [[nodiscard]] virtual int getUltimaVersione() const { return 0; }
    [[nodiscard]] bool isRichiestaGUI() const { return m_richiestaGUI; }
    // Whether a run is stopped on a question.
    [[nodiscard]] bool isInAttesa() const { return m_inAttesa; }

protected:
    // Fills the class-wide map with the versions above versioneDB; the base
    // leaves it empty.
    virtual void setAggiornamenti(int versioneDB);
    // Registers one statement of a version, when that version is pending.
    void e(int versione, int versioneDB, const QString &istruzione);

    bool m_richiestaGUI = false;

private:
    void prosegui();
    void rispondi(bool prosegui);
    [[nodiscard]] bool isInizioVersione(qsizetype indice) const;
    [[nodiscard]] bool isFineVersione(qsizetype indice) const;
    void fallito(const QString &istruzione);

    static std::optional<QMap<int, QStringList>> &aggiornamenti();

    RiferimentoListener m_listener;
    Istruzioni m_istruzioni;
    qsizetype m_indice = 0;
    bool m_inAttesa = false;
    int m_esecuzione = 0;
    // Set once a version failed and the run went on: the version stored then.
    std::optional<int> m_versioneSenzaBuchi;
    std::shared_ptr<int> m_vivo;
};
