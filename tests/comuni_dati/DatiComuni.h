// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The seed's rows as the app carries them (qrc:/assets/comuni/comuni.tsv),
// read once per test program, with the municipalities grouped for the checks.
struct RigaComune
{
    QString id;
    QString ts;
    QString citta;
    QString cap;
    QString provincia;
    QString codicefiscale;
    int campi = 0; // fields found on the line
};

struct ComuneItaliano
{
    int istat = 0;
    QString nome;
    QString provincia;
    QString codicefiscale;
    QStringList cap;        // in the order of the rows
    QList<int> indiciRighe; // positions in DatiComuni::righe()
};

namespace DatiComuni {
inline constexpr int RIGHE_ITALIANE = 8754;
inline constexpr int RIGHE_ESTERE = 294;

const QList<RigaComune> &righe();
QString erroreLettura(); // empty when the resource was read and decoded
QList<RigaComune> italiane();
QList<RigaComune> estere();
// By ISTAT number, the leading digits of the ID (before the five of the CAP).
const QMap<int, ComuneItaliano> &comuni();
int istatDi(const RigaComune &r);

// The order of writing: apostrophes and hyphens left out, case and accents
// folded, the blank before every letter.
QString chiaveOrdine(const QString &nome);
QString senzaAccenti(const QString &nome);

// ISTAT province number (1-110) to abbreviation.
const QStringList &province();
} // namespace DatiComuni

// Collects every mismatch of a check, so that a failing check lists them all.
class Discrepanze
{
public:
    void controlla(bool ok, const QString &messaggio)
    {
        if (!ok)
            elenco << messaggio;
    }
    template<typename T>
    void uguale(const T &trovato, const T &atteso, const QString &cosa)
    {
        if (!(trovato == atteso))
            elenco << QStringLiteral("%1: trovato %2, atteso %3").arg(cosa, testo(trovato), testo(atteso));
    }
    [[nodiscard]] bool vuoto() const { return elenco.isEmpty(); }
    [[nodiscard]] QString riepilogo() const;

private:
    static QString testo(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
    static QString testo(int n) { return QString::number(n); }
    static QString testo(qsizetype n) { return QString::number(n); }
    static QString testo(const QStringList &l) { return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']'); }
    QStringList elenco;
};

// Prints every mismatch, then fails the test function once.
#define VERIFICA_DISCREPANZE(d) QVERIFY2((d).vuoto(), qPrintable((d).riepilogo()))
