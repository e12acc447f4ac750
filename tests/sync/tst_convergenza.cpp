// SPDX-License-Identifier: LicenseRef-Proprietary
// Whole runs against the desktop program as a peer with its own store: both
// sides end up holding the same records.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "DesktopFinto.h"
#include "Popolamento.h"
#include "SupportoSync.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "objects/Soggetto.h"

#include <QTest>
#include <algorithm>

using namespace SupportoSync;

namespace {
// Puts records in the app's database and in a simulated desktop, runs a synchronisation over HTTP
// and then checks what each side holds. init() gives each test a reset environment, a fixed clock
// and a known previous sync time. The three times are ordered so that both sides have news:
// 1500000000000 for the last sync, 1550000000000 as the desktop's base, 1600000000000 for the app.
// DesktopFinto keeps its record counters from one run to the next, which the second run of
// diecimilaPerParte() relies on.
constexpr qint64 ULTIMA = 1500000000000;    // the previous sync
constexpr qint64 ORA_APP = 1600000000000;   // the app's clock: its records are newer
constexpr qint64 BASE_DESKTOP = 1550000000000;

QStringList ripetuto(const QString &chiave, int volte)
{
    QStringList r;
    for (int i = 0; i < volte; ++i)
        r << chiave;
    return r;
}
} // namespace

