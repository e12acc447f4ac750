// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Comuni.h"
#include "control/Contatti.h"
#include "control/Note.h"
#include "database/ResolverGenerico.h"
#include "objects/Comune.h"
#include "objects/ListaDBObject.h"
#include "objects/Nota.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace SupportoControlli;

// The contact list: descriptors, its text filter, its orders, and the
// observable list it keeps.
class TestContatti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Kept for its id: perId() loads the same contact again and checks that it gets a different
    // object.
    std::shared_ptr<Soggetto> m_mario;

private slots:
    // Six contacts are stored with mixed capitals and out of alphabetical order, so a list in
    // stored order or in plain text order cannot pass for the expected one.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        m_mario = soggetto(QStringLiteral("rossi"), QStringLiteral("mario"));
        soggetto(QStringLiteral("Bianchi"), QStringLiteral("anna"));
        soggetto(QStringLiteral("Rossi"), QStringLiteral("Andrea"));
        soggetto(QStringLiteral("bianchi"), QStringLiteral("Carlo"));
        soggetto(QStringLiteral("D'Angelo"), QStringLiteral("Luca"));
        // The missing name has to be a real NULL, so the row is written with a direct statement
        // and an id chosen by hand.
        esegui(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome) VALUES (?, ?, ?, NULL)"),
               {QStringLiteral("801"), 0, QStringLiteral("Verdi")});
    }

    void elenco_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("attesi");
        // Surnames that differ only in capitals count as equal, and then the name decides: "Rossi
        // Andrea" comes before "rossi mario". In plain text order "Verdi" would come before
        // "bianchi".
        QTest::newRow("tutti, per cognome e nome senza maiuscole")
            << QString() << QStringList{"Bianchi anna", "bianchi Carlo", "D'Angelo Luca", "Rossi Andrea", "rossi mario", "Verdi"};
        // An empty text and a null QString are different values in Qt, and both must mean no
        // filter.
        QTest::newRow("testo vuoto come nessun testo")
            << "" << QStringList{"Bianchi anna", "bianchi Carlo", "D'Angelo Luca", "Rossi Andrea", "rossi mario", "Verdi"};
        QTest::newRow("cognome") << "ROSSI" << QStringList{"Rossi Andrea", "rossi mario"};
        // The filter runs over surname, space and name joined together, so it can reach across the
        // two fields. Written the other way round, as in the next row, the text matches nothing.
        QTest::newRow("cognome e parte del nome") << "rossi m" << QStringList{"rossi mario"};
        QTest::newRow("nome e cognome: niente") << "mario rossi" << QStringList{};
        // In SQL, joining a text with NULL gives NULL, which no LIKE matches. This contact must
        // still be found by surname.
        QTest::newRow("senza nome") << "Verdi" << QStringList{"Verdi"};
        QTest::newRow("apostrofo") << "d'angelo" << QStringList{"D'Angelo Luca"};
        QTest::newRow("iniezione") << "' OR 1=1 --" << QStringList{};
    }
    void elenco()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, attesi);
        const auto lista = Contatti::getContatti(testo);
        QCOMPARE(testi(lista), attesi);
        // Descriptors, not whole contacts.
        QCOMPARE(lista->tipizzati<SoggettoDescriptor>().size(), attesi.size());
        // The list just returned is also the one Contatti keeps: the same object, not an equal
        // copy.
        QCOMPARE(Contatti::contatti(), lista);
    }

    // Two loads follow one another: each signals the change once and puts a new list in place,
    // while a list someone still holds stays as it was.
    void listaOsservabile()
    {
        Contatti &c = Contatti::getInstance();
        QSignalSpy cambiata(&c, &Contatti::contattiChanged);
        QVERIFY(cambiata.isValid());
        QVERIFY(c.modelloContatti());
        QCOMPARE(c.modelloContatti()->size(), 0);
        const auto prima = Contatti::getContatti(QString());
        QCOMPARE(cambiata.count(), 1);
        // The property is read by name through Qt's meta-object system, as a QML binding does, and
        // must give the raw pointer to the very list returned.
        QCOMPARE(c.property("contatti").value<ListaDBObject *>(), prima.get());
        // The tester checks the list as an item model and reports faults as failures of this test.
        // It is declared after the list it watches, so it is destroyed first.
        QAbstractItemModelTester tester(prima.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(prima->data(prima->index(0), Qt::DisplayRole).toString(), QStringLiteral("Bianchi anna"));
        const auto dopo = Contatti::getContatti(QStringLiteral("Rossi"));
        QCOMPARE(cambiata.count(), 2);
        QVERIFY(dopo != prima);
        // Loading the filtered list must not shrink the earlier one, which a view may still be
        // showing.
        QCOMPARE(prima->size(), 6);
    }

    void perId()
    {
        const auto s = Contatti::getFromId(m_mario->getId());
        QVERIFY(s && s != m_mario);
        QCOMPARE(s->getCognomeNome(), QStringLiteral("rossi mario"));
        QCOMPARE(s->getRuoloSoggetto(), Definizioni::RUOLOSOGGETTOCLIENTE);
        // The id for nothing, a null text, an empty text and an id without a row all give a null
        // pointer, not an exception.
        for (const QString &id : {QStringLiteral("0"), QString(), QStringLiteral(""), QStringLiteral("424242")})
            QVERIFY2(!Contatti::getFromId(id), qPrintable(id));
    }

    void erroriAlChiamante()
    {
        // Loaded before the database is closed, so that there is a list to lose: the failed load
        // below must leave it in place.
        const auto prima = Contatti::getContatti(QString());
        chiudiDatabase();
        QCOMPARE(messaggioDi([] { Contatti::getContatti(QString()); }), ResolverGenerico::NON_INIZIALIZZATO);
        QCOMPARE(Contatti::contatti(), prima);
    }
};
ORVAN_TEST(TestContatti)

