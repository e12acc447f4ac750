// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"

#include <QFile>
#include <QStringDecoder>

namespace {
// Result of the single load: carica() fills it, cache() keeps it and the DatiComuni functions read
// from it.
struct Cache
{
    QList<RigaComune> righe;
    QMap<int, ComuneItaliano> comuni;
    QString errore;
};

// Failures are reported in errore, not thrown. An unreadable or badly encoded resource leaves the
// lists empty, while a missing final line break still lets the rows load.
Cache carica()
{
    Cache c;
    QFile f(QStringLiteral(":/assets/comuni/comuni.tsv"));
    if (!f.open(QIODevice::ReadOnly)) {
        c.errore = QStringLiteral("risorsa non trovata: ") + f.fileName();
        return c;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString testo = utf8.decode(f.readAll());
    if (utf8.hasError()) {
        c.errore = QStringLiteral("la risorsa non è UTF-8 valido");
        return c;
    }
    if (!testo.endsWith(QLatin1Char('\n')))
        c.errore = QStringLiteral("l'ultima riga non termina con un a capo");
    const QStringList linee = testo.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives a, b and an empty tail, which is dropped; without the last break, b
    // is still read. Blank lines in between become rows with one field.
    for (qsizetype i = 0; i + 1 < linee.size() || (i < linee.size() && !linee[i].isEmpty()); ++i) {
        const QStringList campi = linee[i].split(QLatin1Char('\t'));
        RigaComune r;
        r.campi = int(campi.size());
        // Missing fields read as empty, so a short line is kept and campi shows its real length.
        const auto campo = [&](int n) { return n < campi.size() ? campi[n] : QString(); };
        r.id = campo(0);
        r.ts = campo(1);
        r.citta = campo(2);
        r.cap = campo(3);
        r.provincia = campo(4);
        r.codicefiscale = campo(5);
        c.righe << r;
    }
    // Grouping relies on the Italian rows coming first in the file.
    for (int i = 0; i < c.righe.size() && i < DatiComuni::RIGHE_ITALIANE; ++i) {
        const RigaComune &r = c.righe[i];
        const int istat = DatiComuni::istatDi(r);
        // The first row creates the entry and gives its name, province and code; later rows add
        // just a postal code and a position.
        ComuneItaliano &m = c.comuni[istat];
        if (m.indiciRighe.isEmpty()) {
            m.istat = istat;
            m.nome = r.citta;
            m.provincia = r.provincia;
            m.codicefiscale = r.codicefiscale;
        }
        m.cap << r.cap;
        m.indiciRighe << i;
    }
    return c;
}

const Cache &cache()
{
    // Initialised on first use and kept until the program ends, so references and pointers into it
    // stay valid.
    static const Cache c = carica();
    return c;
}
} // namespace

const QList<RigaComune> &DatiComuni::righe() { return cache().righe; }
QString DatiComuni::erroreLettura() { return cache().errore; }
QList<RigaComune> DatiComuni::italiane() { return righe().mid(0, RIGHE_ITALIANE); }
QList<RigaComune> DatiComuni::estere() { return righe().mid(RIGHE_ITALIANE); }
const QMap<int, ComuneItaliano> &DatiComuni::comuni() { return cache().comuni; }

int DatiComuni::istatDi(const RigaComune &r)
{
    // "5809100118" gives 58091. An id of five characters or fewer gives 0.
    return r.id.size() > 5 ? r.id.left(r.id.size() - 5).toInt() : 0;
}

QString DatiComuni::senzaAccenti(const QString &nome)
{
    // Decomposition splits ò into o and a combining accent, which is then removed.
    QString s = nome.normalized(QString::NormalizationForm_D);
    s.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return s;
}

QString DatiComuni::chiaveOrdine(const QString &nome)
{
    // "Aci Sant'Antonio" becomes "aci santantonio".
    QString s = senzaAccenti(nome).toLower();
    s.remove(QLatin1Char('\''));
    s.remove(QLatin1Char('-'));
    return s;
}

const QStringList &DatiComuni::province()
{
    // Position 0 holds province 1, so CO, number 13, is at index 12.
    static const QStringList p = QStringLiteral(
        "TO VC NO CN AT AL AO IM SV GE SP VA CO SO MI BG BS PV CR MN BZ TN VR VI BL TV VE PD RO UD GO TS PC PR RE MO BO FE "
        "RA FC PU AN MC AP MS LU PT FI LI PI AR SI GR PG TR VT RI RM LT FR CE BN NA AV SA AQ TE PE CH CB FG BA TA BR LE PZ "
        "MT CS CZ RC TP PA ME AG CL EN CT RG SR SS NU CA PN IS OR BI LC LO RN PO KR VV VB OT OG VS CI MB FM BT")
                                     .split(QLatin1Char(' '));
    return p;
}

QString Discrepanze::riepilogo() const
{
    QString s = QStringLiteral("%1 discrepanze:").arg(elenco.size());
    for (const QString &e : elenco)
        s += QStringLiteral("\n  - ") + e;
    return s;
}
