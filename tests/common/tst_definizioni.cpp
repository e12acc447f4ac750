// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "control/Contributo.h"
#include "control/DannoBiologico.h"
#include "control/Tariffa2014.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/Appuntamento.h"
#include "objects/Autorita.h"
#include "objects/Comune.h"
#include "objects/DBObject.h"
#include "objects/Fase.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"
#include "objects/SoggettoPratica.h"

#include <QTest>
#include <functional>
#include <stdexcept>

namespace {
QString erroreDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QStringLiteral("(nessun errore)");
}
// Counts the records alive; the constructor numbered `fallisce` throws.
class Contato : public DBObject
{
public:
    static inline int vivi = 0;
    static inline int fatti = 0;
    static inline int fallisce = -1;
    Contato()
    {
        if (fatti++ == fallisce)
            throw std::runtime_error("costruttore fallito");
        ++vivi;
    }
    ~Contato() override { --vivi; }
};

// Whether a record is of the class a row expects.
using Classe = std::function<bool(const DBObject *)>;

template <class T>
void rigaClasse(const char *nome, int tipo)
{
    QTest::addRow("%d %s", tipo, nome) << tipo << Classe([](const DBObject *o) { return dynamic_cast<const T *>(o) != nullptr; });
}
} // namespace

Q_DECLARE_METATYPE(Classe)

