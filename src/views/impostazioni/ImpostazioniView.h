// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"
#include "views/common/GrigliaMenu.h"

#include <QString>
#include <QUrl>

// The settings menu: agenda settings and sync settings.
class ImpostazioniView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(int columns READ getColumns CONSTANT)
    Q_PROPERTY(int size READ getSize CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Impostazioni");

    explicit ImpostazioniView(QObject *parent = nullptr);

    [[nodiscard]] int getColumns() { return m_griglia.getColumns(); }
    [[nodiscard]] int getSize() { return m_griglia.getSize(); }

    // btnAgenda, btnSync, the back and home buttons.
    Q_INVOKABLE void apriAgenda();
    Q_INVOKABLE void apriSync();
    Q_INVOKABLE void indietro();
    Q_INVOKABLE void home();
    // Added to the display: the display metrics follow the shown area.
    Q_INVOKABLE void mostrata(int larghezza, int altezza);

private:
    void apri(const QString &nome);

    GrigliaMenu m_griglia;
    bool m_mostrata = false;
};
