// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QString>

// The gender switch of the contact editor: on reads "Femminile", off "Maschile".
class ToggleSwitchGenere : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleSwitchGenereLogica)
    Q_PROPERTY(bool selezionato READ isSelezionato WRITE setSelezionato NOTIFY cambiato)
    Q_PROPERTY(QString etichetta READ getEtichetta NOTIFY cambiato)

public:
    static inline const QString FEMMINILE = QStringLiteral("Femminile");
    static inline const QString MASCHILE = QStringLiteral("Maschile");

    explicit ToggleSwitchGenere(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool isSelezionato() const { return m_selezionato; }
    void setSelezionato(bool v)
    {
        if (v == m_selezionato)
            return;
        m_selezionato = v;
        emit cambiato();
    }
    [[nodiscard]] QString getEtichetta() const { return m_selezionato ? FEMMINILE : MASCHILE; }

signals:
    void cambiato();

private:
    bool m_selezionato = false;
};
