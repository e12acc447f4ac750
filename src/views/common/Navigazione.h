// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Transizione.h"

#include <QObject>
#include <QString>
#include <QVariant>

class Schermata;

// What a screen may ask of the frame: screen changes and quitting. The
// frame's navigator implements it; screens never see the navigator itself.
class Navigazione : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void pushView(const QString &nome, const QVariant &dati = QVariant(), int transizione = Transizione::Predefinita) = 0;
    virtual void replaceView(const QString &nome, const QVariant &dati = QVariant(), int transizione = Transizione::Predefinita) = 0;
    virtual void popView(int transizione = Transizione::Predefinita) = 0;
    virtual void popToFirstView(int transizione = Transizione::Predefinita) = 0;
    virtual void esci() = 0;
    [[nodiscard]] virtual Schermata *getSchermataCorrente() const = 0;

protected:
    // Hands a new screen its navigator and screen data.
    void prepara(Schermata &schermata, const QVariant &dati);
};
