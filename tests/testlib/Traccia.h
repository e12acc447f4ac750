// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Every trace line written while it lives, from any thread, with its
// category. The lines are kept here instead of printed; warnings and worse
// still reach the handler that was there before, so they show in the log.
class Traccia
{
public:
    enum class Categorie {
        ComeSono, // the filter rules as they are
        Tutte,    // every debug line of every category, to look for what must never be traced
    };

    explicit Traccia(Categorie categorie = Categorie::ComeSono);
    ~Traccia();
    Traccia(const Traccia &) = delete;
    Traccia &operator=(const Traccia &) = delete;

    // The texts, in the order they were written.
    [[nodiscard]] static QStringList righe();
    // Whether a line of the category holds the text.
    [[nodiscard]] static bool contiene(const QString &categoria, const QString &testo);
    // Whether a line of any category holds the text.
    [[nodiscard]] static bool contiene(const QString &testo);

private:
    QtMessageHandler m_precedente;
    bool m_tutte;
};
