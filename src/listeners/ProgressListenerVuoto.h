// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

// The listener that does nothing visible: the default of every operation.
// It never answers richiedi, so a producer that asks it stays stopped.
class ProgressListenerVuoto final : public ProgressListener
{
public:
    static ProgressListenerVuoto &istanza();

    void completato() override {}
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32 valore) override;
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &) override {}
};
