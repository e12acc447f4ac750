// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/SoggettoPratica.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "database/ResolverGenerico.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"

namespace {
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"), QStringLiteral("soggetto"), QStringLiteral("pratica"),
                               QStringLiteral("veicolo"), QStringLiteral("difensore")};
    return c;
}

QString idDi(const DBObject *o)
{
    return o ? o->getId() : QStringLiteral("0");
}

bool senzaId(const QString &id)
{
    return id.isEmpty() || id == QStringLiteral("0");
}
} // namespace

QString SoggettoPratica::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, soggetto VARCHAR(50), pratica VARCHAR(50), "
                          "veicolo VARCHAR(50), difensore VARCHAR(50))");
}

int SoggettoPratica::getTipoBean() const
{
    return Definizioni::SOGGETTOPRATICA;
}

std::shared_ptr<Soggetto> SoggettoPratica::getSoggetto() const
{
    return std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(_idSoggetto, Definizioni::SOGGETTO));
}

std::shared_ptr<Soggetto> SoggettoPratica::getDifensore() const
{
    return std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(_idDifensore, Definizioni::SOGGETTO));
}

std::shared_ptr<Pratica> SoggettoPratica::getPratica() const
{
    return std::dynamic_pointer_cast<Pratica>(ResolverGenerico::getInstance().getOggetto(_idPratica, Definizioni::PRATICA));
}

void SoggettoPratica::setSoggetto(const Soggetto *soggetto)
{
    setIdSoggetto(idDi(soggetto));
}

void SoggettoPratica::setPratica(const Pratica *pratica)
{
    setIdPratica(idDi(pratica));
}

void SoggettoPratica::setDifensore(const Soggetto *difensore)
{
    setIdDifensore(idDi(difensore));
}

void SoggettoPratica::setIdSoggetto(const QString &id)
{
    cambia(_idSoggetto, id);
}

void SoggettoPratica::setIdPratica(const QString &id)
{
    cambia(_idPratica, id);
}

void SoggettoPratica::setIdVeicolo(const QString &id)
{
    cambia(_idVeicolo, id);
}

void SoggettoPratica::setIdDifensore(const QString &id)
{
    cambia(_idDifensore, id);
}

void SoggettoPratica::setGenitore(const DBObject &genitore)
{
    if (!dynamic_cast<const Pratica *>(&genitore))
        return;
    if (genitore.getId() != _idPratica) {
        _idPratica = genitore.getId();
        _modificato = true;
    }
}

void SoggettoPratica::controllaSalvataggio()
{
    if (senzaId(_idPratica))
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare una Pratica al SoggettoPratica")));
    if (senzaId(_idSoggetto))
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare un Soggetto al SoggettoPratica")));
}

QString SoggettoPratica::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLASOGGETTIPRATICHE, colonne());
}

QString SoggettoPratica::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLASOGGETTIPRATICHE, colonne());
}

void SoggettoPratica::setCampiStatement(QVariantList &p) const
{
    p << millisecondi(getNuovoTimestamp()) << _idSoggetto << _idPratica << _idVeicolo << _idDifensore;
}

void SoggettoPratica::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _idSoggetto = getTestoId(riga, u"soggetto");
    _idPratica = getTestoId(riga, u"pratica");
    _idVeicolo = getTestoId(riga, u"veicolo");
    _idDifensore = getTestoId(riga, u"difensore");
    // Every link read counts as changed: a case-file save rewrites its listed links.
    _modificato = true;
}

void SoggettoPratica::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    const QString zero = QStringLiteral("0");
    _idSoggetto = HelperXML::getString(e, XML_SOGGETTO, zero);
    _idPratica = HelperXML::getString(e, XML_PRATICA, zero);
    _idVeicolo = HelperXML::getString(e, XML_VEICOLO, zero);
    _idDifensore = HelperXML::getString(e, XML_DIFENSORE, zero);
}

void SoggettoPratica::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_SOGGETTO, _idSoggetto);
    d.campo(XML_PRATICA, _idPratica);
    d.campo(XML_VEICOLO, _idVeicolo);
    d.campo(XML_DIFENSORE, _idDifensore);
}
