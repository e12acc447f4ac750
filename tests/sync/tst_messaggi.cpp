// SPDX-License-Identifier: LicenseRef-Proprietary
// The message format on its own: the change-log filter, what decides how a
// reply is handled, and the readers of the replies.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "coerenza/Eliminazione.h"
#include "sync/GestoreSync.h"
#include "sync/MessaggiSync.h"
#include "sync/TabelleSync.h"

#include <QTest>

namespace {
ListaModifiche lista(const QStringList &voci)
{
    ListaModifiche l;
    for (const QString &v : voci) {
        auto m = std::make_shared<Modifica>();
        m->setTabella(v.section(QLatin1Char('='), 0, 0));
        m->setTs(v.section(QLatin1Char('='), 1, 1).toDouble());
        l << m;
    }
    return l;
}

QStringList testo(const ListaModifiche &l)
{
    QStringList r;
    for (const auto &m : l)
        r << m->getTabella() + QLatin1Char('=') + QString::number(qint64(m->getTs()));
    return r;
}

QDomElement radice(const QString &xml, bool namespaces = false)
{
    static QList<QDomDocument> tenuti; // the elements live as long as their document
    QDomDocument d;
    if (!d.setContent(xml, namespaces))
        qFatal("XML di prova non valido: %s", qPrintable(xml));
    tenuti << d;
    return d.documentElement();
}

QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QStringLiteral("<nessun errore>");
}
} // namespace

class TestFiltroModifiche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void filtro_data()
    {
        QTest::addColumn<QStringList>("registro");
        QTest::addColumn<QStringList>("atteso");
        const QStringList sei{"appuntamenti=0", "soggetti=0", "pratiche=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        QTest::newRow("empty log: the six tables in the fixed order at 0") << QStringList{} << sei;
        QTest::newRow("tables with an entry first, in log order")
            << QStringList{"fasi=5", "appuntamenti=7"}
            << QStringList{"fasi=5", "appuntamenti=7", "soggetti=0", "pratiche=0", "soggettipratiche=0", "comuni=0"};
        QTest::newRow("two spellings of one table: the later in the log stays")
            << QStringList{"Pratiche=1", "pratiche=2"}
            << QStringList{"pratiche=2", "appuntamenti=0", "soggetti=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        QTest::newRow("a table only in capitals keeps its spelling")
            << QStringList{"COMUNI=9"}
            << QStringList{"COMUNI=9", "appuntamenti=0", "soggetti=0", "pratiche=0", "soggettipratiche=0", "fasi=0"};
        QTest::newRow("notes, the change log and unknown tables are dropped")
            << QStringList{"annotazioni=3", "modifiche=4", "veicoli=5", "soggetti=6"}
            << QStringList{"soggetti=6", "appuntamenti=0", "pratiche=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        QTest::newRow("all six present: nothing appended")
            << QStringList{"comuni=1", "fasi=2", "soggettipratiche=3", "pratiche=4", "soggetti=5", "appuntamenti=6"}
            << QStringList{"comuni=1", "fasi=2", "soggettipratiche=3", "pratiche=4", "soggetti=5", "appuntamenti=6"};
    }
    void filtro()
    {
        QFETCH(QStringList, registro);
        QFETCH(QStringList, atteso);
        TabelleSync tabelle;
        ListaModifiche l = lista(registro);
        tabelle.controllaModifiche(l);
        QCOMPARE(testo(l), atteso);
    }

    void secondoPassaggioTrovaLeMarcheDelPrimo()
    {
        // The targets are filtered with the marks the first message left.
        TabelleSync tabelle;
        ListaModifiche inizio = lista({"pratiche=1", "fasi=2"});
        tabelle.controllaModifiche(inizio);

        ListaModifiche target = lista({"pratiche=10", "comuni=11", "comuni=12", "sconosciuta=13"});
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target),
                 (QStringList{"comuni=12", "appuntamenti=0", "soggetti=0", "soggettipratiche=0"}));

        // End of step 3: the request targets go, the zero targets stay once more.
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target), (QStringList{"appuntamenti=0", "soggetti=0", "soggettipratiche=0"}));
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target), QStringList{});
    }
};

