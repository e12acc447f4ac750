// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// A free note: a title and a text, stored as they are. Always counts as
// changed, so every save rewrites it.
class Nota : public RecordCampi<Nota>
{
public:
    static inline const QString XML_ROOT = QStringLiteral("ann");
    static inline const QString XML_TITOLO = QStringLiteral("tit");
    static inline const QString XML_TESTO = QStringLiteral("tes");

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();

    [[nodiscard]] QString getTitolo() const { return _titolo; }
    void setTitolo(const QString &titolo) { _titolo = titolo; }
    [[nodiscard]] QString getTesto() const { return _testo; }
    void setTesto(const QString &testo) { _testo = testo; }

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _titolo; }

protected:
    // Notes are written only from the device: the time of the write.
    [[nodiscard]] double getTsScrittura() const override;

private:
    QString _titolo = QStringLiteral("");
    QString _testo = QStringLiteral("");
};
