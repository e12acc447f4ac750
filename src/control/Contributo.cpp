// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Contributo.h"

#include "common/Definizioni.h"
#include "common/HelperNumber.h"
#include "common/Singleton.h"
#include "control/Importi.h"
#include "database/TabellaEsterna.h"
#include "eccezioni/EccezioneUtente.h"

#include <optional>

namespace {
// Each read once per run; a failed read leaves it empty so the next use tries again.
struct CacheContributo
{
    std::optional<QList<std::shared_ptr<ContributoUnificato>>> righe;
    std::optional<ListaRiduzioni> riduzioni;
};

CacheContributo &cache()
{
    return Singleton<CacheContributo>::get();
}

void aggiungiUnico(QStringList &lista, const QString &testo)
{
    if (!lista.contains(testo))
        lista.append(testo);
}
} // namespace

// ---- ContributoUnificato

int ContributoUnificato::getTipoBean() const
{
    return Definizioni::CONTRIBUTOUNIFICATO;
}

void ContributoUnificato::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _classe = getStringa(riga, u"classe");
    _dettaglio = getStringa(riga, u"dettaglio");
    _valoremin = getReale(riga, u"valoremin");
    _valoremax = getReale(riga, u"valoremax");
    _contributo = getReale(riga, u"contributo");
    // Kept as read: NULL stays a null text.
    _tipofase = riga.value(QStringLiteral("tipofase")).toString();
    _autorita = riga.value(QStringLiteral("autorita")).toString();
}

// ---- ContributoRiduzione

int ContributoRiduzione::getTipoBean() const
{
    return Definizioni::CONTRIBUTORIDUZIONE;
}

void ContributoRiduzione::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _descrizione = getStringa(riga, u"descrizione");
    _aumento = getReale(riga, u"aumento");
}

QString ContributoRiduzione::getDescrizione() const
{
    const double percento = _aumento * 100;
    return (_aumento > 0 ? QStringLiteral("+") : QString()) + HelperNumber::rappresenta(percento, 0)
           + QStringLiteral("% ") + _descrizione;
}

const ListaRiduzioni &ContributoRiduzione::getRiduzioni()
{
    auto &c = cache();
    if (!c.riduzioni)
        c.riduzioni = leggiTabellaEsterna<ContributoRiduzione>(
            GestoreContributo::FILE_TABELLA, QStringLiteral("SELECT * FROM variazioni ORDER BY id ASC"),
            Definizioni::CONTRIBUTORIDUZIONE);
    return *c.riduzioni;
}

// ---- GestoreContributo

const QList<std::shared_ptr<ContributoUnificato>> &GestoreContributo::righe()
{
    auto &c = cache();
    if (!c.righe)
        c.righe = leggiTabellaEsterna<ContributoUnificato>(
            FILE_TABELLA, QStringLiteral("SELECT * FROM contributo ORDER BY classe,id"),
            Definizioni::CONTRIBUTOUNIFICATO);
    return *c.righe;
}

QStringList GestoreContributo::getClassi()
{
    QStringList r;
    for (const auto &riga : righe())
        aggiungiUnico(r, riga->getClasse());
    return r;
}

QStringList GestoreContributo::getDettagli(const QString &classe)
{
    QStringList r;
    for (const auto &riga : righe())
        if (riga->getClasse() == classe)
            aggiungiUnico(r, riga->getDettaglio());
    return r;
}

QStringList GestoreContributo::getValoriStringa(const QString &classe, const QString &dettaglio)
{
    QStringList r;
    for (const auto &riga : righe())
        if (riga->getClasse() == classe && riga->getDettaglio() == dettaglio)
            r.append(getValoriStringaCU(*riga));
    return r;
}

QString GestoreContributo::getValoriStringaCU(const ContributoUnificato &riga)
{
    if (riga.getValoremin() == 0 && riga.getValoremax() == 0)
        return INDETERMINATO;
    const QString da = QStringLiteral("Da ") + HelperNumber::rappresenta(riga.getValoremin(), 2);
    if (riga.getValoremax() == VALOREMAX)
        return da + QStringLiteral(" in su");
    return da + QStringLiteral(" a ") + HelperNumber::rappresenta(riga.getValoremax(), 2);
}

std::shared_ptr<ContributoUnificato> GestoreContributo::getContributo(const QString &classe, const QString &dettaglio,
                                                                      const QString &valore)
{
    for (const auto &riga : righe())
        if (riga->getClasse() == classe && riga->getDettaglio() == dettaglio && getValoriStringaCU(*riga) == valore)
            return riga;
    return nullptr;
}

Importo GestoreContributo::importo(const QString &classe, const QString &dettaglio, const QString &valore,
                                   const ListaRiduzioni &riduzioni)
{
    const auto riga = getContributo(classe, dettaglio, valore);
    if (!riga)
        throw EccezioneUtente(QStringLiteral("Nessun contributo previsto per: ") + classe + QStringLiteral(", ")
                              + dettaglio + QStringLiteral(", ") + valore);
    Importo contributo = Importo::da(riga->getContributo());
    for (const auto &r : riduzioni)
        if (r)
            contributo += contributo * Importo::da(r->getAumento());
    return contributo;
}

double GestoreContributo::calcola(const QString &classe, const QString &dettaglio, const QString &valore,
                                  const ListaRiduzioni &riduzioni)
{
    return importo(classe, dettaglio, valore, riduzioni).toDouble();
}

QString GestoreContributo::calcolaString(const QString &classe, const QString &dettaglio, const QString &valore,
                                         const ListaRiduzioni &riduzioni)
{
    const Importo contributo = importo(classe, dettaglio, valore, riduzioni);
    if (contributo.isZero())
        return ESENTE;
    return testoImporto(contributo) + QStringLiteral(" €");
}
