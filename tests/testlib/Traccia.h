// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Every trace line written while it lives, with its category; the lines are
// kept here instead of printed.
class Traccia
{
public:
    Traccia();
    ~Traccia();
    Traccia(const Traccia &) = delete;
    Traccia &operator=(const Traccia &) = delete;

    // The texts, in the order they were written.
    [[nodiscard]] static QStringList righe();
    // Whether a line of the category holds the text.
    [[nodiscard]] static bool contiene(const QString &categoria, const QString &testo);

private:
    QtMessageHandler m_precedente;
};
