// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "listeners/ProgressListener.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QStringList>

// The sync screen: starts a run of the sync client against the desktop
// program and follows it in a rolling log, newest line first. The run
// belongs to the client: leaving the screen lets it finish on its own, and
// the screen built on return knows of it only through "UltimaSync".
class SyncView : public Schermata, public ProgressListener
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // lblPrimoSync: decided once, when the screen is made.
    Q_PROPERTY(bool primoSync READ isPrimoSync CONSTANT)
    Q_PROPERTY(bool simulazione READ isSimulazione WRITE setSimulazione NOTIFY opzioniCambiate)
    Q_PROPERTY(bool verbose READ isVerbose WRITE setVerbose NOTIFY opzioniCambiate)
    // syncButton: false from the press until the run's outcome.
    Q_PROPERTY(bool syncAbilitato READ isSyncAbilitato NOTIFY syncAbilitatoCambiato)
    // The log's text: every line, newest first, each ended by a line break.
    Q_PROPERTY(QString messaggi READ getMessaggi NOTIFY messaggiCambiati)

public:
    static inline const QString TITOLO = QStringLiteral("Sync");
    static inline const QString COMPLETATA = QStringLiteral("Sincronizzazione completata");
    static inline const QString ERRORE_SYNC = QStringLiteral("Errore sincronizzazione:");
    static constexpr int LIMITE_LOG = 100;

    explicit SyncView(QObject *parent = nullptr);
    ~SyncView() override;

    void attivazione() override;

    [[nodiscard]] bool isPrimoSync() const { return m_primoSync; }
    [[nodiscard]] bool isSimulazione() const { return m_simulazione; }
    void setSimulazione(bool simulazione);
    [[nodiscard]] bool isVerbose() const { return m_verbose; }
    void setVerbose(bool verbose);
    [[nodiscard]] bool isSyncAbilitato() const { return m_syncAbilitato; }
    [[nodiscard]] QString getMessaggi() const { return m_messaggi; }
    [[nodiscard]] QStringList getArrayMessaggi() const { return m_arrayMessaggi; }

    // The address a run posts to: "http://" + "Indirizzo Server" + "/".
    [[nodiscard]] static QString getUrl();

    // syncButton.
    Q_INVOKABLE void sincronizza();
    Q_INVOKABLE void apriImpostazioni();
    Q_INVOKABLE void apriInfo();

    // The run's reports.
    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32) override {}
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &) override {}

signals:
    void opzioniCambiate();
    void syncAbilitatoCambiato();
    void messaggiCambiati();

private:
    void setSyncAbilitato(bool abilitato);

    bool m_primoSync = true;
    bool m_simulazione = false;
    bool m_verbose = false;
    bool m_syncAbilitato = true;
    QStringList m_arrayMessaggi;
    QString m_messaggi;
};
