// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// Links a contact to a case file by ids held as text, with two more ids for a vehicle and a
// defender. The class has no field for the linked records, so forward declarations are enough here
// and getters that answer a record look it up from its id. The fields are filled by the setters,
// from a database row or from an XML element, and go out again through the statement hooks and
// campiXML.
class Pratica;
class Soggetto;

// A party of a case file: the link of a contact to it.
class SoggettoPratica : public RecordCampi<SoggettoPratica>, public OggettoFiglio
{
public:
    // The root tag, which radiceXML answers.
    static inline const QString XML_ROOT = QStringLiteral("xsp");
    static inline const QString XML_SOGGETTO = QStringLiteral("sog");
    static inline const QString XML_PRATICA = QStringLiteral("pra");
    static inline const QString XML_VEICOLO = QStringLiteral("vei");
    static inline const QString XML_DIFENSORE = QStringLiteral("dif");

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();

    [[nodiscard]] QString getIdSoggetto() const { return _idSoggetto; }
    [[nodiscard]] QString getIdPratica() const { return _idPratica; }
    [[nodiscard]] QString getIdVeicolo() const { return _idVeicolo; }
    [[nodiscard]] QString getIdDifensore() const { return _idDifensore; }

    // Looked up at each call; none for "0" or a record that is not here.
    [[nodiscard]] std::shared_ptr<Soggetto> getSoggetto() const;
    [[nodiscard]] std::shared_ptr<Soggetto> getDifensore() const;
    [[nodiscard]] std::shared_ptr<Pratica> getPratica() const;

    // The record passed in can be kept here only as an id, since there is no field for the
    // pointer.
    void setSoggetto(const Soggetto *soggetto);
    void setPratica(const Pratica *pratica);
    void setDifensore(const Soggetto *difensore);
    void setIdSoggetto(const QString &id);
    void setIdPratica(const QString &id);
    void setIdVeicolo(const QString &id);
    void setIdDifensore(const QString &id);

    void setGenitore(const DBObject &genitore) override;
    [[nodiscard]] QString getCampoGenitore() const override { return QStringLiteral("pratica"); }

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] bool isModificato() const override { return _modificato; }
    // Every link read counts as changed: a case-file save rewrites its listed links.
    void getFromRS(const Riga &riga) override;

protected:
    void controllaSalvataggio() override;

private:
    // Ids start at "0", the value for no link, so a new object points to nothing until a setter or
    // a load fills it.
    QString _idSoggetto = QStringLiteral("0");
    QString _idPratica = QStringLiteral("0");
    QString _idVeicolo = QStringLiteral("0");
    QString _idDifensore = QStringLiteral("0");
};
