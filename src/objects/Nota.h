// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// A free note: a title and a text, stored as they are. Always counts as
// changed, so every save rewrites it.
class Nota : public DBObject
{
public:
    static inline const QString XML_ROOT = QStringLiteral("ann");
    static inline const QString XML_TITOLO = QStringLiteral("tit");
    static inline const QString XML_TESTO = QStringLiteral("tes");

    static QString getQueryTabella();

    [[nodiscard]] QString getTitolo() const { return _titolo; }
    void setTitolo(const QString &titolo) { _titolo = titolo; }
    [[nodiscard]] QString getTesto() const { return _testo; }
    void setTesto(const QString &testo) { _testo = testo; }

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _titolo; }
    void getFromRS(const Riga &riga) override;
    [[nodiscard]] QString radiceXML() const override { return XML_ROOT; }
    void campiXML(DestinazioneXML &destinazione) const override;

protected:
    [[nodiscard]] QString getQueryInsert() const override;
    [[nodiscard]] QString getQueryUpdate() const override;
    void setCampiStatement(QVariantList &parametri) const override;

private:
    QString _titolo = QStringLiteral("");
    QString _testo = QStringLiteral("");
};
