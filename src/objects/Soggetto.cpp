// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Soggetto.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "database/ResolverGenerico.h"
#include "objects/Comune.h"
#include "objects/SoggettoPratica.h"

#include <cmath>

namespace {
const QStringList &colonne()
{
    static const QStringList c{
        QStringLiteral("ts"),        QStringLiteral("cognome"),  QStringLiteral("nome"),      QStringLiteral("codicefiscale"),
        QStringLiteral("partitaiva"), QStringLiteral("indirizzo"), QStringLiteral("comune"),   QStringLiteral("telefono"),
        QStringLiteral("fax"),       QStringLiteral("cellulare"), QStringLiteral("email"),     QStringLiteral("pec"),
        QStringLiteral("datanascita"), QStringLiteral("luogonascita"), QStringLiteral("genere"), QStringLiteral("ruolosoggetto")};
    return c;
}

qint32 genereDa(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return Soggetto::GENERE_UNDEFINED;
    return qint32(v);
}
} // namespace

QString Soggetto::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), "
                          "codicefiscale VARCHAR(16), partitaiva VARCHAR(13), indirizzo VARCHAR(255), comune VARCHAR(50), "
                          "telefono VARCHAR(50), fax VARCHAR(50), cellulare VARCHAR(50), email VARCHAR(50), pec VARCHAR(50), "
                          "datanascita BIGINT, luogonascita VARCHAR(50), genere SMALLINT, ruolosoggetto VARCHAR(50))");
}

QStringList Soggetto::getRuoliSoggetti()
{
    return Definizioni::ruoliSoggetti();
}

int Soggetto::getTipoBean() const
{
    return Definizioni::SOGGETTO;
}

// ---- Fields


void Soggetto::setCognome(const QString &v) { cambiaTesto(_cognome, v, 50); }
void Soggetto::setNome(const QString &v) { cambiaTesto(_nome, v, 50); }
void Soggetto::setCodiceFiscale(const QString &v) { cambiaTesto(_codiceFiscale, v, 16); }
void Soggetto::setPartitaIva(const QString &v) { cambiaTesto(_partitaIva, v, 13); }
void Soggetto::setIndirizzo(const QString &v) { cambiaTesto(_indirizzo, v, 255); }
void Soggetto::setTelefono(const QString &v) { cambiaTesto(_telefono, v, 50); }
void Soggetto::setFax(const QString &v) { cambiaTesto(_fax, v, 50); }
void Soggetto::setCellulare(const QString &v) { cambiaTesto(_cellulare, v, 50); }
void Soggetto::setEmail(const QString &v) { cambiaTesto(_email, v, 50); }
void Soggetto::setPec(const QString &v) { cambiaTesto(_pec, v, 50); }
void Soggetto::setRuoloSoggetto(const QString &v) { cambiaTesto(_ruoloSoggetto, v, 50); }

void Soggetto::setIdComune(const QString &id)
{
    cambia(_idComune, id);
}

void Soggetto::setIdLuogoNascita(const QString &id)
{
    cambia(_idLuogoNascita, id);
}

void Soggetto::setDataNascita(const QDateTime &data)
{
    controllaModifica(_dataNascita, data);
    _dataNascita = data.isValid() ? data : QDateTime::fromMSecsSinceEpoch(0);
}

void Soggetto::setGenere(qint32 genere)
{
    cambia(_genere, genere);
}

std::shared_ptr<Comune> Soggetto::getComune() const
{
    return std::dynamic_pointer_cast<Comune>(ResolverGenerico::getInstance().getOggetto(_idComune, Definizioni::COMUNE));
}

std::shared_ptr<Comune> Soggetto::getLuogoNascita() const
{
    return std::dynamic_pointer_cast<Comune>(ResolverGenerico::getInstance().getOggetto(_idLuogoNascita, Definizioni::COMUNE));
}

void Soggetto::setComune(const Comune *comune)
{
    setIdComune(comune ? comune->getId() : QStringLiteral("0"));
}

void Soggetto::setLuogoNascita(const Comune *comune)
{
    setIdLuogoNascita(comune ? comune->getId() : QStringLiteral("0"));
}

// ---- Links and texts

QList<std::shared_ptr<SoggettoPratica>> Soggetto::getSoggettiPratiche() const
{
    QList<std::shared_ptr<SoggettoPratica>> r;
    if (!isSalvato())
        return r;
    const ListaOggetti righe = ResolverGenerico::getInstance().getListaQuerySync(
        QStringLiteral("SELECT * FROM ") + Definizioni::TABELLASOGGETTIPRATICHE + QStringLiteral(" WHERE soggetto = ?"),
        Definizioni::SOGGETTOPRATICA, nullptr, {getId()});
    for (const auto &o : righe)
        if (auto l = std::dynamic_pointer_cast<SoggettoPratica>(o))
            r.append(l);
    return r;
}

