// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

class Autorita;
class Comune;
class Pratica;
class TipoFase;

// One procedural phase of a case file, saved through the case file's list.
class Fase : public RecordCampi<Fase>, public OggettoFiglio
{
public:
    static inline const QString XML_ROOT = QStringLiteral("xf");
    static inline const QString XML_TIPOFASE = QStringLiteral("tip");
    static inline const QString XML_PRATICA = QStringLiteral("pra");
    static inline const QString XML_DATAINIZIO = QStringLiteral("dat");
    static inline const QString XML_NUMERORUOLO = QStringLiteral("nrg");
    static inline const QString XML_ANNORUOLO = QStringLiteral("arg");
    static inline const QString XML_AUTORITA = QStringLiteral("aut");
    static inline const QString XML_LUOGOAUTORITA = QStringLiteral("lua");
    static inline const QString FASE_NON_DEFINITA = QStringLiteral("Fase non definita");

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();

    [[nodiscard]] QString getIdTipoFase() const { return _idTipoFase; }
    [[nodiscard]] QString getIdPratica() const { return _idPratica; }
    [[nodiscard]] QDateTime getDataInizio() const { return _dataInizio; }
    [[nodiscard]] qint32 getNumeroRuolo() const { return _numeroRuolo; }
    [[nodiscard]] qint32 getAnnoRuolo() const { return _annoRuolo; }
    [[nodiscard]] QString getIdAutorita() const { return _idAutorita; }
    [[nodiscard]] QString getIdLuogoAutorita() const { return _idLuogoAutorita; }

    // The linked records, looked up at each call; none for "0" or no record.
    [[nodiscard]] std::shared_ptr<TipoFase> getTipoFase() const;
    [[nodiscard]] std::shared_ptr<Pratica> getPratica() const;
    [[nodiscard]] std::shared_ptr<Autorita> getAutorita() const;
    [[nodiscard]] std::shared_ptr<Comune> getLuogoAutorita() const;

    void setTipoFase(const TipoFase *tipo);
    void setPratica(const Pratica *pratica);
    void setAutorita(const Autorita *autorita);
    void setLuogoAutorita(const Comune *comune);
    void setIdTipoFase(const QString &id);
    void setIdPratica(const QString &id);
    // No date stores the date 0.
    void setDataInizio(const QDateTime &data);
    void setNumeroRuolo(qint32 numero);
    void setAnnoRuolo(qint32 anno);
    void setIdAutorita(const QString &id);
    void setIdLuogoAutorita(const QString &id);

    void setGenitore(const DBObject &genitore) override;
    [[nodiscard]] QString getCampoGenitore() const override { return QStringLiteral("pratica"); }

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] bool isModificato() const override { return _modificato; }
    [[nodiscard]] QString toString() const override;

private:
    QString _idTipoFase = QStringLiteral("0");
    QString _idPratica = QStringLiteral("0");
    qint32 _numeroRuolo = 0;
    qint32 _annoRuolo = 0;
    QString _idAutorita = QStringLiteral("0");
    QString _idLuogoAutorita = QStringLiteral("0");
    DataRiga _dataInizio{0};
};
