// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Tariffa2014.h"

#include "common/Definizioni.h"
#include "common/HelperNumber.h"
#include "common/Singleton.h"
#include "control/Importi.h"
#include "database/TabellaEsterna.h"

#include <QLocale>
#include <optional>

namespace {
struct CacheTariffe
{
    std::optional<QList<std::shared_ptr<Tariffa2014>>> tariffe;
    std::optional<QList<std::shared_ptr<Tariffa2014Variazione>>> variazioni;
};

CacheTariffe &cache()
{
    return Singleton<CacheTariffe>::get();
}

// The shortest text that reads back as the same number, with a decimal point.
QString semplice(double valore)
{
    return QString::number(valore, 'f', QLocale::FloatingPointShortest);
}
} // namespace

// ---- Tariffa2014Fase

bool Tariffa2014Fase::isIstruttoria() const
{
    // The istruttoria phase is the one named for it ("Fase istruttoria e/o di
    // trattazione", "Fase istruttoria"); a single phase that merely lists it
    // among others ("Fase di studio, istruttoria, conclusiva") keeps the
    // ordinary range of art. 4 c. 1.
    const QString nome = m_descrizione.trimmed().toLower();
    return !m_penale && (nome.startsWith(QStringLiteral("fase istruttoria")) || nome.startsWith(QStringLiteral("istruttoria")));
}

Importo Tariffa2014Fase::importoMin() const
{
    const Importo i = importo();
    return (i + i * Importo::da(isIstruttoria() ? DECREMENTO_ISTRUTTORIA : DECREMENTO)).arrotondato(2);
}

Importo Tariffa2014Fase::importoMax() const
{
    const Importo i = importo();
    return (i + i * Importo::da(isIstruttoria() ? INCREMENTO_ISTRUTTORIA : INCREMENTO)).arrotondato(2);
}

QString Tariffa2014Fase::getTestoImporti() const
{
    QString testo;
    if (!importoMin().isZero())
        testo = QStringLiteral("Min: ") + testoImporto(importoMin()) + QStringLiteral("  ");
    testo += QStringLiteral("Standard: ") + testoImporto(importo());
    if (!importoMax().isZero())
        testo += QStringLiteral("  Max: ") + testoImporto(importoMax());
    return testo;
}

void Tariffa2014Spese::calcola(const ListaFasi &fasi)
{
    m_importo = Importo();
    m_importoMin = Importo();
    m_importoMax = Importo();
    for (const auto &f : fasi) {
        m_importo += f->importo();
        m_importoMin += f->importoMin();
        m_importoMax += f->importoMax();
    }
    const Importo quota = Importo::da(Tariffa2014::MOLTIPLICATORE_SPESE);
    m_importo *= quota;
    m_importoMin *= quota;
    m_importoMax *= quota;
}

// ---- Tariffa2014

int Tariffa2014::getTipoBean() const
{
    return Definizioni::TARIFFA2014;
}

void Tariffa2014::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _valoremin = getReale(riga, u"valoremin");
    _valoremax = getReale(riga, u"valoremax");
    _descrizione = getStringa(riga, u"descrizione");
    _civile = getBoolean(riga, u"civile");
    _penale = getBoolean(riga, u"penale");
    _gdp = getBoolean(riga, u"gdp");
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k + 1);
        _c[k] = getReale(riga.value(QStringLiteral("c") + n));
        _f[k] = getStringa(riga.value(QStringLiteral("f") + n));
    }
}

const QList<std::shared_ptr<Tariffa2014>> &Tariffa2014::getTariffe2014()
{
    auto &c = cache();
    if (!c.tariffe)
        c.tariffe = leggiTabellaEsterna<Tariffa2014>(
            FILE_TABELLA, QStringLiteral("SELECT * FROM tariffe2014 ORDER BY id ASC"), Definizioni::TARIFFA2014);
    return *c.tariffe;
}

QStringList Tariffa2014::getClassi()
{
    return {GIUDIZIO_CIVILE, GIUDIZIO_PENALE};
}

bool Tariffa2014::isClasse(const QString &classe) const
{
    return (_civile && classe == GIUDIZIO_CIVILE) || (_penale && classe == GIUDIZIO_PENALE);
}

QStringList Tariffa2014::getDescrizioni(const QString &classe)
{
    QStringList r;
    for (const auto &t : getTariffe2014())
        if (t->isClasse(classe) && !r.contains(t->getDescrizione()))
            r.append(t->getDescrizione());
    return r;
}

QList<std::shared_ptr<Tariffa2014>> Tariffa2014::getScaglioni(const QString &classe, const QString &descrizione)
{
    QList<std::shared_ptr<Tariffa2014>> r;
    for (const auto &t : getTariffe2014())
        if (t->isClasse(classe) && t->getDescrizione() == descrizione)
            r.append(t);
    return r;
}

QString Tariffa2014::getDescrizioneScaglione() const
{
    if (_valoremin == 0 && _valoremax == 0)
        return INDETERMINATO;
    return QStringLiteral("Da ") + HelperNumber::rappresenta(_valoremin, 2) + QStringLiteral(" a ")
           + HelperNumber::rappresenta(_valoremax, 2);
}

ListaFasi Tariffa2014::getFasi() const
{
    ListaFasi fasi;
    for (int k = 0; k < 5; ++k)
        if (_c[k] > 0)
            fasi.append(std::make_shared<Tariffa2014Fase>(_f[k], _c[k], _penale));
    auto spese = std::make_shared<Tariffa2014Spese>();
    spese->calcola(fasi);
    fasi.append(spese);
    return fasi;
}

// ---- Tariffa2014Variazione

int Tariffa2014Variazione::getTipoBean() const
{
    return Definizioni::TARIFFA2014VARIAZIONE;
}

void Tariffa2014Variazione::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _valoremin = getReale(riga, u"valoremin");
    _valoremax = getReale(riga, u"valoremax");
    _descrizione = getStringa(riga, u"descrizione");
}

const QList<std::shared_ptr<Tariffa2014Variazione>> &Tariffa2014Variazione::getVariazioni()
{
    auto &c = cache();
    if (!c.variazioni)
        c.variazioni = leggiTabellaEsterna<Tariffa2014Variazione>(
            Tariffa2014::FILE_TABELLA, QStringLiteral("SELECT * FROM aumenti ORDER BY id ASC"),
            Definizioni::TARIFFA2014VARIAZIONE);
    return *c.variazioni;
}

QString Tariffa2014Variazione::getDescrizione() const
{
    QString intervallo;
    if (_valoremin < 0 && _valoremax == 0)
        intervallo = QStringLiteral("Fino a ") + semplice(_valoremin);
    else if (_valoremax > 0 && _valoremin == 0)
        intervallo = QStringLiteral("Fino a +") + semplice(_valoremax);
    else
        intervallo = QStringLiteral("Da ") + semplice(_valoremin) + QStringLiteral(" a ")
                     + (_valoremax > 0 ? QStringLiteral("+") : QString()) + semplice(_valoremax);
    return intervallo + QStringLiteral("% ") + _descrizione;
}