bool Soggetto::isCoinvoltoPratiche() const
{
    return isSalvato() && !getSoggettiPratiche().isEmpty();
}

QString Soggetto::getCognomeNome() const
{
    if (_nome.isEmpty())
        return _cognome;
    if (_cognome.isEmpty())
        return _nome;
    return _cognome + QLatin1Char(' ') + _nome;
}

QString Soggetto::toString() const
{
    return getCognomeNome() + QStringLiteral(" (") + _ruoloSoggetto + QLatin1Char(')');
}

// ---- Save rules and rows

void Soggetto::controllaSalvataggio()
{
    if (_cognome.isEmpty() && _nome.isEmpty())
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare un cognome o nome ad un soggetto")));
    if (_ruoloSoggetto.isEmpty())
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare un ruolo al soggetto")));
}

void Soggetto::eliminaSottoliste()
{
    for (const auto &l : getSoggettiPratiche())
        l->elimina();
}

QString Soggetto::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLASOGGETTI, colonne());
}

QString Soggetto::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLASOGGETTI, colonne());
}

void Soggetto::setCampiStatement(QVariantList &p) const
{
    p << millisecondi(getNuovoTimestamp()) << _cognome << _nome << _codiceFiscale << _partitaIva << _indirizzo
      << _idComune << _telefono << _fax << _cellulare << _email << _pec << millisecondi(_dataNascita)
      << _idLuogoNascita << _genere << _ruoloSoggetto;
}

void Soggetto::getFromRS(const Riga &r)
{
    DBObject::getFromRS(r);
    setCognome(getStringa(r, u"cognome"));
    setNome(getStringa(r, u"nome"));
    setCodiceFiscale(getStringa(r, u"codicefiscale"));
    setPartitaIva(getStringa(r, u"partitaiva"));
    setIndirizzo(getStringa(r, u"indirizzo"));
    setIdComune(getTestoId(r, u"comune"));
    setTelefono(getStringa(r, u"telefono"));
    setFax(getStringa(r, u"fax"));
    setCellulare(getStringa(r, u"cellulare"));
    setEmail(getStringa(r, u"email"));
    setPec(getStringa(r, u"pec"));
    _dataNascita.setMillisecondi(getMillisecondi(r, u"datanascita"));
    setIdLuogoNascita(getTestoId(r, u"luogonascita"));
    setGenere(getIntero(r, u"genere"));
    setRuoloSoggetto(getStringa(r, u"ruolosoggetto"));
    _modificato = false;
}

void Soggetto::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    const QString zero = QStringLiteral("0");
    setRuoloSoggetto(HelperXML::getString(e, XML_RUOLO));
    setCognome(HelperXML::getString(e, XML_COGNOME));
    setNome(HelperXML::getString(e, XML_NOME));
    setCodiceFiscale(HelperXML::getString(e, XML_CODICEFISCALE));
    setPartitaIva(HelperXML::getString(e, XML_PARTITAIVA));
    setIndirizzo(HelperXML::getString(e, XML_INDIRIZZO));
    setIdComune(HelperXML::getString(e, XML_COMUNE, zero));
    setTelefono(HelperXML::getString(e, XML_TELEFONO));
    setFax(HelperXML::getString(e, XML_FAX));
    setCellulare(HelperXML::getString(e, XML_CELLULARE));
    setEmail(HelperXML::getString(e, XML_EMAIL));
    setPec(HelperXML::getString(e, XML_PEC));
    setDataNascita(dataDa(HelperXML::getNumber(e, XML_DATANASCITA)));
    setIdLuogoNascita(HelperXML::getString(e, XML_LUOGONASCITA, zero));
    setGenere(genereDa(HelperXML::getNumber(e, XML_GENERE)));
}

void Soggetto::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_RUOLO, _ruoloSoggetto);
    d.campo(XML_COGNOME, _cognome);
    d.campo(XML_NOME, _nome);
    d.campo(XML_CODICEFISCALE, _codiceFiscale);
    d.campo(XML_PARTITAIVA, _partitaIva);
    d.campo(XML_INDIRIZZO, _indirizzo);
    d.campo(XML_COMUNE, _idComune);
    d.campo(XML_TELEFONO, _telefono);
    d.campo(XML_FAX, _fax);
    d.campo(XML_CELLULARE, _cellulare);
    d.campo(XML_EMAIL, _email);
    d.campo(XML_PEC, _pec);
    d.campo(XML_DATANASCITA, QString::number(millisecondi(_dataNascita)));
    d.campo(XML_LUOGONASCITA, _idLuogoNascita);
    d.campo(XML_GENERE, QString::number(_genere));
}
