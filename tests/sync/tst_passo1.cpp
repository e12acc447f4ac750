// SPDX-License-Identifier: LicenseRef-Proprietary
// The first message of a run, exactly as the desktop program receives it.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "CopioneDesktop.h"
#include "SupportoSync.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/ErroriDatabase.h"
#include "database/ResolverGenerico.h"
#include "sync/GestoreSync.h"

#include <QPointer>
#include <QTest>

using namespace SupportoSync;

namespace {
const QByteArray FINE = "<orvansync/>";

QByteArray mod(const char *tabella, const char *ts)
{
    return QByteArray("<mod><tab>") + tabella + "</tab><ts>" + ts + "</ts></mod>";
}

const QByteArray SEI_A_ZERO = mod("appuntamenti", "0") + mod("soggetti", "0") + mod("pratiche", "0")
                              + mod("soggettipratiche", "0") + mod("fasi", "0") + mod("comuni", "0");

void scriviRegistro(const QStringList &voci)
{
    for (const QString &v : voci)
        ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("INSERT INTO modifiche (tabella, ts) VALUES (?, ?)"),
                                                          {v.section(QLatin1Char('='), 0, 0),
                                                           v.section(QLatin1Char('='), 1, 1).toLongLong()});
}
} // namespace

class TestPrimoMessaggio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        Orologio::fissa(1400000000123);
    }

    void messaggio_data()
    {
        QTest::addColumn<QStringList>("registro");
        QTest::addColumn<double>("ultimaSync");
        QTest::addColumn<bool>("simulazione");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QStringList>("righe");

        const QString nessuna = QStringLiteral("Nessuna sincronizzazione completata finora");
        const QByteArray testa = "<orvansync1><ver>20140405</ver><sim>0</sim><pas>orvs</pas><ora>1400000000123</ora>";
        QTest::newRow("empty log, never synchronised")
            << QStringList{} << 0.0 << false << false << testa + "<ult>0</ult>" + SEI_A_ZERO + "</orvansync1>"
            << QStringList{nessuna};
        QTest::newRow("empty log, verbose: six lines of tables never changed")
            << QStringList{} << 0.0 << false << true << testa + "<ult>0</ult>" + SEI_A_ZERO + "</orvansync1>"
            << QStringList{nessuna,
                           "Tabella appuntamenti mai modificata",
                           "Tabella soggetti mai modificata",
                           "Tabella pratiche mai modificata",
                           "Tabella soggettipratiche mai modificata",
                           "Tabella fasi mai modificata",
                           "Tabella comuni mai modificata"};
        QTest::newRow("last sync known: its date, its time in plain digits")
            << QStringList{} << 1700000000000.0 << false << false
            << testa + "<ult>1700000000000</ult>" + SEI_A_ZERO + "</orvansync1>"
            << QStringList{"Ultima sincronizzazione riuscita: 14 Novembre 2023 23:13"};
        QTest::newRow("simulation flag")
            << QStringList{} << 0.0 << true << false
            << "<orvansync1><ver>20140405</ver><sim>1</sim><pas>orvs</pas><ora>1400000000123</ora><ult>0</ult>"
                   + SEI_A_ZERO + "</orvansync1>"
            << QStringList{nessuna};
        QTest::newRow("logged tables first, in log order, the others after")
            << QStringList{"fasi=1400000000000", "appuntamenti=1300000000000"} << 0.0 << false << true
            << testa + "<ult>0</ult>" + mod("fasi", "1400000000000") + mod("appuntamenti", "1300000000000")
                   + mod("soggetti", "0") + mod("pratiche", "0") + mod("soggettipratiche", "0") + mod("comuni", "0")
                   + "</orvansync1>"
            << QStringList{nessuna,
                           "Tabella fasi modificata il 13/5/2014 18:53",
                           "Tabella appuntamenti modificata il 13/3/2011 08:06",
                           "Tabella soggetti mai modificata",
                           "Tabella pratiche mai modificata",
                           "Tabella soggettipratiche mai modificata",
                           "Tabella comuni mai modificata"};
        QTest::newRow("two spellings of one table: the later entry's time")
            << QStringList{"Pratiche=111", "pratiche=222"} << 0.0 << false << false
            << testa + "<ult>0</ult>" + mod("pratiche", "222") + mod("appuntamenti", "0") + mod("soggetti", "0")
                   + mod("soggettipratiche", "0") + mod("fasi", "0") + mod("comuni", "0") + "</orvansync1>"
            << QStringList{nessuna};
        QTest::newRow("notes and the change log itself are not synchronised")
            << QStringList{"annotazioni=5", "modifiche=6", "comuni=7"} << 0.0 << false << false
            << testa + "<ult>0</ult>" + mod("comuni", "7") + mod("appuntamenti", "0") + mod("soggetti", "0")
                   + mod("pratiche", "0") + mod("soggettipratiche", "0") + mod("fasi", "0") + "</orvansync1>"
            << QStringList{nessuna};
    }
    void messaggio()
    {
        QFETCH(QStringList, registro);
        QFETCH(double, ultimaSync);
        QFETCH(bool, simulazione);
        QFETCH(bool, verbose);
        QFETCH(QByteArray, corpo);
        QFETCH(QStringList, righe);

        scriviRegistro(registro);
        if (ultimaSync > 0)
            Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, ultimaSync);
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), FINE);
        ListenerSync l;
        Opzioni o;
        o.simulazione = simulazione;
        o.verbose = verbose;
        QVERIFY(esegui(desktop.indirizzo(), l, o));

        QCOMPARE(desktop.numero(), 1);
        QCOMPARE(desktop.corpo(0), corpo);
        QCOMPARE(l.info(), righe);
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
    }

    void postatoComeUnPOSTAllIndirizzo()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.server().indirizzo(QStringLiteral("/sync/")), l));
        const RichiestaHttp r = desktop.server().richieste().value(0);
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.soloPercorso(), QStringLiteral("/sync/"));
    }

    void databaseChiuso()
    {
        ResolverGenerico::getInstance().chiudiDatabase();
        CopioneDesktop desktop;
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("errore:") + ErroriDatabase::DATABASE_CHIUSO});
        QTest::qWait(50);
        QCOMPARE(desktop.numero(), 0);
    }

    void unaSolaEsecuzione()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), FINE);
        ListenerSync l;
        QPointer<GestoreSync> sync = new GestoreSync();
        sync->setListener(&l);
        sync->setUrl(desktop.indirizzo());
        sync->iniziaSync(QStringLiteral("orvs"));
        sync->iniziaSync(QStringLiteral("orvs")); // ignored: an instance serves one run
        QVERIFY(QTest::qWaitFor([&] { return sync.isNull(); }, 10000));
        QCOMPARE(desktop.numero(), 1);
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
    }

    void ilPassNonFinisceNelTrace()
    {
        // The posted bodies hold the pass value and client data.
        scriviRegistro({QStringLiteral("pratiche=5")});
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"),
                       QByteArray("<orvansync1><ses>1</ses><ric><tab>soggetti</tab><ts>0</ts></ric></orvansync1>"));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO soggetti (id, ts, cognome, ruolosoggetto) VALUES ('7', 9, 'Riservatissimo', 'Cliente')"));
        ListenerSync l;
        Opzioni o;
        o.password = QStringLiteral("parolasegreta");
        const Traccia traccia;
        QVERIFY(esegui(desktop.indirizzo(), l, o));
        QVERIFY(desktop.corpo(0).contains("<pas>parolasegreta</pas>"));
        QVERIFY(desktop.corpo(1).contains("Riservatissimo"));
        for (const QString &t : Traccia::righe()) {
            QVERIFY2(!t.contains(QLatin1String("parolasegreta")), qPrintable(t));
            QVERIFY2(!t.contains(QLatin1String("Riservatissimo")), qPrintable(t));
        }
    }
};

ORVAN_TEST(TestPrimoMessaggio)
#include "tst_passo1.moc"
