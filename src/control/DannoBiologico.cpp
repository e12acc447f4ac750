// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/DannoBiologico.h"

#include "common/Definizioni.h"
#include "common/HelperNumber.h"
#include "common/Singleton.h"
#include "database/TabellaEsterna.h"
#include "eccezioni/EccezioneUtente.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <functional>
#include <optional>

namespace {
using Righe = QList<std::shared_ptr<DannoBiologico>>;

struct CacheDanni
{
    std::optional<QList<std::shared_ptr<DannoTabella>>> tabelle;
    // Kept per table name: asking for another table reads that one.
    QHash<QString, Righe> puntiPerNome;
    // The points table the lookups use: the last one asked for.
    std::optional<Righe> lista;
    QString descrizione;
};

CacheDanni &cache()
{
    return Singleton<CacheDanni>::get();
}

const Righe &caricata()
{
    if (!cache().lista)
        throw EccezioneUtente(DannoBiologico::NON_CARICATA);
    return *cache().lista;
}

QString semplice(double valore)
{
    return QString::number(valore, 'f', QLocale::FloatingPointShortest);
}

QString dueDecimali(double valore)
{
    return HelperNumber::rappresenta(valore, 2);
}

// The smallest or largest key among the rows that pass; -1 when none does.
int estremo(const std::function<bool(const DannoBiologico &)> &ammessa, bool massimo)
{
    int r = -1;
    for (const auto &d : caricata())
        if (ammessa(*d) && (r < 0 || (massimo ? d->getChiave() > r : d->getChiave() < r)))
            r = d->getChiave();
    return r;
}

QString comeIdentificatore(const QString &nome)
{
    QString r = nome;
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}
} // namespace

// ---- DannoTabella

int DannoTabella::getTipoBean() const
{
    return Definizioni::DANNOTABELLA;
}

void DannoTabella::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _descrizione = getStringa(riga, u"descrizione");
    _tabelladanno = getStringa(riga, u"tabelladanno");
    _tabellacongiunti = getStringa(riga, u"tabellacongiunti");
    _temporaneamin = getReale(riga, u"temporaneamin");
    _temporaneamax = getReale(riga, u"temporaneamax");
}

const QList<std::shared_ptr<DannoTabella>> &DannoTabella::getTabelle()
{
    auto &c = cache();
    if (!c.tabelle)
        c.tabelle = leggiTabellaEsterna<DannoTabella>(FILE_TABELLA, QStringLiteral("SELECT * FROM tabelladanno"),
                                                      Definizioni::DANNOTABELLA);
    return *c.tabelle;
}

// ---- DannoBiologico

int DannoBiologico::getTipoBean() const
{
    return Definizioni::DANNOBIOLOGICO;
}

void DannoBiologico::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _puntobiologico = getReale(riga, u"puntobiologico");
    _aumento = getReale(riga, u"aumento");
    _puntodanno = getReale(riga, u"puntodanno");
    _aumentopersonalizzato = getReale(riga, u"aumentopersonalizzato");
    _demoltiplicatore = getReale(riga, u"demoltiplicatore");
}

const Righe &DannoBiologico::getDanniBiologici(const QString &nome)
{
    auto &c = cache();
    auto trovata = c.puntiPerNome.constFind(nome);
    if (trovata == c.puntiPerNome.constEnd()) {
        // Only a table the damages tables name reaches the query text.
        bool elencata = false;
        for (const auto &t : DannoTabella::getTabelle())
            elencata = elencata || (!nome.isEmpty() && (t->getTabellaDanno() == nome || t->getTabellaCongiunti() == nome));
        if (!elencata)
            throw EccezioneUtente(QStringLiteral("Tabella danni sconosciuta: ") + nome);
        const QString sql = QStringLiteral("SELECT * FROM ") + comeIdentificatore(nome)
                            + QStringLiteral(" ORDER BY CAST(id AS INTEGER) ASC");
        trovata = c.puntiPerNome.insert(
            nome, leggiTabellaEsterna<DannoBiologico>(DannoTabella::FILE_TABELLA, sql, Definizioni::DANNOBIOLOGICO));
    }
    c.lista = *trovata;
    return *c.lista;
}

QString DannoBiologico::getDescrizione()
{
    return cache().descrizione;
}

std::shared_ptr<DannoBiologico> DannoBiologico::getDannoEta(int eta)
{
    std::shared_ptr<DannoBiologico> r;
    for (const auto &d : caricata())
        if (d->getChiave() <= eta && (!r || d->getChiave() > r->getChiave()))
            r = d;
    return r;
}

int DannoBiologico::getEtaMinima()
{
    return estremo([](const DannoBiologico &d) { return d.getDemoltiplicatore() != 0; }, false);
}

int DannoBiologico::getEtaMassima()
{
    return estremo([](const DannoBiologico &d) { return d.getDemoltiplicatore() != 0; }, true);
}

int DannoBiologico::getInvaliditaMinima()
{
    return estremo([](const DannoBiologico &d) { return d.getPuntoDanno() > 0; }, false);
}

int DannoBiologico::getInvaliditaMassima()
{
    return estremo([](const DannoBiologico &d) { return d.getPuntoDanno() > 0; }, true);
}

std::shared_ptr<DannoBiologico> DannoBiologico::getDannoPunti(int punti)
{
    for (const auto &d : caricata())
        if (d->getChiave() == punti)
            return d;
    return nullptr;
}

double DannoBiologico::getImportoDanno(int eta, int punti, double aumento)
{
    const auto rigaEta = getDannoEta(eta);
    if (!rigaEta)
        throw EccezioneUtente(QStringLiteral("Età non prevista dalla tabella danni: ") + QString::number(eta));
    const auto rigaPunti = getDannoPunti(punti);
    if (!rigaPunti)
        throw EccezioneUtente(QStringLiteral("Punti di invalidità non previsti dalla tabella danni: ")
                              + QString::number(punti));
    if (aumento > rigaPunti->getAumentoPersonalizzato())
        throw EccezioneUtente(QStringLiteral("L'aumento personalizzato (") + semplice(aumento)
                              + QStringLiteral(") supera l'aumento massimo consentito (")
                              + semplice(rigaPunti->getAumentoPersonalizzato()) + QStringLiteral(")"));
    const double base = std::trunc(rigaPunti->getPuntoDanno() * punti * rigaEta->getDemoltiplicatore());
    const double importo = aumento > 0 ? base + base * aumento : base;

    QString d;
    if (rigaPunti->getPuntoBiologico() != 0 && rigaPunti->getAumento() != 0)
        d += QStringLiteral("Punto biologico: ") + dueDecimali(rigaPunti->getPuntoBiologico())
             + QStringLiteral(" aumentato di ") + semplice(rigaPunti->getAumento() * 100) + QStringLiteral("%\n");
    d += QStringLiteral("Punto danno base: ") + dueDecimali(rigaPunti->getPuntoDanno()) + QLatin1Char('\n');
    d += QStringLiteral("Demoltiplicatore età: ") + dueDecimali(rigaEta->getDemoltiplicatore()) + QLatin1Char('\n');
    d += QStringLiteral("Importo calcolato (punto*invalidità*demoltiplicatore): ") + dueDecimali(base)
         + QLatin1Char('\n');
    if (importo != base)
        d += QStringLiteral("Importo aumentato del ") + semplice(aumento * 100) + QStringLiteral("%: ")
             + semplice(importo) + QLatin1Char('\n');
    cache().descrizione = d;
    return importo;
}
