// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

// The placeholder a list screen shows instead of an empty list: a big icon,
// a text, a small icon and a second text, centred one under the other.
// Colour and font size are read when the placeholder is made.
class GroupListaVuota : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupListaVuotaLogica)
    Q_PROPERTY(QString iconaGrande READ getIconaGrande WRITE setIconaGrande NOTIFY cambiato)
    Q_PROPERTY(QString testo1 READ getTesto1 WRITE setTesto1 NOTIFY cambiato)
    Q_PROPERTY(QString iconaPiccola READ getIconaPiccola WRITE setIconaPiccola NOTIFY cambiato)
    Q_PROPERTY(QString testo2 READ getTesto2 WRITE setTesto2 NOTIFY cambiato)
    Q_PROPERTY(QUrl sorgenteGrande READ getSorgenteGrande NOTIFY cambiato)
    Q_PROPERTY(QUrl sorgentePiccola READ getSorgentePiccola NOTIFY cambiato)
    Q_PROPERTY(int altezzaGrande READ getAltezzaGrande CONSTANT)
    Q_PROPERTY(int altezzaPiccola READ getAltezzaPiccola CONSTANT)
    Q_PROPERTY(int margine READ getMargine CONSTANT)
    Q_PROPERTY(QColor coloreTesto READ getColoreTesto CONSTANT)
    Q_PROPERTY(int dimensioneFont READ getDimensioneFont CONSTANT)

public:
    static constexpr int MARGINE = 20;

    explicit GroupListaVuota(QObject *parent = nullptr);
    GroupListaVuota(const QString &iconaGrande, const QString &testo1, const QString &iconaPiccola,
                    const QString &testo2, QObject *parent = nullptr);

    [[nodiscard]] QString getIconaGrande() const { return m_iconaGrande; }
    [[nodiscard]] QString getTesto1() const { return m_testo1; }
    [[nodiscard]] QString getIconaPiccola() const { return m_iconaPiccola; }
    [[nodiscard]] QString getTesto2() const { return m_testo2; }
    void setIconaGrande(const QString &nome);
    void setTesto1(const QString &testo);
    void setIconaPiccola(const QString &nome);
    void setTesto2(const QString &testo);

    // The icon files by the path rule of Icone, as resources of the app.
    [[nodiscard]] QUrl getSorgenteGrande() const;
    [[nodiscard]] QUrl getSorgentePiccola() const;
    [[nodiscard]] static int getAltezzaGrande();
    [[nodiscard]] static int getAltezzaPiccola();
    [[nodiscard]] static int getMargine() { return MARGINE; }
    [[nodiscard]] QColor getColoreTesto() const { return m_coloreTesto; }
    [[nodiscard]] int getDimensioneFont() const { return m_dimensioneFont; }

signals:
    void cambiato();

private:
    void imposta(QString &campo, const QString &valore);

    QString m_iconaGrande;
    QString m_testo1;
    QString m_iconaPiccola;
    QString m_testo2;
    QColor m_coloreTesto;
    int m_dimensioneFont = 0;
};
