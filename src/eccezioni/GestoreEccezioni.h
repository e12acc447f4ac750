// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "eccezioni/EccezioneUtente.h"

#include <QLoggingCategory>
#include <QObject>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

// The last step of every error handling: show the message to the user, or
// only write it to the debug trace. Never throws.
class GestoreEccezioni
{
public:
    // How a message reaches the user. The frame installs it at start-up (the
    // screens' OK box), since the core knows no screen; until then a message
    // meant for the user only goes to the trace.
    using Avviso = std::function<void(const QString &testo, QObject *contenitore)>;
    static void setAvviso(Avviso avviso);

    // What the user reads for a failure whose own text is internal (an
    // engine's, a closed database's): the data layer knows them, and the
    // frame installs its translation at start-up. None: the failure's own text.
    using Traduttore = std::function<std::optional<QString>(const std::exception &errore)>;
    static void setTraduttore(Traduttore traduttore);

    static inline const QString ERRORE_IMPREVISTO =
        QStringLiteral("Errore imprevisto: riprova; se l'errore si ripete, chiudi e riapri l'app.");
    // The Italian text to show for a failure: the installed translation, else
    // the message of one of ours, else ERRORE_IMPREVISTO (the text of an
    // error that is not ours is never the user's to read). The caller traces
    // the failure's own words. Never throws.
    [[nodiscard]] static QString testoPerUtente(const std::exception &errore) noexcept;
    // The same text as the error a boundary hands on or shows (with the
    // failure's id); the failure's own words, when the user reads others, go
    // to the trace under the area's category.
    [[nodiscard]] static EccezioneUtente perUtente(const std::exception &errore,
                                                   QMessageLogger::CategoryFunction categoria);

    static void gestisciEccezioneGui(const std::exception &errore, QObject *contenitore = nullptr) noexcept;
    static void gestisciEccezioneNascosta(const std::exception &errore) noexcept;

    // Runs f at a boundary that no exception may cross (slot, timer, QML call):
    // whatever it throws is traced and swallowed. Returns false when f threw.
    template<typename F>
    static bool proteggi(F &&f) noexcept
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const std::exception &e) {
            gestisciEccezioneNascosta(e);
        } catch (...) {
            gestisciEccezioneNascosta(EccezioneUtente(QStringLiteral("Errore sconosciuto")));
        }
        return false;
    }

    // As proteggi, but the message is shown to the user.
    template<typename F>
    static bool proteggiGui(F &&f, QObject *contenitore = nullptr) noexcept
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const std::exception &e) {
            gestisciEccezioneGui(e, contenitore);
        } catch (...) {
            gestisciEccezioneGui(EccezioneUtente(ERRORE_IMPREVISTO), contenitore);
        }
        return false;
    }
};
