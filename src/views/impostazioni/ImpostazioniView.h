// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/SchermataMenu.h"

#include <QString>
#include <QUrl>

// The settings menu: agenda settings and sync settings.
class ImpostazioniView : public SchermataMenu
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP

public:
    static inline const QString TITOLO = QStringLiteral("Impostazioni");

    explicit ImpostazioniView(QObject *parent = nullptr);

    // btnAgenda, btnSync and the home button (back: the menu's own).
    Q_INVOKABLE void apriAgenda();
    Q_INVOKABLE void apriSync();
    Q_INVOKABLE void home();
    // Added to the display: the display metrics follow the shown area.
    Q_INVOKABLE void mostrata(int larghezza, int altezza);

private:
    bool m_mostrata = false;
};
