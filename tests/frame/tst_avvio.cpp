// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "OperazioniPianificateOrvan.h"
#include "Orvan.h"
#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"
#include "database/AggiornamentoOrvan.h"
#include "database/Resolver.h"
#include "diagnostics/TestVari.h"
#include "eccezioni/EccezioneUtente.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
QString fileDatabase()
{
    return ResolverGenerico::getInstance().getFileDatabase();
}

QString copiaDatata()
{
    return ResolverGenerico::getInstance().getCartellaDatabase() + QStringLiteral("/orvan.20140423");
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HookCheLancia : public OperazioniPianificateOrvan
{
public:
    void avvioApplicazione() override { throw EccezioneUtente(QStringLiteral("avvio guasto")); }
};

class AggiornamentoConGui : public AggiornamentoOrvan
{
public:
    AggiornamentoConGui() { m_richiestaGUI = true; }
};

class SchermataVuota : public Schermata
{
};
} // namespace

class TestAvvio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void primoAvvio()
    {
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        QVERIFY(!QFile::exists(fileDatabase()));
        QVERIFY(!QFile::exists(copiaDatata()));
        QSettings s(Preferenze::getFile(), QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("PREFERENZE_INIZIALIZZATE")).toString(), QStringLiteral("1"));
        QCOMPARE(s.value(QStringLiteral("STATISTICHE_ATTIVE")).toString(), QStringLiteral("1"));
        QCOMPARE(s.value(QStringLiteral("USA_BACKGROUND_IMAGE")).toString(), QStringLiteral("0"));
    }

    void piecesInstallati()
    {
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        QCOMPARE(ResolverGenerico::getInstance().getNomeDatabase(), QStringLiteral("orvan.sqlite"));
        QVERIFY(dynamic_cast<Resolver *>(&ResolverGenerico::getInstance()));
        QVERIFY(dynamic_cast<TestOrvan *>(&TestVari::getInstance()));
        QVERIFY(dynamic_cast<AggiornamentoOrvan *>(&AggiornamentoGenerico::getInstance()));
        AggiornamentoGenerico *runner = &AggiornamentoGenerico::getInstance();
        TestVari *diagnostica = &TestVari::getInstance();
        // The login runs the hook again: a new resolver, the same runner and diagnostic hook.
        OperazioniPianificate::getInstance().avvioApplicazione();
        QVERIFY(dynamic_cast<Resolver *>(&ResolverGenerico::getInstance()));
        QCOMPARE(&AggiornamentoGenerico::getInstance(), runner);
        QCOMPARE(&TestVari::getInstance(), diagnostica);
    }

    void copiaDatataUnaVolta()
    {
        auto &hooks = OperazioniPianificateOrvan::getInstance();
        hooks.avvioApplicazione();
        Ambiente::scriviFile(fileDatabase(), "prima versione");
        hooks.avvioApplicazione();
        QCOMPARE(leggi(copiaDatata()), QByteArray("prima versione"));
        Ambiente::scriviFile(fileDatabase(), "seconda versione, cambiata");
        hooks.avvioApplicazione();
        QCOMPARE(leggi(copiaDatata()), QByteArray("prima versione"));
        QVERIFY(!QFile::exists(copiaDatata() + QStringLiteral(".parziale")));
    }

    void copiaSenzaDatabase()
    {
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        Ambiente::scriviFile(copiaDatata(), "copia vecchia");
        OperazioniPianificate::getInstance().avvioApplicazione();
        QVERIFY(!QFile::exists(fileDatabase()));
        QCOMPARE(leggi(copiaDatata()), QByteArray("copia vecchia"));
    }

    void preferenzeBloccate()
    {
        Preferenze::setPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, true);
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, false);
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        QVERIFY(!Preferenze::getPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, true));
        QVERIFY(Preferenze::getPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE));
    }

    void primoAvvioSoloSeNonSegnato_data()
    {
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<bool>("riscritto");
        QTest::newRow("mancante") << QString() << true;
        QTest::newRow("vuoto") << "" << true;
        QTest::newRow("parola") << "si" << true;
        QTest::newRow("segnato") << "1" << false;
    }
    void primoAvvioSoloSeNonSegnato()
    {
        QFETCH(QString, memorizzato);
        QFETCH(bool, riscritto);
        if (!memorizzato.isNull())
            Preferenze::setPreferenzaString(QStringLiteral("PREFERENZE_INIZIALIZZATE"), memorizzato);
        // A hook that counts the first-start writes.
        class Contatore : public OperazioniPianificateOrvan
        {
        public:
            int primi = 0;
            void setPreferenzePrimoAvvio() override
            {
                ++primi;
                OperazioniPianificateOrvan::setPreferenzePrimoAvvio();
            }
        };
        auto hooks = std::make_unique<Contatore>();
        Contatore *h = hooks.get();
        OperazioniPianificate::setInstance(std::move(hooks));
        h->avvioApplicazione();
        QCOMPARE(h->primi, riscritto ? 1 : 0);
        QCOMPARE(Preferenze::getPreferenzaString(QStringLiteral("PREFERENZE_INIZIALIZZATE")), riscritto ? QStringLiteral("1") : memorizzato);
    }

    void hookProdottoSostituisceIlBase()
    {
        OperazioniPianificate *base = &OperazioniPianificate::getInstance();
        QVERIFY(!dynamic_cast<OperazioniPianificateOrvan *>(base));
        QCOMPARE(base->getStatisticheServer(), QString());
        QCOMPARE(base->getStatisticheSiteId(), 1);
        QCOMPARE(base->getStatisticheAppId(), QString());
        OperazioniPianificate *prodotto = &OperazioniPianificateOrvan::getInstance();
        QVERIFY(dynamic_cast<OperazioniPianificateOrvan *>(prodotto));
        QCOMPARE(&OperazioniPianificate::getInstance(), prodotto);
        QCOMPARE(&OperazioniPianificateOrvan::getInstance(), prodotto);
        QCOMPARE(prodotto->getStatisticheSiteId(), 4);
    }

    void dopoAperturaGUI()
    {
        Navigatore n;
        n.registra(QStringLiteral("AggiornamentoView"), [] { return std::make_unique<SchermataVuota>(); });
        n.registra(QStringLiteral("Base"), [] { return std::make_unique<SchermataVuota>(); });
        n.pushView(QStringLiteral("Base"));

        auto &hooks = static_cast<OperazioniPianificateOrvan &>(OperazioniPianificateOrvan::getInstance());
        hooks.dopoAperturaGUI(n);
        QCOMPARE(n.getNomi(), QStringList{QStringLiteral("Base")});
        QVERIFY(hooks.isEseguitoAperturaGUI());

        OperazioniPianificate::resetPerTest();
        AggiornamentoGenerico::setInstance(std::make_unique<AggiornamentoConGui>());
        auto &nuovi = static_cast<OperazioniPianificateOrvan &>(OperazioniPianificateOrvan::getInstance());
        nuovi.dopoAperturaGUI(n);
        nuovi.dopoAperturaGUI(n); // once per run
        QCOMPARE(n.getNomi(), (QStringList{QStringLiteral("Base"), QStringLiteral("AggiornamentoView")}));
    }

    void appResisteAUnHookCheLancia()
    {
        OperazioniPianificate::setInstance(std::make_unique<HookCheLancia>());
        Orvan app;
        app.inizializza();
        QCOMPARE(app.getNavigatore()->getDefaultPushTransition(), Transizione::SlidePush);
        QCOMPARE(app.getNavigatore()->getDefaultPopTransition(), Transizione::SlidePop);
    }

    void appInizializzaInstallaIlProdotto()
    {
        Orvan app;
        app.inizializza();
        QVERIFY(dynamic_cast<OperazioniPianificateOrvan *>(&OperazioniPianificate::getInstance()));
        QVERIFY(dynamic_cast<Resolver *>(&ResolverGenerico::getInstance()));
        QVERIFY(Preferenze::getPreferenzaBoolean(QStringLiteral("PREFERENZE_INIZIALIZZATE")));
        app.avvia();
        QCOMPARE(app.getNavigatore()->getNomi(), QStringList{Orvan::PRIMA_SCHERMATA});
        QVERIFY(app.getNavigatore()->getSchermataCorrente());
    }
};

ORVAN_TEST(TestAvvio)
#include "tst_avvio.moc"
