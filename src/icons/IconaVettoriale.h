// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;

// A vector drawing on a 550 x 550 view box. Given a width and a height it
// scales its drawing to fill them. Each menu icon is a class of its own
// (IconeMenu.h); the names live in the namespace `icons`, apart from the
// records and controllers that share them.
class IconaVettoriale
{
public:
    static constexpr int VIEW_BOX = 550;

    virtual ~IconaVettoriale() = default;

    [[nodiscard]] virtual QString nome() const = 0;
    // The drawing as an SVG document on the view box "0 0 550 550".
    [[nodiscard]] virtual QByteArray disegno() const = 0;

    void setWidth(int larghezza) { m_larghezza = larghezza; }
    void setHeight(int altezza) { m_altezza = altezza; }
    [[nodiscard]] int width() const { return m_larghezza; }
    [[nodiscard]] int height() const { return m_altezza; }

    // Draws at the painter's origin, the view box scaled to width x height.
    void render(QPainter &pittore) const;

    // The menu icons by name; nullptr for a name that is not one.
    [[nodiscard]] static std::unique_ptr<IconaVettoriale> crea(const QString &nome);
    [[nodiscard]] static QStringList nomi();

private:
    int m_larghezza = VIEW_BOX;
    int m_altezza = VIEW_BOX;
};