// The municipality list and its filter; the notes list.
class TestComuniNote : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
    }

    // An empty filter gives the list ordered by city, while a text matches anywhere in the name
    // and ignores capitals: "AN" is found in both "milano" and "Ancona".
    void comuni_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("tutti, per città senza maiuscole") << QString() << QStringList{"Ancona", "L'Aquila", "milano", "roma"};
        // No order asked for: the engine's own (here, the stored one).
        QTest::newRow("parte del nome") << "AN" << QStringList{"milano", "Ancona"};
        QTest::newRow("apostrofo") << "l'aq" << QStringList{"L'Aquila"};
        QTest::newRow("iniezione") << "x' OR 'a'='a" << QStringList{};
    }
    void comuni()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, attesi);
        // The order of these four matters: the row without a sort expects "milano" before "Ancona"
        // because it is stored first.
        for (const char *citta : {"milano", "roma", "Ancona", "L'Aquila"})
            comune(QString::fromUtf8(citta));
        // The spy is created after the municipalities are stored, so its count of one belongs to
        // the load alone.
        QSignalSpy cambiata(&Comuni::getInstance(), &Comuni::comuniChanged);
        QVERIFY(cambiata.isValid());
        Comuni::caricaComuni(testo);
        QCOMPARE(cambiata.count(), 1);
        QCOMPARE(testi(Comuni::getComuni()), attesi);
        QCOMPARE(Comuni::getInstance().modelloComuni(), Comuni::getComuni().get());
    }

    // getComuni() hands out the list of the last load and does not query again. Bari, stored in
    // between, appears only after the next caricaComuni().
    void comuniFinoAlCaricamentoDopo()
    {
        comune(QStringLiteral("Roma"));
        Comuni::caricaComuni(QString());
        const auto lista = Comuni::getComuni();
        comune(QStringLiteral("Bari"));
        QCOMPARE(Comuni::getComuni(), lista);
        QCOMPARE(testi(lista), QStringList{"Roma"});
        Comuni::caricaComuni(QString());
        QCOMPARE(testi(Comuni::getComuni()), (QStringList{"Bari", "Roma"}));
    }

    void note()
    {
        // With no notes stored the result is an empty list, not a null pointer.
        QVERIFY(Note::getNote()->isEmpty());
        for (const char *titolo : {"Zeta", "alfa", "Beta"}) {
            Nota n;
            n.setTitolo(QString::fromUtf8(titolo));
            n.setTesto(QStringLiteral("testo"));
            n.salva();
        }
        // The notes come in the order they were stored. "Zeta", "alfa", "Beta" is not
        // alphabetical, with or without regard to capitals, so a sort would show.
        QCOMPARE(testi(Note::getNote()), (QStringList{"Zeta", "alfa", "Beta"}));
        chiudiDatabase();
        QCOMPARE(messaggioDi([] { Note::getNote(); }), ResolverGenerico::NON_INIZIALIZZATO);
        QCOMPARE(messaggioDi([] { Comuni::caricaComuni(QString()); }), ResolverGenerico::NON_INIZIALIZZATO);
    }
};
ORVAN_TEST(TestComuniNote)

#include "tst_elenchi.moc"
