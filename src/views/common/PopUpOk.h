// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

// The one-button message box. Boxes shown while one is open wait their turn;
// each keeps the text it was given.
class PopUpOk : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString testo READ getTesto NOTIFY cambiato)
    Q_PROPERTY(bool aperto READ isAperto NOTIFY cambiato)

public:
    static PopUpOk &getInstance();
    static void resetPerTest();

    // Shows the text over the container (the window when none is given).
    static void show(const QString &testo, QObject *contenitore = nullptr);

    [[nodiscard]] QString getTesto() const { return m_coda.isEmpty() ? QString() : m_coda.head(); }
    [[nodiscard]] bool isAperto() const { return !m_coda.isEmpty(); }
    [[nodiscard]] int inAttesa() const { return int(m_coda.size()); }

    // The button: closes the current box and shows the next one, if any.
    Q_INVOKABLE void chiudi();

signals:
    void cambiato();
    void chiuso(const QString &testo);

private:
    PopUpOk() = default;
    QQueue<QString> m_coda;
};
