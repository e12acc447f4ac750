// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Fase.h"

#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/Autorita.h"
#include "objects/CampiRecord.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "objects/TipoFase.h"

namespace {
QString idDi(const DBObject *o)
{
    return o ? o->getId() : QStringLiteral("0");
}
} // namespace

const TabellaCampi &Fase::campi()
{
    using C = CampoDi<Fase>;
    static const TabellaCampiDi<Fase> tabella(
        Definizioni::TABELLAFASI, XML_ROOT,
        {
            C::id(QStringLiteral("tipofase"), XML_TIPOFASE, &Fase::_idTipoFase).conTipo(QStringLiteral("BIGINT")),
            C::id(QStringLiteral("pratica"), XML_PRATICA, &Fase::_idPratica),
            C::data(QStringLiteral("datainizio"), XML_DATAINIZIO, &Fase::_dataInizio).ricevuto(LetturaXML::data),
            C::intero(QStringLiteral("numeroruolo"), XML_NUMERORUOLO, &Fase::_numeroRuolo),
            C::intero(QStringLiteral("annoruolo"), XML_ANNORUOLO, &Fase::_annoRuolo),
            C::id(QStringLiteral("autorita"), XML_AUTORITA, &Fase::_idAutorita),
            C::id(QStringLiteral("luogoautorita"), XML_LUOGOAUTORITA, &Fase::_idLuogoAutorita),
        });
    return tabella;
}

int Fase::getTipoBean() const
{
    return Definizioni::FASE;
}

std::shared_ptr<TipoFase> Fase::getTipoFase() const
{
    return TipoFase::getTipoFase(_idTipoFase);
}

std::shared_ptr<Pratica> Fase::getPratica() const
{
    return std::dynamic_pointer_cast<Pratica>(ResolverGenerico::getInstance().getOggetto(_idPratica, Definizioni::PRATICA));
}

std::shared_ptr<Autorita> Fase::getAutorita() const
{
    return Autorita::getAutorita(_idAutorita);
}

std::shared_ptr<Comune> Fase::getLuogoAutorita() const
{
    return std::dynamic_pointer_cast<Comune>(
        ResolverGenerico::getInstance().getOggetto(_idLuogoAutorita, Definizioni::COMUNE));
}

void Fase::setTipoFase(const TipoFase *tipo)
{
    setIdTipoFase(idDi(tipo));
}

void Fase::setPratica(const Pratica *pratica)
{
    setIdPratica(idDi(pratica));
}

void Fase::setAutorita(const Autorita *autorita)
{
    setIdAutorita(idDi(autorita));
}

void Fase::setLuogoAutorita(const Comune *comune)
{
    setIdLuogoAutorita(idDi(comune));
}

void Fase::setIdTipoFase(const QString &id) { imposta(&Fase::_idTipoFase, id); }
void Fase::setIdPratica(const QString &id) { imposta(&Fase::_idPratica, id); }
void Fase::setDataInizio(const QDateTime &data) { imposta(&Fase::_dataInizio, data); }
void Fase::setNumeroRuolo(qint32 numero) { imposta(&Fase::_numeroRuolo, numero); }
void Fase::setAnnoRuolo(qint32 anno) { imposta(&Fase::_annoRuolo, anno); }
void Fase::setIdAutorita(const QString &id) { imposta(&Fase::_idAutorita, id); }
void Fase::setIdLuogoAutorita(const QString &id) { imposta(&Fase::_idLuogoAutorita, id); }

void Fase::setGenitore(const DBObject &genitore)
{
    if (!dynamic_cast<const Pratica *>(&genitore))
        return;
    if (genitore.getId() != _idPratica) {
        _idPratica = genitore.getId();
        _modificato = true;
    }
}

QString Fase::toString() const
{
    const auto tipo = getTipoFase();
    return tipo ? tipo->getDescrizione() : FASE_NON_DEFINITA;
}
