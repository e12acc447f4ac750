// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class Navigatore;

// The C++ side of a screen: all of its state and behaviour. Its QML file only
// lays out and binds what it exposes. The navigator makes one when the screen
// comes on top and destroys it when it is covered or popped.
class Schermata : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString titolo READ getTitolo NOTIFY titoloCambiato)

public:
    explicit Schermata(QObject *parent = nullptr);

    [[nodiscard]] QString getTitolo() const { return m_titolo; }
    void setTitolo(const QString &titolo);

    [[nodiscard]] Navigatore *getNavigatore() const;
    [[nodiscard]] QVariant getDati() const { return m_dati; }

    // Lifecycle, called by the navigator in this order.
    virtual void inizializza() {}
    virtual void creazioneCompletata() {}
    virtual void attivazione() {}

    // The hardware Back key; true when the screen handled it itself,
    // false to let the navigator pop it.
    virtual bool tastoIndietro() { return false; }

signals:
    void titoloCambiato();

private:
    friend class Navigatore;
    QPointer<QObject> m_navigatore; // the Navigatore that made this screen
    QVariant m_dati;
    QString m_titolo;
};
