// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QQueue>
#include <QString>

template<class T>
class Singleton;

// The one-button message box. The message text is one class-wide value; a
// box copies it when it opens, so a later text never relabels a box already
// on screen. Boxes opened while one is showing wait their turn. This one
// instance is the window's presenter (FinestraPopUpOk.qml shows its head).
class PopUpOk : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_SINGLETON_QML(PopUpOk)
    Q_PROPERTY(QString testo READ getTesto NOTIFY cambiato)
    Q_PROPERTY(bool aperto READ isAperto NOTIFY cambiato)
    Q_PROPERTY(QString etichettaOk READ getEtichettaOk CONSTANT)

public:
    static PopUpOk &getInstance();
    static void resetPerTest();

    // Sets the class-wide text and opens a box with it over the container
    // (the window when none is given). Returns at once.
    static void show(const QString &testo, QObject *contenitore = nullptr);
    // The long form: set the class-wide text, then open a box.
    static void setTesto(const QString &testo);
    [[nodiscard]] static QString getTestoClasse();
    static void apri(QObject *contenitore = nullptr);

    // The text of the box on screen (empty when none is open).
    [[nodiscard]] QString getTesto() const { return m_coda.isEmpty() ? QString() : m_coda.head(); }
    [[nodiscard]] static QString getEtichettaOk() { return QStringLiteral("OK"); }
    [[nodiscard]] bool isAperto() const { return !m_coda.isEmpty(); }
    [[nodiscard]] int inAttesa() const { return int(m_coda.size()); }

    // The button: closes the box on screen (commit, data true) and shows the
    // next one, if any.
    Q_INVOKABLE void chiudi();

signals:
    void cambiato();
    void chiuso(const QString &testo);

private:
    PopUpOk() = default;
    friend class Singleton<PopUpOk>;
    QQueue<QString> m_coda;
    QString m_testoClasse;
};
