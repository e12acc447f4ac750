// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/GrigliaMenu.h"
#include "views/common/Schermata.h"

// A menu screen: a grid of buttons, each opening a screen, and a back button
// that closes the menu.
class SchermataMenu : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(int columns READ getColumns CONSTANT)
    Q_PROPERTY(int size READ getSize CONSTANT)

public:
    using Schermata::Schermata;

    [[nodiscard]] int getColumns() { return m_griglia.getColumns(); }
    [[nodiscard]] int getSize() { return m_griglia.getSize(); }

protected:
    void apri(const QString &nome) { apriSchermata(nome); }

private:
    GrigliaMenu m_griglia;
};
