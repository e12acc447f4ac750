// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/Resolver.h"
#include "objects/Comune.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"

#include <QTest>

using namespace SupportoOggetti;

namespace {
constexpr qint64 T1 = 1394000000000;
constexpr qint64 T2 = 1394100000000;

using Setter = void (Soggetto::*)(const QString &);
using Getter = QString (Soggetto::*)() const;
} // namespace
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

// Contacts and their light list form.
class TestSoggetto : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(T1);
    }

    void validazione_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("ruolo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("né cognome né nome, con ruolo") << "" << "" << "Cliente" << "Occorre assegnare un cognome o nome ad un soggetto";
        QTest::newRow("né cognome né nome, senza ruolo") << "" << "" << "" << "Occorre assegnare un cognome o nome ad un soggetto";
        QTest::newRow("senza ruolo") << "Rossi" << "" << "" << "Occorre assegnare un ruolo al soggetto";
        QTest::newRow("solo il nome") << "" << "Mario" << "Cliente" << "<nessun errore>";
        QTest::newRow("ruolo libero") << "Rossi" << "" << "Perito" << "<nessun errore>";
    }
    void validazione()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, ruolo);
        apriDatabase();
        Soggetto s;
        s.setCognome(cognome);
        s.setNome(nome);
        s.setRuoloSoggetto(ruolo);
        QTEST(messaggioDi([&] { s.salva(); }), "messaggio");
        QCOMPARE(conta(QStringLiteral("soggetti")), s.isSalvato() ? 1 : 0);
    }

    void tagli_data()
    {
        QTest::addColumn<Setter>("imposta");
        QTest::addColumn<Getter>("leggi");
        QTest::addColumn<int>("larghezza");
        QTest::newRow("cognome") << &Soggetto::setCognome << &Soggetto::getCognome << 50;
        QTest::newRow("nome") << &Soggetto::setNome << &Soggetto::getNome << 50;
        QTest::newRow("codice fiscale") << &Soggetto::setCodiceFiscale << &Soggetto::getCodiceFiscale << 16;
        QTest::newRow("partita iva") << &Soggetto::setPartitaIva << &Soggetto::getPartitaIva << 13;
        QTest::newRow("indirizzo") << &Soggetto::setIndirizzo << &Soggetto::getIndirizzo << 255;
        QTest::newRow("telefono") << &Soggetto::setTelefono << &Soggetto::getTelefono << 50;
        QTest::newRow("fax") << &Soggetto::setFax << &Soggetto::getFax << 50;
        QTest::newRow("cellulare") << &Soggetto::setCellulare << &Soggetto::getCellulare << 50;
        QTest::newRow("email") << &Soggetto::setEmail << &Soggetto::getEmail << 50;
        QTest::newRow("pec") << &Soggetto::setPec << &Soggetto::getPec << 50;
        QTest::newRow("ruolo") << &Soggetto::setRuoloSoggetto << &Soggetto::getRuoloSoggetto << 50;
        QTest::newRow("comune: non tagliato") << &Soggetto::setIdComune << &Soggetto::getIdComune << 1000;
        QTest::newRow("luogo di nascita: non tagliato") << &Soggetto::setIdLuogoNascita << &Soggetto::getIdLuogoNascita << 1000;
    }
    void tagli()
    {
        QFETCH(Setter, imposta);
        QFETCH(Getter, leggi);
        QFETCH(int, larghezza);
        const QString lungo = larghezza == 1000 ? QString(60, QLatin1Char('9')) : QString(larghezza + 10, QLatin1Char('a'));
        Soggetto s;
        (s.*imposta)(lungo);
        QCOMPARE((s.*leggi)(), lungo.left(larghezza));
        QVERIFY(s.isModificato());
        s.setModificato(false);
        (s.*imposta)(lungo);
        QVERIFY(!s.isModificato());
    }

    void nuovoEFormeDiTesto()
    {
        Soggetto s;
        QCOMPARE(s.getIdComune(), QStringLiteral("0"));
        QCOMPARE(s.getIdLuogoNascita(), QStringLiteral("0"));
        QCOMPARE(s.getGenere(), Soggetto::GENERE_UNDEFINED);
        QCOMPARE(s.getDataNascita().toMSecsSinceEpoch(), qint64(0));
        QVERIFY(!s.isModificato());
        s.setNome(QStringLiteral("Mario"));
        s.setRuoloSoggetto(QStringLiteral("Cliente"));
        QCOMPARE(s.toString(), QStringLiteral("Mario (Cliente)"));
        s.setCognome(QStringLiteral("Rossi"));
        QCOMPARE(s.toString(), QStringLiteral("Rossi Mario (Cliente)"));
        s.setNome(QString());
        QCOMPARE(s.getCognomeNome(), QStringLiteral("Rossi"));
        QCOMPARE(Soggetto::getRuoliSoggetti(),
                 (QStringList{"Cliente", "Controparte", "Consulente", "Terzo", "Avvocato", "Autorità"}));
    }

    void rigaAndataERitornoSenzaScritture()
    {
        apriDatabase();
        auto s = std::make_shared<Soggetto>();
        s->setCognome(QStringLiteral("D'Amico"));
        s->setNome(QStringLiteral("Anna"));
        s->setCodiceFiscale(QStringLiteral("DMCNNA80A41H501X"));
        s->setPartitaIva(QStringLiteral("IT01234567890"));
        s->setIndirizzo(QStringLiteral("Via Roma 1"));
        s->setIdComune(QStringLiteral("58091001"));
        s->setTelefono(QStringLiteral("06 1234"));
        s->setFax(QStringLiteral("06 5678"));
        s->setCellulare(QStringLiteral("333 1"));
        s->setEmail(QStringLiteral("a@b.it"));
        s->setPec(QStringLiteral("a@pec.it"));
        s->setDataNascita(QDateTime::fromMSecsSinceEpoch(-315619200000LL)); // before 1970
        s->setIdLuogoNascita(QStringLiteral("99999215"));
        s->setGenere(Soggetto::GENERE_FEMMINILE);
        s->setRuoloSoggetto(QStringLiteral("Controparte"));
        s->salva();
        QVERIFY(!s->isCoinvoltoPratiche());
        auto l = std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(s->getId(), Definizioni::SOGGETTO));
        QVERIFY(!l->isModificato());
        const QString originale = s->toXMLDocumento().toString(-1).remove(QStringLiteral("<ts>0</ts>"));
        const QString riletto = l->toXMLDocumento().toString(-1).remove(QStringLiteral("<ts>") + QString::number(T1) + QStringLiteral("</ts>"));
        QCOMPARE(riletto, originale);
        // Nothing changed: nothing written, nothing logged.
        Orologio::fissa(T2);
        l->setIdComune(QStringLiteral("58091001"));
        l->salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM soggetti")), QString::number(T1));
        QCOMPARE(tsModifica(QStringLiteral("soggetti")), T1);
        QVERIFY(!l->getComune()); // no such municipality here: none, the id stays
        QCOMPARE(l->getIdComune(), QStringLiteral("58091001"));
    }

    void comuneCollegato()
    {
        apriDatabase();
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Roma"));
        c->salva();
        Soggetto s;
        s.setComune(c.get());
        s.setLuogoNascita(c.get());
        QCOMPARE(s.getComune()->getCitta(), QStringLiteral("Roma"));
        QCOMPARE(s.getLuogoNascita()->getId(), c->getId());
        s.setComune(nullptr);
        QCOMPARE(s.getIdComune(), QStringLiteral("0"));
    }

    void xmlLetto_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi"); // cog, nom, com, lun, dan, gen, ruo
        QTest::newRow("senza com, lun, dan, gen") << "<xs><id>5</id><cog>Rossi</cog><ruo>Cliente</ruo></xs>"
                                                 << QStringList{"Rossi", "", "0", "0", "0", "0", "Cliente"};
        QTest::newRow("entità") << "<xs><cog>Nicol&amp;ograve;</cog><nom>Jos&amp;eacute;&amp;nbsp;Mar&amp;iacute;a</nom></xs>"
                                << QStringList{"Nicolò", "José María", "0", "0", "0", "0", ""};
        QTest::newRow("numeri spazzatura") << "<xs><dan>ieri</dan><gen>femmina</gen></xs>"
                                           << QStringList{"", "", "0", "0", "0", "0", ""};
        QTest::newRow("nascita prima del 1970") << "<xs><dan>-315619200000</dan><gen>2</gen><com>58091001</com></xs>"
                                                << QStringList{"", "", "58091001", "0", "-315619200000", "2", ""};
        QTest::newRow("cognome tagliato") << "<xs><cog>" + QString(60, QLatin1Char('z')) + "</cog></xs>"
                                          << QStringList{QString(50, QLatin1Char('z')), "", "0", "0", "0", "0", ""};
    }
    void xmlLetto()
    {
        QFETCH(QString, xml);
        Soggetto s;
        s.getFromXML(documento(xml).documentElement());
        QVERIFY(s.isModificato());
        QTEST((QStringList{s.getCognome(), s.getNome(), s.getIdComune(), s.getIdLuogoNascita(),
                           QString::number(s.getDataNascita().toMSecsSinceEpoch()), QString::number(s.getGenere()),
                           s.getRuoloSoggetto()}),
              "attesi");
    }

    void ordineXML()
    {
        Soggetto s;
        QCOMPARE(figli(s), (QStringList{"xs", "id", "ts", "ruo", "cog", "nom", "cf", "iva", "int", "com", "tel", "fax",
                                        "cel", "ema", "pec", "dan", "lun", "gen"}));
        QCOMPARE(testoFiglio(s, QStringLiteral("dan")), QStringLiteral("0"));
    }

    void ricevutoDueVolteScrittoDueVolte()
    {
        apriDatabase();
        const QString xml = QStringLiteral("<xs><id>r1</id><ts>1000</ts><cog>Rossi</cog><ruo>Cliente</ruo></xs>");
        auto s = std::make_shared<Soggetto>();
        s->getFromXML(documento(xml).documentElement());
        s->setTsObbligato(1000);
        s->salva();
        QCOMPARE(s->getId(), QStringLiteral("r1"));
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM soggetti")), QStringLiteral("1000"));
        auto l = std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(QStringLiteral("r1"), Definizioni::SOGGETTO));
        l->getFromXML(documento(xml).documentElement());
        l->setTsObbligato(2000);
        l->salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM soggetti")), QStringLiteral("2000"));
        QCOMPARE(conta(QStringLiteral("soggetti")), 1);
    }

    void descrittore_data()
    {
        QTest::addColumn<QVariant>("cognome");
        QTest::addColumn<QVariant>("nome");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("cognome e nome") << QVariant("Rossi") << QVariant("Mario") << "Rossi Mario";
        QTest::newRow("solo il nome") << QVariant("") << QVariant("Mario") << "Mario";
        QTest::newRow("solo il cognome, nome NULL") << QVariant("Rossi") << QVariant() << "Rossi";
        QTest::newRow("cognome NULL") << QVariant() << QVariant("Mario") << "Mario";
        QTest::newRow("spazi ai lati tolti") << QVariant(" Rossi") << QVariant("Mario ") << "Rossi Mario";
    }
    void descrittore()
    {
        QFETCH(QVariant, cognome);
        QFETCH(QVariant, nome);
        SoggettoDescriptor d;
        d.getFromRS({{QStringLiteral("id"), QStringLiteral("7")}, {QStringLiteral("cognome"), cognome},
                     {QStringLiteral("nome"), nome}});
        QCOMPARE(d.getId(), QStringLiteral("7"));
        QTEST(d.getDescrizione(), "attesa");
        d.salva(); // read only: nothing happens, nothing is thrown
        d.elimina();
    }
};
ORVAN_TEST(TestSoggetto)

#include "tst_soggetto.moc"
