// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Soggetto.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "database/ResolverGenerico.h"
#include "objects/CampiRecord.h"
#include "objects/Comune.h"
#include "objects/SoggettoPratica.h"

#include <cmath>

namespace {
// The gender code as a number; junk and codes outside 32 bits as none.
qint32 genereRicevuto(const ElementoXML &e, const QString &nome)
{
    const double v = HelperXML::getNumber(e, nome);
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return Soggetto::GENERE_UNDEFINED;
    return qint32(v);
}
} // namespace

const TabellaCampi &Soggetto::campi()
{
    using C = CampoDi<Soggetto>;
    static const TabellaCampiDi<Soggetto> tabella(
        Definizioni::TABELLASOGGETTI, XML_ROOT,
        {
            C::testo(QStringLiteral("cognome"), XML_COGNOME, &Soggetto::_cognome, 50),
            C::testo(QStringLiteral("nome"), XML_NOME, &Soggetto::_nome, 50),
            C::testo(QStringLiteral("codicefiscale"), XML_CODICEFISCALE, &Soggetto::_codiceFiscale, 16),
            C::testo(QStringLiteral("partitaiva"), XML_PARTITAIVA, &Soggetto::_partitaIva, 13),
            C::testo(QStringLiteral("indirizzo"), XML_INDIRIZZO, &Soggetto::_indirizzo, 255),
            C::id(QStringLiteral("comune"), XML_COMUNE, &Soggetto::_idComune).seManca(QStringLiteral("0")),
            C::testo(QStringLiteral("telefono"), XML_TELEFONO, &Soggetto::_telefono, 50),
            C::testo(QStringLiteral("fax"), XML_FAX, &Soggetto::_fax, 50),
            C::testo(QStringLiteral("cellulare"), XML_CELLULARE, &Soggetto::_cellulare, 50),
            C::testo(QStringLiteral("email"), XML_EMAIL, &Soggetto::_email, 50),
            C::testo(QStringLiteral("pec"), XML_PEC, &Soggetto::_pec, 50),
            C::data(QStringLiteral("datanascita"), XML_DATANASCITA, &Soggetto::_dataNascita),
            C::id(QStringLiteral("luogonascita"), XML_LUOGONASCITA, &Soggetto::_idLuogoNascita).seManca(QStringLiteral("0")),
            C::intero(QStringLiteral("genere"), XML_GENERE, &Soggetto::_genere).ricevuto(genereRicevuto),
            // The desktop program sends the role first.
            C::testo(QStringLiteral("ruolosoggetto"), XML_RUOLO, &Soggetto::_ruoloSoggetto, 50).primo(),
        });
    return tabella;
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

void Soggetto::setCognome(const QString &v) { imposta(&Soggetto::_cognome, v); }
void Soggetto::setNome(const QString &v) { imposta(&Soggetto::_nome, v); }
void Soggetto::setCodiceFiscale(const QString &v) { imposta(&Soggetto::_codiceFiscale, v); }
void Soggetto::setPartitaIva(const QString &v) { imposta(&Soggetto::_partitaIva, v); }
void Soggetto::setIndirizzo(const QString &v) { imposta(&Soggetto::_indirizzo, v); }
void Soggetto::setIdComune(const QString &id) { imposta(&Soggetto::_idComune, id); }
void Soggetto::setTelefono(const QString &v) { imposta(&Soggetto::_telefono, v); }
void Soggetto::setFax(const QString &v) { imposta(&Soggetto::_fax, v); }
void Soggetto::setCellulare(const QString &v) { imposta(&Soggetto::_cellulare, v); }
void Soggetto::setEmail(const QString &v) { imposta(&Soggetto::_email, v); }
void Soggetto::setPec(const QString &v) { imposta(&Soggetto::_pec, v); }
void Soggetto::setDataNascita(const QDateTime &data) { imposta(&Soggetto::_dataNascita, data); }
void Soggetto::setIdLuogoNascita(const QString &id) { imposta(&Soggetto::_idLuogoNascita, id); }
void Soggetto::setGenere(qint32 genere) { imposta(&Soggetto::_genere, genere); }
void Soggetto::setRuoloSoggetto(const QString &v) { imposta(&Soggetto::_ruoloSoggetto, v); }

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

// ---- Save rules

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
