// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QList>
#include <QStringList>
#include <memory>

class Appuntamento;
class Fase;
class ListaDBObject;
class Soggetto;

// A case file, with its editing lists of phases and parties.
class Pratica : public RecordCampi<Pratica>
{
public:
    static inline const QString XML_ROOT = QStringLiteral("xp");
    static inline const QString XML_NUMERO = QStringLiteral("num");
    static inline const QString XML_ANNO = QStringLiteral("ann");
    static inline const QString XML_OGGETTO = QStringLiteral("ogg");
    static inline const QString XML_VALORE = QStringLiteral("val");
    static inline const QString XML_DATACREAZIONE = QStringLiteral("dac");
    static inline const QString XML_UBICAZIONE = QStringLiteral("ubi");
    static inline const QString XML_CLASSE = QStringLiteral("cla");
    static inline const QString XML_DATANOMINA = QStringLiteral("dan");
    static inline const QString XML_INCARICATO = QStringLiteral("inc");
    static inline const QString XML_STATO = QStringLiteral("sta");
    static inline const QString XML_SERIE = QStringLiteral("ser");

    Pratica();

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();
    static QStringList getStatiPratiche();
    static QStringList getClassiPratiche();

    [[nodiscard]] qint32 getNumeroPratica() const { return _numeroPratica; }
    [[nodiscard]] qint32 getAnnoPratica() const { return _annoPratica; }
    [[nodiscard]] QString getSerie() const { return _serie; }
    [[nodiscard]] QString getOggetto() const { return _oggetto; }
    [[nodiscard]] double getValoreCausa() const { return _valoreCausa; }
    [[nodiscard]] QString getUbicazione() const { return _ubicazione; }
    [[nodiscard]] QString getClassePratica() const { return _classePratica; }
    [[nodiscard]] QString getIdIncaricato() const { return _idIncaricato; }
    [[nodiscard]] QString getStatoPratica() const { return _statoPratica; }
    [[nodiscard]] QDateTime getDataCreazione() const { return _dataCreazione; }
    [[nodiscard]] QDateTime getDataNomina() const { return _dataNomina; }

    void setNumeroPratica(qint32 numero);
    void setAnnoPratica(qint32 anno);
    void setSerie(const QString &serie);
    void setOggetto(const QString &oggetto);
    // Junk (NaN, infinities) is stored as 0.
    void setValoreCausa(double valore);
    void setUbicazione(const QString &ubicazione);
    void setClassePratica(const QString &classe);
    void setIdIncaricato(const QString &id);
    void setStatoPratica(const QString &stato);
    // No date stores the date 0.
    void setDataCreazione(const QDateTime &data);
    void setDataNomina(const QDateTime &data);

    [[nodiscard]] std::shared_ptr<Soggetto> getIncaricato() const;
    void setIncaricato(const Soggetto *soggetto);

    // Always read from the database (new objects; empty while unsaved).
    [[nodiscard]] std::shared_ptr<ListaDBObject> getFasiDatabase() const;
    // The links whose contact is here; a link whose contact has not arrived
    // yet is left out of the list and kept in the table.
    [[nodiscard]] std::shared_ptr<ListaDBObject> getSoggettiPraticaDatabase() const;
    // The editing lists: loaded once, then the very same list until a save
    // or a hand-over.
    std::shared_ptr<ListaDBObject> getFasiTemporaneo();
    std::shared_ptr<ListaDBObject> getSoggettiPraticaTemporaneo();
    void setFasi(std::shared_ptr<ListaDBObject> fasi);
    void setSoggettiPratica(std::shared_ptr<ListaDBObject> soggetti);
    // The events of the case file, newest start first; never cached.
    [[nodiscard]] QList<std::shared_ptr<Appuntamento>> getAppuntamenti() const;

    std::shared_ptr<Fase> getFaseRecente();
    std::shared_ptr<Fase> getFaseId(const QString &id);

    [[nodiscard]] QString getNumeroSerieAnno() const;
    // Whether a stored case file holds the same number: class, number, year and
    // series together make it unique.
    [[nodiscard]] bool isNumeroOccupato() const;
    [[nodiscard]] QString getDescrizionePratica() const;
    [[nodiscard]] QString toString() const override { return getDescrizionePratica(); }
    [[nodiscard]] QString getCodaRiga() const override { return QStringLiteral("(") + _statoPratica + QLatin1Char(')'); }

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] bool isModificato() const override { return _modificato; }

protected:
    void controllaSalvataggio() override;
    void salvaSottoliste() override;
    void eliminaSottoliste() override;

private:
    [[nodiscard]] ListaOggetti leggiSoggettiPratica() const;
    void salvaSoggettiPratica();

    qint32 _numeroPratica = 0;
    qint32 _annoPratica = 0;
    QString _serie = QStringLiteral("");
    QString _oggetto = QStringLiteral("");
    double _valoreCausa = 0;
    QString _ubicazione = QStringLiteral("");
    QString _classePratica = QStringLiteral("");
    QString _idIncaricato = QStringLiteral("0");
    QString _statoPratica;
    std::shared_ptr<ListaDBObject> _fasi;
    std::shared_ptr<ListaDBObject> _soggettiPratica;
    DataRiga _dataCreazione;
    DataRiga _dataNomina;
};
