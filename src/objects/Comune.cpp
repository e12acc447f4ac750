// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Comune.h"

#include "common/Definizioni.h"
#include "common/HelperXML.h"

namespace {
// The columns after `id`, shared by the insert and the update. setCampiStatement must append its
// values in this same order, since the placeholders are matched by position alone.
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"), QStringLiteral("citta"), QStringLiteral("cap"),
                               QStringLiteral("provincia"), QStringLiteral("codicefiscale")};
    return c;
}
} // namespace

QString Comune::getQueryTabella()
{
    // The widths here are those the setters and getFromRS cut to (50, 5, 2, 4), so a change to one
    // needs the same change in the others.
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), cap VARCHAR(5), "
                          "provincia VARCHAR(2), codicefiscale VARCHAR(4))");
}

int Comune::getTipoBean() const
{
    return Definizioni::COMUNE;
}


// The cut comes before the comparison: a longer text whose first 50 units equal the stored name
// leaves the record unchanged.
void Comune::setCitta(const QString &citta) { cambiaTesto(_citta, citta, 50); }
void Comune::setCap(const QString &cap) { cambiaTesto(_cap, cap, 5); }
void Comune::setProvincia(const QString &provincia) { cambiaTesto(_provincia, provincia, 2); }
void Comune::setCodicefiscale(const QString &codice) { cambiaTesto(_codicefiscale, codice, 4); }

QString Comune::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLACOMUNI, colonne());
}

QString Comune::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLACOMUNI, colonne());
}

void Comune::setCampiStatement(QVariantList &p) const
{
    // The time bound is the forced one or now, not `_ts`, which keeps the value last read.
    p << millisecondi(getNuovoTimestamp()) << _citta << _cap << _provincia << _codicefiscale;
}

void Comune::getFromRS(const Riga &r)
{
    // Straight from the row, cut as the setters cut; a record just read is unchanged.
    DBObject::getFromRS(r);
    _citta = limita(getStringa(r, u"citta"), 50);
    _cap = limita(getStringa(r, u"cap"), 5);
    _provincia = limita(getStringa(r, u"provincia"), 2);
    _codicefiscale = limita(getStringa(r, u"codicefiscale"), 4);
    // The base read leaves this flag alone, so a reused record would otherwise stay changed and be
    // written again by salva.
    _modificato = false;
}

void Comune::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    // The setters cut what the sender gives to the column widths.
    setCitta(HelperXML::getString(e, XML_CITTA));
    setCap(HelperXML::getString(e, XML_CAP));
    setProvincia(HelperXML::getString(e, XML_PROVINCIA));
    setCodicefiscale(HelperXML::getString(e, XML_CODICEFISCALE));
}

void Comune::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_CITTA, _citta);
    d.campo(XML_CAP, _cap);
    d.campo(XML_PROVINCIA, _provincia);
    d.campo(XML_CODICEFISCALE, _codicefiscale);
}
