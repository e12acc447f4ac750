// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/SoggettoPratica.h"

#include "M.h"
#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/CampiRecord.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"

namespace {
QString idDi(const DBObject *o)
{
    return o ? o->getId() : QStringLiteral("0");
}

bool senzaId(const QString &id)
{
    return id.isEmpty() || id == QStringLiteral("0");
}
} // namespace

const TabellaCampi &SoggettoPratica::campi()
{
    using C = CampoDi<SoggettoPratica>;
    // A missing id reads as none.
    static const TabellaCampiDi<SoggettoPratica> tabella(
        Definizioni::TABELLASOGGETTIPRATICHE, XML_ROOT,
        {
            C::id(QStringLiteral("soggetto"), XML_SOGGETTO, &SoggettoPratica::_idSoggetto).seManca(QStringLiteral("0")),
            C::id(QStringLiteral("pratica"), XML_PRATICA, &SoggettoPratica::_idPratica).seManca(QStringLiteral("0")),
            C::id(QStringLiteral("veicolo"), XML_VEICOLO, &SoggettoPratica::_idVeicolo).seManca(QStringLiteral("0")),
            C::id(QStringLiteral("difensore"), XML_DIFENSORE, &SoggettoPratica::_idDifensore).seManca(QStringLiteral("0")),
        });
    return tabella;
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

void SoggettoPratica::setIdSoggetto(const QString &id) { imposta(&SoggettoPratica::_idSoggetto, id); }
void SoggettoPratica::setIdPratica(const QString &id) { imposta(&SoggettoPratica::_idPratica, id); }
void SoggettoPratica::setIdVeicolo(const QString &id) { imposta(&SoggettoPratica::_idVeicolo, id); }
void SoggettoPratica::setIdDifensore(const QString &id) { imposta(&SoggettoPratica::_idDifensore, id); }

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

void SoggettoPratica::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _modificato = true;
}