class TestLetturaRisposte : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void tipo_data()
    {
        using T = MessaggiSync::Tipo;
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("spazi");
        QTest::addColumn<int>("tipo");
        QTest::newRow("step-1 answer") << "<orvansync1/>" << false << int(T::Passo1);
        QTest::newRow("continuation answer counts as step 1") << "<orvansync2 continua=\"1\"/>" << false << int(T::Passo1);
        QTest::newRow("continuation with incompleto too") << "<orvansync2 continua=\"1\" incompleto=\"1\"/>" << false
                                                          << int(T::Passo1);
        QTest::newRow("records answer") << "<orvansync2/>" << false << int(T::Passo2);
        QTest::newRow("continua other than 1") << "<orvansync2 continua=\"true\"/>" << false << int(T::Passo2);
        QTest::newRow("step-3 answer") << "<orvansync3/>" << false << int(T::Passo3);
        QTest::newRow("final message") << "<orvansync/>" << false << int(T::Finale);
        QTest::newRow("other root") << "<orvansync4/>" << false << int(T::NonSupportata);
        QTest::newRow("root in other case") << "<ORVANSYNC1/>" << false << int(T::NonSupportata);
        QTest::newRow("default namespace, unprocessed") << "<orvansync1 xmlns=\"urn:x\"/>" << false
                                                        << int(T::NonSupportata);
        QTest::newRow("default namespace, processed") << "<orvansync1 xmlns=\"urn:x\"/>" << true << int(T::NonSupportata);
        QTest::newRow("prefixed root, unprocessed") << "<p:orvansync1 xmlns:p=\"urn:x\"/>" << false
                                                    << int(T::NonSupportata);
        QTest::newRow("prefixed root, processed") << "<p:orvansync1 xmlns:p=\"urn:x\"/>" << true << int(T::NonSupportata);
        QTest::newRow("empty default namespace is none") << "<orvansync1 xmlns=\"\"/>" << false << int(T::Passo1);
    }
    void tipo()
    {
        QFETCH(QString, xml);
        QFETCH(bool, spazi);
        QFETCH(int, tipo);
        QCOMPARE(int(MessaggiSync::getTipo(radice(xml, spazi))), tipo);
    }

    void tipoDiNessunElemento()
    {
        QCOMPARE(int(MessaggiSync::getTipo(QDomElement())), int(MessaggiSync::Tipo::NonSupportata));
    }

    void eliminazioni()
    {
        const auto l = MessaggiSync::getEliminazioni(radice(QStringLiteral(
            "<orvansync1><eli><tab>fasi</tab></eli><eli><id>7</id></eli>"
            "<eli><tab>pratiche</tab><id>P&amp;eacute;1</id><x>ignorato</x></eli><ric/></orvansync1>")));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).getTabella(), QStringLiteral("fasi"));
        QCOMPARE(l.at(0).getId(), QStringLiteral("0"));
        QCOMPARE(l.at(1).getTabella(), QString());
        QCOMPARE(l.at(1).getId(), QStringLiteral("7"));
        QCOMPARE(l.at(2).getId(), QStringLiteral("Pé1")); // ids are decoded
        QCOMPARE(GestoreSync::TABELLA, QStringLiteral("tab"));
        QCOMPARE(GestoreSync::ID, QStringLiteral("id"));
    }

    void richieste()
    {
        const auto l = MessaggiSync::getRichieste(radice(QStringLiteral(
            "<orvansync1><ses>1</ses><ric><tab>pratiche</tab><ts>100</ts><tst>200</tst></ric>"
            "<ric><tab>a&amp;amp;b</tab></ric><ric><tab> fasi </tab><ts> 5 </ts><tst></tst></ric></orvansync1>")));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).tabella, QStringLiteral("pratiche"));
        QCOMPARE(l.at(0).ts, 100.0);
        QCOMPARE(l.at(0).tst, 200.0);
        QCOMPARE(l.at(1).tabella, QStringLiteral("a&amp;b")); // plain text: not decoded
        QCOMPARE(l.at(1).ts, 0.0);
        QCOMPARE(l.at(1).tst, 0.0);
        QCOMPARE(l.at(2).tabella, QStringLiteral(" fasi "));
        QCOMPARE(l.at(2).ts, 5.0);
    }

    void testi()
    {
        const QDomElement r = radice(QStringLiteral(
            "<orvansync><ses>S&amp;egrave;</ses><errore>Password &amp;egrave; errata</errore></orvansync>"));
        QCOMPARE(MessaggiSync::getSessione(r), QStringLiteral("Sè"));
        QCOMPARE(MessaggiSync::getErrore(r), QStringLiteral("Password è errata"));
        const QDomElement vuota = radice(QStringLiteral("<orvansync/>"));
        QCOMPARE(MessaggiSync::getSessione(vuota), QString());
        QCOMPARE(MessaggiSync::getErrore(vuota), QString());
        QCOMPARE(MessaggiSync::getSessioneTempo(vuota), 0.0);
    }

    void tempiNonNumerici_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("request ts with letters") << "<orvansync1><ric><tab>fasi</tab><ts>abc</ts></ric></orvansync1>";
        QTest::newRow("request tst with decimal comma") << "<orvansync1><ric><tab>fasi</tab><tst>1,5</tst></ric></orvansync1>";
        QTest::newRow("record ts infinite") << "<orvansync2><xp><id>1</id><ts>1e400</ts></xp></orvansync2>";
        QTest::newRow("record ts out of the date range") << "<orvansync2><xc><id>1</id><ts>9e15</ts></xc></orvansync2>";
        QTest::newRow("record ts NaN text") << "<orvansync3><ses>5</ses><xf><id>1</id><ts>NaN</ts></xf></orvansync3>";
        QTest::newRow("step-3 session not a number") << "<orvansync3><ses>domani</ses></orvansync3>";
    }
    void tempiNonNumerici()
    {
        QFETCH(QString, xml);
        const QDomElement r = radice(xml);
        const QString m = messaggioDi([&] {
            MessaggiSync::controllaTempi(r, MessaggiSync::getTipo(r), {"xc", "xa", "xs", "xp", "xsp", "xf"});
        });
        QVERIFY2(m.startsWith(MessaggiSync::ERRORE_PROTOCOLLO + QStringLiteral(": ")), qPrintable(m));
    }

    void tempiAccettati()
    {
        const QDomElement r = radice(QStringLiteral(
            "<orvansync3><ses> 1700000000000 </ses><xp><id>1</id><ts></ts></xp><xc><id>2</id></xc>"
            "<xs><id>3</id><ts>-5</ts></xs><zz><ts>junk of an unknown child</ts></zz></orvansync3>"));
        QCOMPARE(messaggioDi([&] {
                     MessaggiSync::controllaTempi(r, MessaggiSync::Tipo::Passo3, {"xc", "xa", "xs", "xp", "xsp", "xf"});
                 }),
                 QStringLiteral("<nessun errore>"));
        QCOMPARE(MessaggiSync::getSessioneTempo(r), 1700000000000.0);
    }
};

ORVAN_TEST(TestFiltroModifiche)
ORVAN_TEST(TestLetturaRisposte)
#include "tst_messaggi.moc"
