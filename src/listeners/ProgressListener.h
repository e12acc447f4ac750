// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "eccezioni/EccezioneUtente.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// The callback contract of every long or asynchronous operation.
// Each listener carries an anchor that dies with it, so a producer that
// outlives its listener (RiferimentoListener) never calls a destroyed object.
class ProgressListener
{
public:
    using Risposta = std::function<void(bool)>;

    ProgressListener() : m_ancora(std::make_shared<ProgressListener *>(this)) {}
    ProgressListener(const ProgressListener &) = delete;
    ProgressListener &operator=(const ProgressListener &) = delete;
    virtual ~ProgressListener() { *m_ancora = nullptr; }

    virtual void completato() = 0;
    virtual void errore(const EccezioneUtente &errore) = 0;
    virtual void percentuale(quint32 valore) = 0;
    virtual void info(const QString &testo) = 0;
    virtual void popupOk(const QString &testo) = 0;
    virtual void richiedi(const QString &domanda, Risposta risposta) = 0;
    virtual void setDati(const QVariant &dati) = 0;

private:
    friend class RiferimentoListener;
    std::shared_ptr<ProgressListener *> m_ancora;
};
