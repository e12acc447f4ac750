// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Nota.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"

namespace {
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"), QStringLiteral("titolo"), QStringLiteral("testo")};
    return c;
}
} // namespace

QString Nota::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, titolo VARCHAR(50), testo VARCHAR(2000))");
}

int Nota::getTipoBean() const
{
    return Definizioni::ANNOTAZIONE;
}

QString Nota::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLAANNOTAZIONI, colonne());
}

QString Nota::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLAANNOTAZIONI, colonne());
}

void Nota::setCampiStatement(QVariantList &p) const
{
    // Notes are written only from the device: the time of the write.
    p << Orologio::adesso() << _titolo << _testo;
}

void Nota::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _titolo = getStringa(riga, u"titolo");
    _testo = getStringa(riga, u"testo");
}

void Nota::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_TITOLO, _titolo);
    d.campo(XML_TESTO, _testo);
}
