// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/Schermata.h"
#include "views/strumenti/GrigliaMenu.h"

#include <QString>
#include <QUrl>

// The settings menu: agenda settings and sync settings.
class ImpostazioniView : public Schermata
{
    Q_OBJECT
    Q_PROPERTY(int columns READ getColumns CONSTANT)
    Q_PROPERTY(int size READ getSize CONSTANT)
    Q_PROPERTY(QUrl iconaIndietro READ getIconaIndietro CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Impostazioni");

    explicit ImpostazioniView(QObject *parent = nullptr);

    [[nodiscard]] int getColumns() { return m_griglia.getColumns(); }
    [[nodiscard]] int getSize() { return m_griglia.getSize(); }
    [[nodiscard]] static QUrl getIconaIndietro();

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