class TestConvergenza : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        // Fixed before a test creates its records, because they are dated by this clock.
        Orologio::fissa(ORA_APP);
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, double(ULTIMA));
    }

    void piccolaConPagineCorte()
    {
        // Pages of 7 records: many continuations on both sides of a small run.
        const Popolamento::Quantita q{5, 9, 8, 6, 7, 5};
        Popolamento::popolaApp(q);
        DesktopFinto desktop;
        desktop.pagina = 7;
        Popolamento::popolaDesktop(desktop, q, BASE_DESKTOP, 3);
        // The app holds no record with this id, so the deletion must pass without effect: the
        // count of comuni below still comes to 13.
        desktop.eliminazioni = {{QStringLiteral("comuni"), QStringLiteral("nessuno")}};
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(desktop.violazioni(), QStringList{});
        QCOMPARE(differenze(desktop), QStringList{});
        // The app's 5, the desktop's 5 and the 3 extra ones asked of popolaDesktop().
        QCOMPARE(conta(QStringLiteral("comuni")), 5 + 5 + 3);

        // The comparison itself sees a single changed field.
        valori(QStringLiteral("UPDATE fasi SET numeroruolo = 999 WHERE id = ?"), {DesktopFinto::idGenerato("xf", 2)});
        // The app's value is on the left and the desktop's on the right.
        QCOMPARE(differenze(desktop), QStringList{"fasi/Dxf2 numeroruolo: 999 <> 2"});
    }

    void diecimilaPerParte()
    {
        const auto q = Popolamento::Quantita::diecimila();
        Popolamento::popolaApp(q);
        DesktopFinto desktop;
        Popolamento::popolaDesktop(desktop, q, BASE_DESKTOP, 20);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l, {}, 600000));

        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(desktop.violazioni(), QStringList{});
        QCOMPARE(desktop.recordRicevuti(), 10000);
        QCOMPARE(desktop.recordInviati(), 10000 + 20);
        // 21 messages: the app's 10000 records take ten step 2 messages, nine marked incomplete
        // and one without the mark, then nine continuations fetch further pages of the desktop's
        // records.
        QCOMPARE(desktop.messaggi(), QStringList{"orvansync1"} + ripetuto("orvansync2+incompleto", 9) + QStringList{"orvansync2"}
                                         + ripetuto("orvansync2+continua", 9) + QStringList{"orvansync3"});
        QVERIFY(l.info().contains(QStringLiteral("Richiesta di 20 oggetti con riferimento mancante")));
        QCOMPARE(differenze(desktop), QStringList{});
        QCOMPARE(conta(QStringLiteral("comuni")), 2020);
        QCOMPARE(conta(QStringLiteral("fasi")), 3000);
        // The time kept for the next run is the desktop's session value, not the app's fixed
        // clock.
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::ULTIMA_SINCRONIZZAZIONE),
                 QString::number(desktop.sessione));

        // Converged: a second run has nothing to send either way.
        desktop.sessione += 1000;
        ListenerSync secondo;
        QVERIFY(esegui(desktop.indirizzo(), secondo, {}, 600000));
        QCOMPARE(secondo.esiti(), QStringList{QStringLiteral("completato")});
        // The counters add up over both runs, so totals equal to those of the first run mean that
        // no record travelled in the second.
        QCOMPARE(desktop.recordRicevuti(), 10000);
        QCOMPARE(desktop.recordInviati(), 10020);
        QCOMPARE(differenze(desktop), QStringList{});
    }

    // Characters XML cannot hold, pasted into a record, never reach a posted
    // message: the run ends and the desktop gets the texts without them.
    void testiConCaratteriNonXML()
    {
        auto s = std::make_shared<Soggetto>();
        s->setCognome(QString::fromUtf16(u"Ro\u000Bssi"));
        s->setNome(QString::fromUtf16(u"\u0001Ugo"));
        // An unpaired high surrogate cannot be written as an escape in a literal, so it is joined
        // in as a QChar.
        s->setIndirizzo(QStringLiteral("Via ") + QChar(0xD800) + QStringLiteral("Roma 1"));
        s->setRuoloSoggetto(QStringLiteral("Cliente"));
        s->salva();
        DesktopFinto desktop;
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));

        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(desktop.violazioni(), QStringList{});
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(desktop.messaggi(), (QStringList{"orvansync1", "orvansync2", "orvansync3"}));
        const DesktopFinto::Record r = desktop.archivio().value(QStringLiteral("xs")).value(s->getId());
        QCOMPARE(r.campo(Soggetto::XML_COGNOME), QStringLiteral("Rossi"));
        QCOMPARE(r.campo(Soggetto::XML_NOME), QStringLiteral("Ugo"));
        // The store keeps texts in UTF-8, which already turns a lone surrogate
        // into "?"; either way none reaches the desktop.
        const QString indirizzo = r.campo(Soggetto::XML_INDIRIZZO);
        QVERIFY(std::none_of(indirizzo.cbegin(), indirizzo.cend(), [](QChar c) { return c.isSurrogate(); }));
        // With the "?" removed, "Via ?Roma 1" and "Via Roma 1" both pass, whichever way the
        // surrogate was dropped.
        QCOMPARE(QString(indirizzo).remove(QLatin1Char('?')), QStringLiteral("Via Roma 1"));
    }

    void simulazioneControIlPari()
    {
        const Popolamento::Quantita q{4, 4, 4, 4, 4, 4};
        Popolamento::popolaApp(q);
        // Taken after the app is filled and before the run, so that any write made by the
        // simulation shows up as a difference.
        const QStringList prima = istantanea();
        DesktopFinto desktop;
        desktop.pagina = 5;
        Popolamento::popolaDesktop(desktop, q, BASE_DESKTOP, 2);
        // Names a record that exists, unlike the deletion in piccolaConPagineCorte(): if the
        // simulation carried it out, the snapshot would change.
        desktop.eliminazioni = {{QStringLiteral("comuni"), valore(QStringLiteral("SELECT id FROM comuni LIMIT 1"))}};
        ListenerSync l;
        Opzioni o;
        o.simulazione = true;
        QVERIFY(esegui(desktop.indirizzo(), l, o));
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        QVERIFY(desktop.simulazioneRicevuta());
        QCOMPARE(istantanea(), prima);
        // A completed simulation must not move the sync time either, or the next real run would
        // start from the wrong point.
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE), double(ULTIMA));
    }
};

// The .moc file has to be included here because a class with Q_OBJECT is defined in a .cpp file.
ORVAN_TEST(TestConvergenza)
#include "tst_convergenza.moc"
