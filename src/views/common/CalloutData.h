// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/CalloutModal.h"

#include <QDateTime>
#include <QStringList>

// The date and time picker: a drop-down panel with an Italian spinner (day,
// month and year in the date mode; hours and minutes in the time mode).
// The spinner's fields live here; PannelloData.qml shows them on tumblers.
// The result is always a whole local date-time: the start value with only
// the fields of the mode replaced, computed with calendar arithmetic.
class CalloutData : public CalloutModal
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime dataSelezionata READ getDataSelezionata WRITE setDataSelezionata NOTIFY dataSelezionataCambiata)
    Q_PROPERTY(QString displayMode READ getDisplayMode WRITE setDisplayMode NOTIFY displayModeCambiato)
    Q_PROPERTY(bool modoOra READ isModoOra NOTIFY displayModeCambiato)
    Q_PROPERTY(int anno READ getAnno WRITE setAnno NOTIFY spinnerCambiato)
    Q_PROPERTY(int mese READ getMese WRITE setMese NOTIFY spinnerCambiato)
    Q_PROPERTY(int giorno READ getGiorno WRITE setGiorno NOTIFY spinnerCambiato)
    Q_PROPERTY(int ora READ getOra WRITE setOra NOTIFY spinnerCambiato)
    Q_PROPERTY(int minuto READ getMinuto WRITE setMinuto NOTIFY spinnerCambiato)
    Q_PROPERTY(int giorniNelMese READ getGiorniNelMese NOTIFY giorniNelMeseCambiati)
    Q_PROPERTY(QStringList nomiMesi READ getNomiMesi CONSTANT)
    Q_PROPERTY(QString nomeGiorno READ getNomeGiorno NOTIFY spinnerCambiato)
    Q_PROPERTY(QString testoValore READ getTestoValore NOTIFY spinnerCambiato)
    Q_PROPERTY(int annoMinimo READ getAnnoMinimo CONSTANT)
    Q_PROPERTY(int annoMassimo READ getAnnoMassimo CONSTANT)
    Q_PROPERTY(QString etichettaConferma READ getEtichettaConferma CONSTANT)
    Q_PROPERTY(QString etichettaAnnulla READ getEtichettaAnnulla CONSTANT)
    Q_PROPERTY(double frazioneSchermo READ getFrazioneSchermo CONSTANT)

public:
    static inline const QString MODO_DATA = QStringLiteral("date");
    static inline const QString MODO_ORA = QStringLiteral("time");
    static inline const QString LOCALE = QStringLiteral("it_IT");
    // Share of the screen the panel takes, in both directions.
    static constexpr double FRAZIONE_SCHERMO = 0.8;
    static constexpr int ANNO_MINIMO = 1900;
    static constexpr int ANNO_MASSIMO = 2100;

    explicit CalloutData(QObject *parent = nullptr);

    [[nodiscard]] QDateTime getDataSelezionata() const { return m_dataSelezionata; }
    void setDataSelezionata(const QDateTime &data);
    [[nodiscard]] QString getDisplayMode() const { return m_displayMode; }
    // Any text but the time mode's counts as the date mode.
    void setDisplayMode(const QString &modo);
    [[nodiscard]] bool isModoOra() const { return m_displayMode == MODO_ORA; }

    [[nodiscard]] int getAnno() const { return m_giornoScelto.year(); }
    [[nodiscard]] int getMese() const { return m_giornoScelto.month(); }
    [[nodiscard]] int getGiorno() const { return m_giornoScelto.day(); }
    [[nodiscard]] int getOra() const { return m_ora; }
    [[nodiscard]] int getMinuto() const { return m_minuto; }
    // Year and month changes keep the day inside the new month (31 January
    // to February gives its last day).
    void setAnno(int anno);
    void setMese(int mese);
    void setGiorno(int giorno);
    void setOra(int ora);
    void setMinuto(int minuto);

    [[nodiscard]] int getGiorniNelMese() const { return m_giornoScelto.daysInMonth(); }
    [[nodiscard]] static QStringList getNomiMesi();
    [[nodiscard]] QString getNomeGiorno() const;
    [[nodiscard]] QString getTestoValore() const;
    [[nodiscard]] static int getAnnoMinimo() { return ANNO_MINIMO; }
    [[nodiscard]] static int getAnnoMassimo() { return ANNO_MASSIMO; }
    [[nodiscard]] static QString getEtichettaConferma() { return QStringLiteral("Conferma"); }
    [[nodiscard]] static QString getEtichettaAnnulla() { return QStringLiteral("Annulla"); }
    [[nodiscard]] static double getFrazioneSchermo() { return FRAZIONE_SCHERMO; }

    // What the spinner shows now, as the whole date-time confirm would give.
    [[nodiscard]] Q_INVOKABLE QDateTime valoreSpinner() const;

    // The confirm button: takes the spinner's value and closes with commit.
    Q_INVOKABLE void conferma();
    // The cancel button: closes without commit and without data.
    Q_INVOKABLE void annulla();

signals:
    void dataSelezionataCambiata();
    void displayModeCambiato();
    void spinnerCambiato();
    // Apart from spinnerCambiato, so the day wheel is rebuilt only when the length changes.
    void giorniNelMeseCambiati();

protected:
    void primaDiAprire() override;

private:
    void impostaSpinner(const QDateTime &valore);
    void cambiaGiorno(const QDate &giorno);

    QDateTime m_dataSelezionata;
    QString m_displayMode = MODO_DATA;
    QDateTime m_partenza; // the spinner's start value
    QDate m_giornoScelto;
    int m_ora = 0;
    int m_minuto = 0;
};
