// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// An Italian municipality (one row per postal code) or a foreign state.
class Comune : public RecordCampi<Comune>
{
public:
    // Element names used both to write and to read a Comune. Changing one makes elements written
    // under the old name unreadable for that field.
    static inline const QString XML_ROOT = QStringLiteral("xc");
    static inline const QString XML_CITTA = QStringLiteral("cit");
    static inline const QString XML_CAP = QStringLiteral("cap");
    static inline const QString XML_PROVINCIA = QStringLiteral("pro");
    static inline const QString XML_CODICEFISCALE = QStringLiteral("cf");

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();

    [[nodiscard]] QString getCitta() const { return _citta; }
    [[nodiscard]] QString getCap() const { return _cap; }
    [[nodiscard]] QString getProvincia() const { return _provincia; }
    [[nodiscard]] QString getCodicefiscale() const { return _codicefiscale; }
    // The setters keep at most 50, 5, 2 and 4 characters, in this order, as the widths in campi()
    // tell. A longer text is shortened without an error.
    void setCitta(const QString &citta);
    void setCap(const QString &cap);
    void setProvincia(const QString &provincia);
    void setCodicefiscale(const QString &codice);

    // The seeded rows (ts 0) cannot be deleted.
    [[nodiscard]] bool isEliminabile() const override { return _ts != 0; }
    // salva() asks this of a saved record and skips the UPDATE when it is false.
    [[nodiscard]] bool isModificato() const override { return _modificato; }
    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _citta; }

private:
    // Empty rather than null: controllaModifica tells the two apart, while limita turns a null
    // text into "". A null start would make setting an empty text count as a change.
    QString _citta = QStringLiteral("");
    QString _cap = QStringLiteral("");
    QString _provincia = QStringLiteral("");
    QString _codicefiscale = QStringLiteral("");
};
