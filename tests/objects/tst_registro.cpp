// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "database/Resolver.h"
#include "database/SchemaOrvan.h"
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
    // Qt Test calls this before each test function and, for the data-driven test, before each row,
    // so a row starts from a reset environment.
    void init() { ambiente.azzera(); }

    void fabbrica_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("nota") << int(Definizioni::ANNOTAZIONE);
        QTest::newRow("soggetto") << int(Definizioni::SOGGETTO);
        QTest::newRow("comune") << int(Definizioni::COMUNE);
        QTest::newRow("pratica") << int(Definizioni::PRATICA);
        QTest::newRow("appuntamento") << int(Definizioni::APPUNTAMENTO);
        QTest::newRow("fase") << int(Definizioni::FASE);
        QTest::newRow("soggetto pratica") << int(Definizioni::SOGGETTOPRATICA);
        QTest::newRow("autorità") << int(Definizioni::AUTORITA);
        // This code comes from DefinizioniCommon, not Definizioni, yet the same factory must build
        // it.
        QTest::newRow("modifica") << int(DefinizioniCommon::MODIFICA);
        QTest::newRow("descrittore") << int(Definizioni::SOGGETTODESCRIPTOR);
        QTest::newRow("elemento coerenza") << int(Definizioni::ELEMENTOCOERENZA);
    }
    void fabbrica()
    {
        QFETCH(int, tipo);
        const auto o = Definizioni::getNuovoOggetto(tipo);
        QVERIFY(o);
        // A non-null object is not enough: it must report the code it was asked for, so a class
        // registered under another class's code fails here.
        QCOMPARE(o->getTipoBean(), tipo);
        // A new record holds the text "0" as its id, not an empty string.
        QCOMPARE(o->getId(), QStringLiteral("0"));
    }

    void tipoFaseDalResolver()
    {
        // The resolver takes ownership through the unique_ptr and has to be in place before
        // getInstance() is used below.
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
        QVERIFY(Definizioni::isRegistrato(Definizioni::PRATICA)); // the fixture registers, as the start-up does
        const auto t = ResolverGenerico::getInstance().getOggetto(QStringLiteral("8"), Definizioni::TIPOFASE);
        // QVERIFY returns from the test on failure, so a null result does not reach the toString()
        // call.
        QVERIFY(t);
        QCOMPARE(t->toString(), QStringLiteral("Mediazione"));
    }

    // Each record class's table text must equal the schema's constant for the same table. A column
    // changed on one side alone fails here, so both have to be edited together.
    void testiUgualiAlloSchema()
    {
        QCOMPARE(Appuntamento::getQueryTabella(), SchemaOrvan::APPUNTAMENTI);
        QCOMPARE(Soggetto::getQueryTabella(), SchemaOrvan::SOGGETTI);
        QCOMPARE(Nota::getQueryTabella(), SchemaOrvan::ANNOTAZIONI);
        QCOMPARE(Comune::getQueryTabella(), SchemaOrvan::COMUNI);
        QCOMPARE(Modifica::getQueryTabella(), SchemaOrvan::MODIFICHE);
        QCOMPARE(SoggettoPratica::getQueryTabella(), SchemaOrvan::SOGGETTIPRATICHE);
        QCOMPARE(Pratica::getQueryTabella(), SchemaOrvan::PRATICHE);
        QCOMPARE(Fase::getQueryTabella(), SchemaOrvan::FASI);
    }
};
ORVAN_TEST(TestRegistro)

#include "tst_registro.moc"
