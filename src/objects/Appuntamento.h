// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QMetaType>
#include <memory>

class Comune;
class Pratica;

// An agenda event: appointment, hearing, deadline or outside event.
class Appuntamento : public RecordCampi<Appuntamento>
{
public:
    static inline const QString XML_ROOT = QStringLiteral("xa");
    static inline const QString XML_DESCRIZIONE = QStringLiteral("des");
    static inline const QString XML_COMPLETATO = QStringLiteral("com");
    static inline const QString XML_DATAINIZIO = QStringLiteral("dai");
    static inline const QString XML_DATAFINE = QStringLiteral("daf");
    static inline const QString XML_DATAPREAVVISO = QStringLiteral("dap");
    static inline const QString XML_DATACOMPLETAMENTO = QStringLiteral("dac");
    static inline const QString XML_AUTORITA = QStringLiteral("aut");
    static inline const QString XML_LUOGO = QStringLiteral("luo");
    static inline const QString XML_CATEGORIA = QStringLiteral("cat");
    static inline const QString XML_PRATICA = QStringLiteral("pra");
    static inline const QString XML_RINVIATO = QStringLiteral("rin");

    static constexpr int DURATA_MINIMA = 15; // minutes
    static inline const QString CATEGORIA_APPUNTAMENTO = QStringLiteral("Appuntamento");
    static inline const QString CATEGORIA_UDIENZA = QStringLiteral("Udienza");
    static inline const QString CATEGORIA_ADEMPIMENTO = QStringLiteral("Adempimento");
    static inline const QString CATEGORIA_EVENTOESTERNO = QStringLiteral("Evento esterno");

    // Starts at the next whole hour and lasts one hour.
    Appuntamento();

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();

    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    [[nodiscard]] bool isCompletato() const { return _completato; }
    // No start (invalid) only for junk received from outside: refused at save.
    [[nodiscard]] QDateTime getDataInizio() const { return _dataInizio; }
    [[nodiscard]] QDateTime getOraFine() const { return _dataFine; }
    [[nodiscard]] QDateTime getDataPreavviso() const { return _dataPreavviso; }
    [[nodiscard]] QDateTime getDataCompletamento() const { return _dataCompletamento; }
    [[nodiscard]] QString getAutorita() const { return _autorita; }
    [[nodiscard]] QString getIdLuogo() const { return _idLuogo; }
    [[nodiscard]] QString getCategoria() const { return _categoria; }
    [[nodiscard]] QString getIdPratica() const { return _idPratica; }
    [[nodiscard]] bool isRinviato() const { return _rinviato; }

    void setDescrizione(const QString &descrizione);
    void setCompletato(bool completato);
    // Moves the notice date with the start, keeping its distance in days.
    void setDataInizio(const QDateTime &data);
    void setDataPreavviso(const QDateTime &data);
    void setOraFine(const QDateTime &data);
    void setDataCompletamento(const QDateTime &data);
    void setCategoria(const QString &categoria);
    void setRinviato(bool rinviato);
    void setLuogo(const Comune *comune);
    void setPratica(const Pratica *pratica);
    // Category, case file and place of the other event, by their ids: a
    // place or case file this device does not hold is kept all the same.
    void copiaCollegamenti(const Appuntamento &altro);

    // Looked up at each call; none for "0" or no row.
    [[nodiscard]] std::shared_ptr<Comune> getLuogo() const;
    [[nodiscard]] std::shared_ptr<Pratica> getPratica() const;

    [[nodiscard]] qint64 getGiorniPreavviso() const;
    // The notice date n calendar days before the start, at the start's time.
    void setGiorniPreavviso(qint64 giorni);

    [[nodiscard]] QString toString() const override;
    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] bool isModificato() const override { return _modificato; }

protected:
    void controllaSalvataggio() override;

private:
    void setAutorita(const QString &id);
    void setIdLuogo(const QString &id);
    void setIdPratica(const QString &id);

    QString _descrizione = QStringLiteral("");
    bool _completato = false;
    // Dates made only when read: a list fills thousands of events and shows few dates.
    DataRiga _dataInizio;
    DataRiga _dataFine;
    DataRiga _dataPreavviso{0};
    DataRiga _dataCompletamento{0};
    QString _autorita = QStringLiteral("0");
    QString _idLuogo = QStringLiteral("0");
    QString _categoria = CATEGORIA_APPUNTAMENTO;
    QString _idPratica = QStringLiteral("0");
    bool _rinviato = false;
};

// An event as screen data (the postponement receives the event to postpone).
Q_DECLARE_METATYPE(std::shared_ptr<Appuntamento>)
