// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "coerenza/ControlloCoerenza.h"
#include "coerenza/ElementoCoerenza.h"
#include "coerenza/Eliminazione.h"
#include "common/Definizioni.h"
#include "database/Resolver.h"

#include <QDomDocument>
#include <QTest>

namespace {
void apri()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    Resolver::inizializza(QString());
}

void esegui(const QString &sql)
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(sql);
}

QStringList richieste()
{
    QStringList r;
    for (const auto &e : ControlloCoerenza::getOggettiMancanti())
        r.append(QString::number(e->getTipo()) + QLatin1Char(':') + e->getIdMancante());
    return r;
}

QDomElement elemento(QDomDocument &d, const QString &xml)
{
    d.setContent(xml);
    return d.documentElement();
}
} // namespace

// The reference checks that find records named by others and missing here,
// and the deletion orders of the desktop program.
class TestCoerenza : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apri();
    }

    void controlliInOrdine()
    {
        const auto &c = ControlloCoerenza::getControlli();
        QCOMPARE(&c, &ControlloCoerenza::getControlli());
        QStringList forme;
        for (const auto &k : c)
            forme.append(k.getTabella1() + QLatin1Char('.') + k.getCampo1() + QStringLiteral("->") + k.getTabella2() +
                         QLatin1Char('.') + k.getCampo2());
        QCOMPARE(forme, (QStringList{"appuntamenti.pratica->pratiche.id", "appuntamenti.luogo->comuni.id",
                                     "fasi.pratica->pratiche.id", "fasi.luogoautorita->comuni.id",
                                     "soggettipratiche.soggetto->soggetti.id", "soggettipratiche.pratica->pratiche.id",
                                     "soggettipratiche.difensore->soggetti.id", "soggetti.comune->comuni.id",
                                     "soggetti.luogonascita->comuni.id"}));
    }

    void databaseVuoto() { QVERIFY(ControlloCoerenza::getOggettiMancanti().isEmpty()); }

    void riferimentiPresentiMancantiNulli()
    {
        esegui(QStringLiteral("INSERT INTO pratiche (id, ts) VALUES ('p1', 1)"));
        esegui(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('c1', 0, 'Roma')"));
        esegui(QStringLiteral("INSERT INTO soggetti (id, ts, comune, luogonascita) VALUES "
                              "('s1', 1, 'c1', 'cX'), ('s2', 1, '0', NULL), ('s3', 1, '', 'c1')"));
        esegui(QStringLiteral("INSERT INTO appuntamenti (id, ts, pratica, luogo) VALUES "
                              "('e1', 1, 'pX', 'c1'), ('e2', 1, 'pX', 'cY'), ('e3', 1, '0', NULL), ('e4', 1, NULL, ''),"
                              "('e5', 1, 'p1', '0')"));
        esegui(QStringLiteral("INSERT INTO fasi (id, ts, pratica, luogoautorita) VALUES "
                              "('f1', 1, 'pX', 'c1'), ('f2', 1, 'p1', 'cZ'), ('f3', 1, '', '0')"));
        esegui(QStringLiteral("INSERT INTO soggettipratiche (id, ts, soggetto, pratica, veicolo, difensore) VALUES "
                              "('l1', 1, 's1', 'p1', 'v9', '0'), ('l2', 1, 'sX', 'pY', '0', 's2'),"
                              "('l3', 1, '0', 'p1', '0', 'sD'), ('l4', 1, NULL, NULL, NULL, NULL)"));
        // One request per missing id and check, however many rows name it; "0"
        // and NULL are no reference; an empty id is asked for like any other.
        QCOMPARE(richieste(), (QStringList{"3:pX", "2:", "2:cY", "3:", "3:pX", "2:cZ", "1:sX", "3:pY", "1:sD", "2:", "2:cX"}));
    }

    void elementoCoerenza()
    {
        ElementoCoerenza e;
        e.getFromRS({{QStringLiteral("tipo"), qlonglong(1)}, {QStringLiteral("numero"), qlonglong(0)},
                     {QStringLiteral("idmancante"), QStringLiteral("42")}, {QStringLiteral("id"), QStringLiteral("x")}});
        QCOMPARE(e.getId(), QStringLiteral("0"));
        QDomDocument d;
        const QDomElement x = e.toXML(d);
        QCOMPARE(x.tagName(), QStringLiteral("ric"));
        QCOMPARE(x.firstChildElement().tagName(), QStringLiteral("tip"));
        QCOMPARE(x.firstChildElement().text(), QStringLiteral("1"));
        QCOMPARE(x.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("id"));
        QCOMPARE(x.firstChildElement().nextSiblingElement().text(), QStringLiteral("42"));
        QVERIFY(x.firstChildElement().nextSiblingElement().nextSiblingElement().isNull());
        ElementoCoerenza c;
        c.getFromRS({{QStringLiteral("tipo"), qlonglong(2)}, {QStringLiteral("idmancante"), QStringLiteral("c1")}});
        QCOMPARE(c.toString(), QStringLiteral("Tipo: Comune, id: c1"));
        c.salva(); // never stored
        QCOMPARE(ResolverGenerico::getInstance().getNumeroOggetti(QStringLiteral("modifiche")), 0u);
    }

    void eliminazione_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<QString>("id");
        QTest::newRow("completa") << "<eli><tab>pratiche</tab><id>12</id></eli>" << "pratiche" << "12";
        QTest::newRow("senza id") << "<eli><tab>fasi</tab></eli>" << "fasi" << "0";
        QTest::newRow("senza figli") << "<eli/>" << "" << "0";
        QTest::newRow("entità") << "<eli><tab>x</tab><id>a&amp;amp;b</id></eli>" << "x" << "a&b";
    }
    void eliminazione()
    {
        QFETCH(QString, xml);
        QDomDocument d;
        const Eliminazione e = Eliminazione::getFromXML(elemento(d, xml));
        QTEST(e.getTabella(), "tabella");
        QTEST(e.getId(), "id");
    }
};
ORVAN_TEST(TestCoerenza)

#include "tst_coerenza.moc"
