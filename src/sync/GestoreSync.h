// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/RiferimentoListener.h"
#include "objects/DBObject.h"
#include "sync/MessaggiSync.h"
#include "sync/TabelleSync.h"

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QString>
#include <functional>

// One run of the three-step synchronisation with the desktop program.
// Make it with new and start it with iniziaSync: from then on it belongs to
// itself and goes once the run has ended and its last exchange is over, so a
// run outlives the screen that started it. Before iniziaSync the caller owns it.
class GestoreSync : public QObject, public ProgressListener
{
    Q_OBJECT

public:
    static inline const QString &VERSIONE_ATTUALE = MessaggiSync::VERSIONE_ATTUALE;
    static constexpr int OGGETTIMAX = 1000;
    static inline const QString &TABELLA = MessaggiSync::TABELLA;
    static inline const QString &TSINIZIALE = MessaggiSync::TSINIZIALE;
    static inline const QString &TSTARGET = MessaggiSync::TSTARGET;
    static inline const QString &ID = MessaggiSync::ID;

    // A kind the app accepts, in the order it applies them.
    struct Tipologia
    {
        QString radice;
        int tipo;
    };
    static const QList<Tipologia> &getTipologie();

    explicit GestoreSync(QObject *parent = nullptr);
    ~GestoreSync() override;

    void setListener(ProgressListener *listener) { m_listener = RiferimentoListener(listener); }
    void setUrl(const QString &url) { m_url = url; }
    void setSimulazione(bool simulazione) { m_simulazione = simulazione; }
    void setVerbose(bool verbose) { m_verbose = verbose; }
    [[nodiscard]] QString getUrl() const { return m_url; }
    [[nodiscard]] bool isSimulazione() const { return m_simulazione; }
    [[nodiscard]] bool isVerbose() const { return m_verbose; }

    // Posts the first message and returns; a failure before it is posted
    // (the database closed, say) reaches the listener as one errore.
    void iniziaSync(const QString &password);
    // Handles one reply; never throws.
    // Acts on the reply `leggi` reads; what it throws ends the run.
    void elabora(const std::function<MessaggiSync::Risposta()> &leggi);

    [[nodiscard]] bool isTerminato() const { return m_stato == Stato::Terminato; }

    // As the listener of its own HTTP exchanges.
    void completato() override {}
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32) override {}
    void info(const QString &testo) override { m_listener->info(testo); }
    void popupOk(const QString &testo) override { m_listener->popupOk(testo); }
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &dati) override;

private:
    enum class Stato { Creato, InCorso, Terminato };

    void elaboraPasso1(const MessaggiSync::Risposta &risposta);
    void elaboraPasso2(const MessaggiSync::Risposta &risposta);
    void elaboraPasso3(const MessaggiSync::Risposta &risposta);
    void elaboraMessaggio(const MessaggiSync::Risposta &risposta);
    void eseguiEliminazioni(const MessaggiSync::Risposta &risposta);
    void raccogliRichieste(const MessaggiSync::Risposta &risposta);
    void elaboraDatiPasso2(const MessaggiSync::Risposta &risposta, const Tipologia &tipologia);
    void applicaTimestampTarget();

    [[nodiscard]] ListaModifiche leggiModifiche() const;
    void invia(const QDomDocument &messaggio);
    void invia(const QString &testo);
    void terminaConErrore(const std::exception &errore);
    void terminaCompletato();
    void termina();
    void rilasciaSeFinito();

    QString m_url;
    QString m_sessione;
    bool m_simulazione = false;
    bool m_verbose = false;
    RiferimentoListener m_listener;
    ListaOggetti m_oggettiDaInviare;
    ListaModifiche m_listaTsTarget;
    TabelleSync m_supportate;
    Stato m_stato = Stato::Creato;
    int m_scambiAperti = 0;
};
