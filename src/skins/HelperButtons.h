// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "icons/IconaVettoriale.h"

#include <QImage>
#include <QObject>
#include <QUrl>

template<class T>
class Singleton;

class QQmlEngine;
class QQuickItem;

// Icon bitmaps for the menu buttons, rendered from the vector icons at the
// side `sizeIcona` that the display metrics keep, and buttons that already
// bear one of the button skins. Static class; its one instance lets QML ask
// for the bitmaps.
class HelperButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_SINGLETON_QML(HelperButtons)
    Q_PROPERTY(int sizeIcona READ getSizeIcona NOTIFY sizeIconaCambiata)

public:
    static HelperButtons &getInstance();
    // Nothing to reset; the instance stays at the address QML holds.
    static void resetPerTest() {}

    // The side of every icon bitmap, in pixels.
    [[nodiscard]] static int getSizeIcona();

    // A new transparent square bitmap of the icon class; nothing is cached.
    template<typename T>
    [[nodiscard]] static QImage getButtonIcon()
    {
        T icona;
        return rendi(icona);
    }
    // The same by the icon's name; a null image for a name that is no icon.
    [[nodiscard]] static QImage getButtonIcon(const QString &nome);
    // The icon drawn into a bitmap of sizeIcona x sizeIcona.
    [[nodiscard]] static QImage rendi(IconaVettoriale &icona);

    // For QML: a new bitmap of the named icon as an image address the
    // button shows as it is, without drawing the vector again.
    [[nodiscard]] Q_INVOKABLE QUrl getButtonIconUrl(const QString &nome) const;
    [[nodiscard]] static QUrl comeIndirizzo(const QImage &bitmap);

    // New buttons bearing ButtonRoundSkin, ButtonSkinThinOrvan and
    // ButtonSkinFlatOrvan, owned by the caller; no label, icon or handler.
    // nullptr when the engine cannot make them.
    [[nodiscard]] static QQuickItem *initRoundButton(QQmlEngine &engine);
    [[nodiscard]] static QQuickItem *initThinButton(QQmlEngine &engine);
    [[nodiscard]] static QQuickItem *initFlatButton(QQmlEngine &engine);

signals:
    void sizeIconaCambiata();

private:
    HelperButtons();
    friend class Singleton<HelperButtons>;
};
