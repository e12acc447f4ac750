// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "listeners/ProgressListener.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QStringList>

// The database-update screen: runs the pending schema upgrades as their
// listener, shows their progress in a rolling log (newest first) and asks
// whether to go on after a failed statement.
class AggiornamentoView : public Schermata, public ProgressListener
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString messaggi READ getMessaggi NOTIFY messaggiCambiati)
    Q_PROPERTY(bool continuaAbilitato READ isContinuaAbilitato NOTIFY continuaCambiato)

public:
    static inline const QString TITOLO = QStringLiteral("Aggiornamento dati");
    static inline const QString ERRORE_AGGIORNAMENTO = QStringLiteral("Errore di aggiornamento");
    static constexpr int LIMITE_LOG = 15;

    explicit AggiornamentoView(QObject *parent = nullptr);
    ~AggiornamentoView() override;

    void attivazione() override;

    [[nodiscard]] QString getMessaggi() const { return m_messaggi; }
    [[nodiscard]] QStringList getArrayMessaggi() const { return m_arrayMessaggi; }
    [[nodiscard]] bool isContinuaAbilitato() const { return m_continuaAbilitato; }

    // The continue button.
    Q_INVOKABLE void continua();

    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32 valore) override;
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &dati) override;

signals:
    void messaggiCambiati();
    void continuaCambiato();

private:
    void setContinuaAbilitato(bool abilitato);

    QStringList m_arrayMessaggi;
    QString m_messaggi;
    bool m_continuaAbilitato = false;
};
