// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"
#include "views/common/Navigazione.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

// The C++ side of a screen: all of its state and behaviour. Its QML file only
// lays out and binds what it exposes. The navigator makes one when the screen
// comes on top and destroys it when it is covered or popped.
class Schermata : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString titolo READ getTitolo NOTIFY titoloCambiato)
    // The action bar's back arrow at the density in use.
    Q_PROPERTY(QUrl iconaIndietro READ getIconaIndietro CONSTANT)

public:
    explicit Schermata(QObject *parent = nullptr);

    [[nodiscard]] QString getTitolo() const { return m_titolo; }
    void setTitolo(const QString &titolo);
    [[nodiscard]] static QUrl getIconaIndietro();

    [[nodiscard]] QVariant getDati() const { return m_dati; }

    // Lifecycle, called by the navigator in this order.
    virtual void inizializza() {}
    virtual void creazioneCompletata() {}
    virtual void attivazione() {}

    // The hardware Back key; true when the screen handled it itself,
    // false to let the navigator pop it.
    virtual bool tastoIndietro() { return false; }
    // The action bar's back button: it closes the screen; a screen whose
    // back button does more overrides it.
    Q_INVOKABLE virtual void indietro();

    // A covered screen is destroyed and made again from its screen data;
    // one that answers true lives on under the screens pushed over it and,
    // back on top, is only activated again.
    [[nodiscard]] virtual bool restaVivaSeCoperta() const { return false; }

protected:
    // Screen changes asked of the navigator; without one (a screen driven on
    // its own), or once this screen is no longer the one shown, they do nothing.
    void apriSchermata(const QString &nome, const QVariant &dati = QVariant(), int transizione = Transizione::Predefinita);
    void sostituisciSchermata(const QString &nome, const QVariant &dati = QVariant(),
                              int transizione = Transizione::Predefinita);
    void chiudiSchermata(int transizione = Transizione::Predefinita);
    void tornaAllaPrima(int transizione = Transizione::Predefinita);
    // Quits the app (through the navigator, which the frame gives its exit).
    void esciDallApp();
    // True while this screen is the one shown (or is driven on its own).
    [[nodiscard]] bool isInCima() const;

signals:
    void titoloCambiato();

private:
    [[nodiscard]] Navigazione *navigazioneAttiva() const;

    friend class Navigazione;
    QPointer<Navigazione> m_navigazione;
    QVariant m_dati;
    QString m_titolo;
};
