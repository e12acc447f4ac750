// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"
#include "control/Agenda.h"

#include "views/common/Schermata.h"

#include <QDateTime>
#include <QString>
#include <memory>

class Appuntamento;

// Postpones an event: a copy at the new start with the same clock length,
// category, case file and place, and the old event marked postponed. The
// event comes as the screen data.
class RinviaAppuntamentoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString descrizione MEMBER m_descrizione NOTIFY campiCambiati)
    Q_PROPERTY(QString dataInizio READ getDataInizio NOTIFY campiCambiati)
    Q_PROPERTY(QString oraInizio READ getOraInizio NOTIFY campiCambiati)
    // Where both pickers open.
    Q_PROPERTY(QDateTime dataSelezionata READ getDataSelezionata NOTIFY campiCambiati)

public:
    static inline const QString TITOLO = QStringLiteral("Rinvia evento");
    static inline const QString DESCRIZIONE_VUOTA = QStringLiteral("Devi inserire la descrizione!");

    explicit RinviaAppuntamentoView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] QString getDataInizio() const;
    [[nodiscard]] QString getOraInizio() const;
    [[nodiscard]] QDateTime getDataSelezionata() const { return m_dataSelezionata; }
    [[nodiscard]] std::shared_ptr<Appuntamento> getAppuntamento() const { return m_evento; }

    Q_INVOKABLE void impostaData(const QDateTime &data);
    Q_INVOKABLE void impostaOra(const QDateTime &ora);
    Q_INVOKABLE void rinvia();

signals:
    void campiCambiati();

private:
    std::shared_ptr<Appuntamento> m_evento;
    QDateTime m_dataSelezionata;
    QString m_descrizione;
    // Fixed when the screen is built, from the event's start and end.
    Agenda::DurataRinvio m_durata;
};
