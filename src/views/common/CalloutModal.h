// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class QQuickWindow;

// A modal drop-down panel anchored to a control. This object holds the
// panel's state; PannelloCallout.qml draws it and follows `aperto`.
// Whatever way the panel goes (its own close, the Back key, the panel or its
// owner control being destroyed) the app-wide open flag is cleared, so no
// editor stays locked behind a panel that is no longer there.
class CalloutModal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bloccaBack READ isBloccaBack WRITE setBloccaBack NOTIFY bloccaBackCambiato)
    Q_PROPERTY(bool aperto READ isAperto NOTIFY apertoCambiato)
    Q_PROPERTY(bool modale READ isModale NOTIFY apertoCambiato)
    // The control the panel points at; none when it was opened without one.
    Q_PROPERTY(QObject *proprietario READ getProprietario NOTIFY apertoCambiato)

public:
    explicit CalloutModal(QObject *parent = nullptr);
    ~CalloutModal() override;

    [[nodiscard]] bool isBloccaBack() const { return m_bloccaBack; }
    // Chosen before opening: whether the panel swallows the Back key while open.
    void setBloccaBack(bool blocca);

    [[nodiscard]] bool isAperto() const { return m_aperto; }
    [[nodiscard]] bool isModale() const { return m_modale; }
    [[nodiscard]] QObject *getProprietario() const { return m_proprietario.data(); }

    Q_INVOKABLE void open(QObject *proprietario = nullptr, bool modale = false);
    Q_INVOKABLE void close(bool commit = false, const QVariant &dati = QVariant());

    // The Back key while the panel is open: swallowed when Back-blocking is
    // on, otherwise it closes the panel without commit. True when the key
    // was used up here (always, while open).
    Q_INVOKABLE bool tastoIndietro();

signals:
    void bloccaBackCambiato();
    void apertoCambiato();
    // The close notification: commit flag and data.
    void chiuso(bool commit, const QVariant &dati);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    // Subclasses prepare their content here, before the panel shows.
    virtual void primaDiAprire() {}

private:
    void fermaAscolto();
    void proprietarioDistrutto();

    bool m_bloccaBack = false;
    bool m_aperto = false;
    bool m_modale = false;
    QPointer<QObject> m_proprietario;
    QPointer<QQuickWindow> m_superficie; // where Back is swallowed while blocked
    QMetaObject::Connection m_distruzione;
};