class TestDefinizioni : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void tabelle_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabella");
        QTest::newRow("annotazione") << 0 << "annotazioni";
        QTest::newRow("soggetto") << 1 << "soggetti";
        QTest::newRow("comune") << 2 << "comuni";
        QTest::newRow("pratica") << 3 << "pratiche";
        QTest::newRow("appuntamento") << 7 << "appuntamenti";
        QTest::newRow("fase") << 11 << "fasi";
        QTest::newRow("soggetto pratica") << 12 << "soggettipratiche";
        QTest::newRow("veicolo") << 22 << "veicoli";
        QTest::newRow("veicolo pratica") << 23 << "veicolipratiche";
        QTest::newRow("compagnia") << 24 << "compagnie";
        QTest::newRow("pratica infortunistica") << 26 << "praticheinfortunistica";
        QTest::newRow("modifica") << 42 << "modifiche";
    }
    void tabelle()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabella);
        QCOMPARE(Definizioni::getTabella(tipo), tabella);
        QCOMPARE(Definizioni::getTipo(tabella), tipo);
    }

    void tipoSenzaTabella_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("indefinito") << -1;
        QTest::newRow("autorita") << 13;
        QTest::newRow("tipo fase") << 18;
        QTest::newRow("ricarica") << 200;
        QTest::newRow("descrittore") << 201;
        QTest::newRow("tariffa") << 305;
    }
    void tipoSenzaTabella()
    {
        QFETCH(int, tipo);
        QCOMPARE(erroreDi([tipo] { Definizioni::getTabella(tipo); }),
                 QStringLiteral("Tipo non supportato in getTabella: ") + QString::number(tipo));
    }

    void tabellaSconosciuta_data()
    {
        QTest::addColumn<QString>("tabella");
        QTest::newRow("iniziale maiuscola") << "Pratiche";
        QTest::newRow("vuota") << "";
        QTest::newRow("tabella di versione") << "informazioni";
        QTest::newRow("con spazio") << "pratiche ";
    }
    void tabellaSconosciuta()
    {
        QFETCH(QString, tabella);
        QCOMPARE(erroreDi([tabella] { Definizioni::getTipo(tabella); }),
                 QStringLiteral("Tabella non supportata in getTipo: ") + tabella);
    }

    void descrizioni_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("0") << 0 << "Annotazione";
        QTest::newRow("1") << 1 << "Soggetto";
        QTest::newRow("2") << 2 << "Comune";
        QTest::newRow("3") << 3 << "Pratica";
        QTest::newRow("7") << 7 << "Appuntamento";
        QTest::newRow("11") << 11 << "Fase";
        QTest::newRow("12") << 12 << "Soggetto Pratica";
        QTest::newRow("42: il codice") << 42 << "42";
        QTest::newRow("-1: il codice") << -1 << "-1";
    }
    void descrizioni()
    {
        QFETCH(int, tipo);
        QFETCH(QString, descrizione);
        QCOMPARE(Definizioni::getDescrizione(tipo), descrizione);
    }

    void fabbrica_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("fabbricabile");
        const int si[] = {0, 1, 2, 3, 7, 11, 12, 13, 42, 201, 202, 301, 302, 303, 304, 305, 306};
        for (int t : si)
            QTest::addRow("%d fabbricabile", t) << t << true;
        const int no[] = {-1, 18, 22, 23, 24, 26, 200, 4, 999};
        for (int t : no)
            QTest::addRow("%d non fabbricabile", t) << t << false;
    }
    void fabbrica()
    {
        QFETCH(int, tipo);
        QFETCH(bool, fabbricabile);
        QCOMPARE(Definizioni::isFabbricabile(tipo), fabbricabile);
        const QString atteso = QStringLiteral("Tipo di oggetto non supportato in getNuovoOggetto: ") + QString::number(tipo);
        if (!fabbricabile) {
            QCOMPARE(erroreDi([tipo] { Definizioni::getNuovoOggetto(tipo); }), atteso);
            QCOMPARE(erroreDi([tipo] { Definizioni::registraTipo(tipo, [] { return std::shared_ptr<DBObject>(); }); }), atteso);
            return;
        }
        // A registered class is made anew at every call.
        int fatti = 0;
        Definizioni::resetRegistroPerTest();
        Definizioni::registraTipo(tipo, [&fatti] {
            ++fatti;
            return std::shared_ptr<DBObject>();
        });
        Definizioni::getNuovoOggetto(tipo);
        Definizioni::getNuovoOggetto(tipo);
        QCOMPARE(fatti, 2);
        QVERIFY(Definizioni::isRegistrato(tipo));
    }

    // Records made many at a time share one allocation: each is its own
    // record, the block lives while any of them is held, and a constructor
    // failing midway undoes the ones made and hands out none.
    void blocchi()
    {
        Definizioni::resetRegistroPerTest();
        Definizioni::registraClasse<Contato>(Definizioni::ANNOTAZIONE);
        QVERIFY(dynamic_cast<Contato *>(Definizioni::getNuovoOggetto(Definizioni::ANNOTAZIONE).get()));
        QCOMPARE(Contato::vivi, 0);
        const Definizioni::FabbricaBlocco blocco = Definizioni::getFabbricaBlocco(Definizioni::ANNOTAZIONE);
        QVERIFY(blocco);
        std::vector<std::shared_ptr<DBObject>> fatti;
        blocco(5, fatti);
        QCOMPARE(fatti.size(), std::size_t(5));
        QCOMPARE(Contato::vivi, 5);
        // Taken from the back, they come in the order they lie in memory.
        for (std::size_t i = 1; i < fatti.size(); ++i)
            QCOMPARE(static_cast<Contato *>(fatti.at(i - 1).get()) - 1, static_cast<Contato *>(fatti.at(i).get()));
        std::shared_ptr<DBObject> tenuto = fatti.at(2);
        fatti.clear();
        QCOMPARE(Contato::vivi, 5);
        tenuto.reset();
        QCOMPARE(Contato::vivi, 0);

        Contato::fallisce = Contato::fatti + 2;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, blocco(4, fatti));
        QVERIFY(fatti.empty());
        QCOMPARE(Contato::vivi, 0);

        // A class registered one at a time has no blocks.
        Definizioni::registraTipo(Definizioni::SOGGETTO, [] { return std::make_shared<Contato>(); });
        QVERIFY(!Definizioni::getFabbricaBlocco(Definizioni::SOGGETTO));
    }

    // Right after the start-up hooks the factory knows every code of its
    // table, the calculators' rows included, before any table was read.
    void fabbricaDopoAvvio_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Classe>("classe");
        rigaClasse<Nota>("Nota", Definizioni::ANNOTAZIONE);
        rigaClasse<Soggetto>("Soggetto", Definizioni::SOGGETTO);
        rigaClasse<Comune>("Comune", Definizioni::COMUNE);
        rigaClasse<Pratica>("Pratica", Definizioni::PRATICA);
        rigaClasse<Appuntamento>("Appuntamento", Definizioni::APPUNTAMENTO);
        rigaClasse<Fase>("Fase", Definizioni::FASE);
        rigaClasse<SoggettoPratica>("SoggettoPratica", Definizioni::SOGGETTOPRATICA);
        rigaClasse<Autorita>("Autorita", Definizioni::AUTORITA);
        rigaClasse<Modifica>("Modifica", DefinizioniCommon::MODIFICA);
        rigaClasse<SoggettoDescriptor>("SoggettoDescriptor", Definizioni::SOGGETTODESCRIPTOR);
        rigaClasse<ElementoCoerenza>("ElementoCoerenza", Definizioni::ELEMENTOCOERENZA);
        rigaClasse<DannoTabella>("DannoTabella", Definizioni::DANNOTABELLA);
        rigaClasse<DannoBiologico>("DannoBiologico", Definizioni::DANNOBIOLOGICO);
        rigaClasse<ContributoUnificato>("ContributoUnificato", Definizioni::CONTRIBUTOUNIFICATO);
        rigaClasse<ContributoRiduzione>("ContributoRiduzione", Definizioni::CONTRIBUTORIDUZIONE);
        rigaClasse<Tariffa2014>("Tariffa2014", Definizioni::TARIFFA2014);
        rigaClasse<Tariffa2014Variazione>("Tariffa2014Variazione", Definizioni::TARIFFA2014VARIAZIONE);
    }
    void fabbricaDopoAvvio()
    {
        QFETCH(int, tipo);
        QFETCH(Classe, classe);
        QVERIFY(Definizioni::isFabbricabile(tipo));
        Definizioni::resetRegistroPerTest();
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        std::shared_ptr<DBObject> o;
        QCOMPARE(erroreDi([&] { o = Definizioni::getNuovoOggetto(tipo); }), QStringLiteral("(nessun errore)"));
        QVERIFY(classe(o.get()));
        QCOMPARE(o->getId(), QStringLiteral("0"));
    }

    void vocabolari()
    {
        QCOMPARE(Definizioni::statiPratiche(),
                 (QStringList{"Aperta", "Adempimenti", "Att.Udienza", "Att.Sentenza", "Att.Motivazioni", "Parcella",
                              "Pagamento", "Da chiudere", "Chiusa"}));
        QCOMPARE(Definizioni::classiPratiche(),
                 (QStringList{"Civile", "Penale", "Infortunistica", "Tributario", "Amministrativo", "Contabile"}));
        QCOMPARE(Definizioni::ruoliSoggetti(),
                 (QStringList{"Cliente", "Controparte", "Consulente", "Terzo", "Avvocato", "Autorità"}));
        QCOMPARE(Definizioni::ordinamentiPratiche(), (QStringList{"Anno/Numero", "Numero", "Oggetto", "Stato"}));
    }
};

ORVAN_TEST(TestDefinizioni)
#include "tst_definizioni.moc"
