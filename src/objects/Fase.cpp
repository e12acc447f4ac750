// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Fase.h"

#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "database/ResolverGenerico.h"
#include "objects/Autorita.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "objects/TipoFase.h"

namespace {
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"),        QStringLiteral("tipofase"),   QStringLiteral("pratica"),
                               QStringLiteral("datainizio"), QStringLiteral("numeroruolo"), QStringLiteral("annoruolo"),
                               QStringLiteral("autorita"),   QStringLiteral("luogoautorita")};
    return c;
}

QString idDi(const DBObject *o)
{
    return o ? o->getId() : QStringLiteral("0");
}
} // namespace

QString Fase::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, tipofase BIGINT, pratica VARCHAR(50), datainizio BIGINT, "
                          "numeroruolo SMALLINT, annoruolo SMALLINT, autorita VARCHAR(50), luogoautorita VARCHAR(50))");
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

void Fase::setIdTipoFase(const QString &id)
{
    cambia(_idTipoFase, id);
}

void Fase::setIdPratica(const QString &id)
{
    cambia(_idPratica, id);
}

void Fase::setDataInizio(const QDateTime &data)
{
    controllaModifica(_dataInizio, data);
    _dataInizio = data.isValid() ? data : QDateTime::fromMSecsSinceEpoch(0);
}

void Fase::setNumeroRuolo(qint32 numero)
{
    cambia(_numeroRuolo, numero);
}

void Fase::setAnnoRuolo(qint32 anno)
{
    cambia(_annoRuolo, anno);
}

void Fase::setIdAutorita(const QString &id)
{
    cambia(_idAutorita, id);
}

void Fase::setIdLuogoAutorita(const QString &id)
{
    cambia(_idLuogoAutorita, id);
}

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

QString Fase::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLAFASI, colonne());
}

QString Fase::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLAFASI, colonne());
}

void Fase::setCampiStatement(QVariantList &p) const
{
    p << millisecondi(getNuovoTimestamp()) << _idTipoFase << _idPratica << millisecondi(_dataInizio) << _numeroRuolo
      << _annoRuolo << _idAutorita << _idLuogoAutorita;
}

void Fase::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _idTipoFase = getTestoId(riga, u"tipofase");
    _idPratica = getTestoId(riga, u"pratica");
    _dataInizio = QDateTime::fromMSecsSinceEpoch(getMillisecondi(riga, u"datainizio"));
    _numeroRuolo = getIntero(riga, u"numeroruolo");
    _annoRuolo = getIntero(riga, u"annoruolo");
    _idAutorita = getTestoId(riga, u"autorita");
    _idLuogoAutorita = getTestoId(riga, u"luogoautorita");
    _modificato = false;
}

void Fase::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    setIdTipoFase(HelperXML::getString(e, XML_TIPOFASE));
    setIdPratica(HelperXML::getString(e, XML_PRATICA));
    setDataInizio(HelperXML::getDate(e, XML_DATAINIZIO));
    setNumeroRuolo(HelperXML::getInt(e, XML_NUMERORUOLO));
    setAnnoRuolo(HelperXML::getInt(e, XML_ANNORUOLO));
    setIdAutorita(HelperXML::getString(e, XML_AUTORITA));
    setIdLuogoAutorita(HelperXML::getString(e, XML_LUOGOAUTORITA));
}

void Fase::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_TIPOFASE, _idTipoFase);
    d.campo(XML_PRATICA, _idPratica);
    d.campo(XML_DATAINIZIO, QString::number(millisecondi(_dataInizio)));
    d.campo(XML_NUMERORUOLO, QString::number(_numeroRuolo));
    d.campo(XML_ANNORUOLO, QString::number(_annoRuolo));
    d.campo(XML_AUTORITA, _idAutorita);
    d.campo(XML_LUOGOAUTORITA, _idLuogoAutorita);
}
