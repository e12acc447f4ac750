// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"
#include "objects/Comune.h"
#include "objects/TipoFase.h"

#include <QTest>

// The record factory and the schema's column texts.
class TestRegistro : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Unlike the fixtures that save records, this one opens no database: the checks below need the
    // factory, the resolver and fixed texts.
    void init() { ambiente.azzera(); }

    void fabbrica_data()
    {
        // The column type is int and the test data must match it exactly, hence the int(...)
        // around each constant.
        QTest::addColumn<int>("tipo");
        QTest::newRow("nota") << int(Definizioni::ANNOTAZIONE);
        QTest::newRow("soggetto") << int(Definizioni::SOGGETTO);
        QTest::newRow("comune") << int(Definizioni::COMUNE);
        QTest::newRow("pratica") << int(Definizioni::PRATICA);
        QTest::newRow("appuntamento") << int(Definizioni::APPUNTAMENTO);
        QTest::newRow("fase") << int(Definizioni::FASE);
        QTest::newRow("soggetto pratica") << int(Definizioni::SOGGETTOPRATICA);
        QTest::newRow("autorità") << int(Definizioni::AUTORITA);
        // This code comes from DefinizioniCommon and not from Definizioni, yet the same factory
        // call has to serve it.
        QTest::newRow("modifica") << int(DefinizioniCommon::MODIFICA);
        QTest::newRow("descrittore") << int(Definizioni::SOGGETTODESCRIPTOR);
        QTest::newRow("elemento coerenza") << int(Definizioni::ELEMENTOCOERENZA);
    }
    void fabbrica()
    {
        QFETCH(int, tipo);
        const auto o = Definizioni::getNuovoOggetto(tipo);
        QVERIFY(o);
        // The object must report the code it was asked for with. A record is loaded again by its
        // id and getTipoBean(), so a wrong code would send the lookup to another table.
        QCOMPARE(o->getTipoBean(), tipo);
        // A new record starts with "0", the id that marks it as not yet saved.
        QCOMPARE(o->getId(), QStringLiteral("0"));
    }

    void tipoFaseDalResolver()
    {
        // The unique_ptr hands the resolver over to ResolverGenerico, so the test keeps no pointer
        // of its own and reaches it through getInstance().
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
        QVERIFY(Definizioni::isRegistrato(Definizioni::PRATICA)); // the fixture registers, as the start-up does
        // The phase type is asked for like any other record, by id and kind. This test writes no
        // row for it, and id "8" still gives a record whose text is "Mediazione".
        const auto t = ResolverGenerico::getInstance().getOggetto(QStringLiteral("8"), Definizioni::TIPOFASE);
        QVERIFY(t);
        QCOMPARE(t->toString(), QStringLiteral("Mediazione"));
    }

    void testiDelloSchema_data()
    {
        // The column texts the tables are created with, as the desktop
        // program's files and the upgrades expect them.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // The order of the columns matters as much as their types: tst_forme.cpp reads rows with
        // SELECT * and expects the values in this order.
        QTest::newRow("appuntamenti")
            << Appuntamento::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, descrizione VARCHAR(255), completato SMALLINT, datainizio BIGINT, "
               "datafine BIGINT, datapreavviso BIGINT, datacompletamento BIGINT, autorita VARCHAR(255), luogo VARCHAR(50), "
               "categoria VARCHAR(50), pratica VARCHAR(50), rinviato SMALLINT)";
        // Ids, phone numbers and codes are text, so leading zeros and signs survive. Just ts, the
        // birth date and the gender are numeric.
        QTest::newRow("soggetti")
            << Soggetto::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, cognome VARCHAR(50), nome VARCHAR(50), codicefiscale VARCHAR(16), "
               "partitaiva VARCHAR(13), indirizzo VARCHAR(255), comune VARCHAR(50), telefono VARCHAR(50), fax VARCHAR(50), "
               "cellulare VARCHAR(50), email VARCHAR(50), pec VARCHAR(50), datanascita BIGINT, luogonascita VARCHAR(50), "
               "genere SMALLINT, ruolosoggetto VARCHAR(50))";
        QTest::newRow("annotazioni") << Nota::getQueryTabella()
                                     << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, titolo VARCHAR(50), testo VARCHAR(2000))";
        // The width of citta, 50, is the limit that testoTagliatoComeMemorizzato in
        // tst_salvataggio.cpp measures with emoji, so changing it here means changing those rows
        // too.
        QTest::newRow("comuni")
            << Comune::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), cap VARCHAR(5), provincia VARCHAR(2), "
               "codicefiscale VARCHAR(4))";
        // The one table in this list without an id column. With the table name as primary key
        // there can be at most one row per table.
        QTest::newRow("modifiche") << Modifica::getQueryTabella() << "(tabella VARCHAR(50) PRIMARY KEY, ts BIGINT)";
        QTest::newRow("soggettipratiche")
            << SoggettoPratica::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, soggetto VARCHAR(50), pratica VARCHAR(50), veicolo VARCHAR(50), "
               "difensore VARCHAR(50))";
        // incaricato refers to a contact but is BIGINT, while the contact's own id is VARCHAR. An
        // id with leading zeros therefore changes here: "007" comes back as "7".
        QTest::newRow("pratiche")
            << Pratica::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, numeropratica SMALLINT, annopratica SMALLINT, oggetto VARCHAR(255), "
               "valorecausa FLOAT, datacreazione BIGINT, ubicazione VARCHAR(255), classepratica VARCHAR(20), datanomina BIGINT, "
               "incaricato BIGINT, stato VARCHAR(20), serie VARCHAR(5))";
        // tipofase is the other id held as BIGINT. The case file and the authority next to it are
        // text and keep their ids as given.
        QTest::newRow("fasi")
            << Fase::getQueryTabella()
            << "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, tipofase BIGINT, pratica VARCHAR(50), datainizio BIGINT, numeroruolo SMALLINT, "
               "annoruolo SMALLINT, autorita VARCHAR(50), luogoautorita VARCHAR(50))";
    }

    // The texts were already produced while the table of rows was built, so this is an exact
    // comparison in which even a different space counts as a change.
    void testiDelloSchema()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(testo, atteso);
    }
};
ORVAN_TEST(TestRegistro)

#include "tst_registro.moc"
