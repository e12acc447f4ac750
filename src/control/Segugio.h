// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <memory>

class ListaDBObject;

// The global search over events, case files and contacts. The results of
// the last search stay until the next one; each search makes new lists.
class Segugio
{
public:
    Segugio() = delete;

    static constexpr int RICERCA_TUTTO = 0;
    static constexpr int RICERCA_SOGGETTI = 1;
    static constexpr int RICERCA_APPUNTAMENTI = 2;
    static constexpr int RICERCA_PRATICHE = 3;
    // At most this many events and this many case files per search.
    static constexpr int MASSIMO_RISULTATI = 100;

    // An empty text leaves every list empty. The text is not trimmed.
    static void cerca(const QString &testo, int tipo = RICERCA_TUTTO);

    [[nodiscard]] static std::shared_ptr<ListaDBObject> getAppuntamenti();
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getPratiche();
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getSoggetti();
    // Events, then case files, then contacts.
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getTutto();

    // The three statements; every parameter is bound to the same pattern,
    // the limit (where there is one) last.
    [[nodiscard]] static QString queryAppuntamenti();
    [[nodiscard]] static QString queryPratiche();
    [[nodiscard]] static QString querySoggetti();

    static void resetPerTest();
};
