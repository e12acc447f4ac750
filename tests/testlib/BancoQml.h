// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QQmlComponent;

// The bench of the QML tests: one engine prepared as the app prepares its
// own, kept for the whole test class (the module's singletons belong to the
// first engine that uses them); for each test the phone of 480x800, a window
// of its size offscreen and the component under test loaded into it. Every
// warning written meanwhile (QML load errors and binding warnings among them)
// is collected, and fails the test when its window closes.
class BancoQml
{
public:
    // From initTestCase and cleanupTestCase.
    void preparaMotore();
    void fermaMotore();
    // From init: the device, and the window shown (on that colour, if valid).
    void apriFinestra(const QColor &sfondo = QColor());
    // From cleanup: the component and the window go; any warning written
    // since apriFinestra() fails the test.
    void chiudiFinestra();

    // The component made from QML text, with the module's imports, in the
    // window; nullptr, the reason among the warnings, when it does not load.
    QQuickItem *carica(const QByteArray &corpo);
    // The same for the file at that address, with its initial properties.
    QQuickItem *caricaUrl(const QUrl &indirizzo, const QVariantMap &proprieta = {});
    void scarica() { m_radice.reset(); }

    template<typename T = QQuickItem>
    [[nodiscard]] T *trova(const char *nome) const
    {
        return m_radice ? m_radice->findChild<T *>(QLatin1String(nome)) : nullptr;
    }
    // A mouse click on the item, at that point of it or at its centre.
    void clicca(const QQuickItem *item, QPointF punto = QPointF(-1, -1));

    [[nodiscard]] QQmlEngine &motore() const { return *m_motore; }
    [[nodiscard]] QQuickWindow *finestra() const { return m_finestra.get(); }
    [[nodiscard]] QObject *radice() const { return m_radice.get(); }

private:
    QQuickItem *crea(QQmlComponent &componente, const QVariantMap &proprieta);

    std::unique_ptr<QQmlEngine> m_motore;
    std::unique_ptr<QQuickWindow> m_finestra;
    std::unique_ptr<QObject> m_radice;
};
