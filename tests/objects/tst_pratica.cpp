// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <QTest>
#include <limits>

using namespace SupportoOggetti;

namespace {
// Both times are milliseconds since the epoch. T2 lies 100000000 ms after T1, a little under 28
// hours, so a row written under either clock setting can be told from the other by its ts.
constexpr qint64 T1 = 1394000000000;
constexpr qint64 T2 = 1394100000000;

ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// Builds a case file without saving it, so tests can still add phases and parties or expect the
// save to fail. Without a serie it passes a null string, which the record treats as empty.
std::shared_ptr<Pratica> pratica(int numero, int anno, const QString &classe, const QString &serie = QString())
{
    auto p = std::make_shared<Pratica>();
    p->setNumeroPratica(numero);
    p->setAnnoPratica(anno);
    p->setClassePratica(classe);
    p->setSerie(serie);
    return p;
}

// Loads the stored case file by id and kind, to check what reached the database and not what the
// object in memory holds. The cast gives null if the result is not a Pratica.
std::shared_ptr<Pratica> ricarica(const Pratica &p)
{
    return std::dynamic_pointer_cast<Pratica>(resolver().getOggetto(p.getId(), Definizioni::PRATICA));
}

// Saves the contact at once because a link needs its id: an unsaved contact has none, and the link
// would then be refused. The database must already be open.
std::shared_ptr<Soggetto> soggetto(const QString &cognome)
{
    auto s = std::make_shared<Soggetto>();
    s->setCognome(cognome);
    s->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
    s->salva();
    return s;
}

// The phase is neither saved nor tied to a case file. Saving the case file whose list it is in
// does both.
std::shared_ptr<Fase> fase(const QString &tipo, qint64 inizio)
{
    auto f = std::make_shared<Fase>();
    f->setIdTipoFase(tipo);
    f->setDataInizio(QDateTime::fromMSecsSinceEpoch(inizio));
    return f;
}

// Takes a contact that is already saved, since the link refers to it by id. The case file is left
// open and is filled in by the case file's own save.
std::shared_ptr<SoggettoPratica> legame(const Soggetto &s)
{
    auto l = std::make_shared<SoggettoPratica>();
    l->setSoggetto(&s);
    return l;
}
} // namespace

// Case files: save rules, fields, forms and their lists of phases and parties.
class TestPratica : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Runs before each test and each data row. The clock is fixed before the database is opened,
    // so the ts values written during a test are known in advance: T1, unless the test moves the
    // clock.
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(T1);
        apriDatabase();
    }

    void validazione_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("messaggio");
        // messaggioDi() gives this text when the call raises no error, so accepted and refused
        // rows can share one column.
        const QString ok = QStringLiteral("<nessun errore>");
        // Number and year are both missing here; the message shows that the number is checked
        // first.
        QTest::newRow("numero 0 prima dell'anno") << 0 << 0 << "Civile" << "" << "Occorre assegnare un numero alla pratica";
        QTest::newRow("anno 0") << 12 << 0 << "Civile" << "" << "Occorre assegnare un anno alla pratica";
        QTest::newRow("doppione") << 12 << 2014 << "Civile" << "" << "Esiste già una pratica 12/2014 nel ramo Civile";
        // The serie is part of the number in the message, between number and year. In the row
        // above it is empty and leaves no extra slash.
        QTest::newRow("doppione con serie") << 12 << 2014 << "Penale" << "A" << "Esiste già una pratica 12/A/2014 nel ramo Penale";
        // A duplicate needs the same number, year, class and serie. This row and the two below
        // change one of them at a time, and each is accepted.
        QTest::newRow("altra classe") << 12 << 2014 << "Tributario" << "" << ok;
        QTest::newRow("altra serie") << 12 << 2014 << "Civile" << "B" << ok;
        QTest::newRow("altro anno") << 12 << 2013 << "Civile" << "" << ok;
    }
    void validazione()
    {
        QFETCH(int, numero);
        QFETCH(int, anno);
        QFETCH(QString, classe);
        QFETCH(QString, serie);
        // These two case files are the ones the rows collide with: 12/2014 in Civile and 12/A/2014
        // in Penale.
        pratica(12, 2014, QStringLiteral("Civile"))->salva();
        pratica(12, 2014, QStringLiteral("Penale"), QStringLiteral("A"))->salva();
        const int prima = conta(QStringLiteral("pratiche"));
        auto p = pratica(numero, anno, classe, serie);
        QTEST(messaggioDi([&] { p->salva(); }), "messaggio");
        // A refused case file must stay unsaved and add no row, so the count stays at 2; an
        // accepted one brings it to 3.
        QCOMPARE(conta(QStringLiteral("pratiche")), p->isSalvato() ? prima + 1 : prima);
    }

    // The duplicate check applies to new case files only. A stored one may be renumbered from 13
    // to the 12 already in use, but a missing number is still refused.
    void memorizzataSenzaControlloDoppioni()
    {
        pratica(12, 2014, QStringLiteral("Civile"))->salva();
        auto altra = pratica(13, 2014, QStringLiteral("Civile"));
        altra->salva();
        altra->setNumeroPratica(12);
        QCOMPARE(messaggioDi([&] { altra->salva(); }), QStringLiteral("<nessun errore>"));
        altra->setNumeroPratica(0);
        QCOMPARE(messaggioDi([&] { altra->salva(); }), QStringLiteral("Occorre assegnare un numero alla pratica"));
    }

    void tagli_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("larghezza");
        QTest::newRow("serie") << "serie" << 5;
        QTest::newRow("oggetto") << "oggetto" << 255;
        QTest::newRow("ubicazione") << "ubicazione" << 255;
        QTest::newRow("classe") << "classe" << 20;
        QTest::newRow("stato") << "stato" << 20;
    }
    void tagli()
    {
        QFETCH(QString, campo);
        QFETCH(int, larghezza);
        // The text is seven characters too long for the field: for serie that is 12 characters, of
        // which 5 must remain.
        const QString lungo(larghezza + 7, QLatin1Char('x'));
        Pratica p;
        // The lambdas hold p by reference and are looked up by the field name of the row, so a new
        // field needs an entry in both maps as well as a data row.
        const QMap<QString, std::function<void(const QString &)>> setter{
            {"serie", [&](const QString &v) { p.setSerie(v); }},
            {"oggetto", [&](const QString &v) { p.setOggetto(v); }},
            {"ubicazione", [&](const QString &v) { p.setUbicazione(v); }},
            {"classe", [&](const QString &v) { p.setClassePratica(v); }},
            {"stato", [&](const QString &v) { p.setStatoPratica(v); }},
        };
        const QMap<QString, std::function<QString()>> getter{
            {"serie", [&] { return p.getSerie(); }},
            {"oggetto", [&] { return p.getOggetto(); }},
            {"ubicazione", [&] { return p.getUbicazione(); }},
            {"classe", [&] { return p.getClassePratica(); }},
            {"stato", [&] { return p.getStatoPratica(); }},
        };
        setter[campo](lungo);
        QCOMPARE(getter[campo]().size(), larghezza);
        QVERIFY(p.isModificato());
        // Clears the mark so that the next setter call alone decides it. The comparison has to use
        // the cut text: against the full text, the same input would count as a change each time.
        p.setModificato(false);
        setter[campo](lungo); // the same text, cut the same way: no change
        QVERIFY(!p.isModificato());
        // A null string empties the field, and that counts as a change because the field held
        // text.
        setter[campo](QString());
        QCOMPARE(getter[campo](), QStringLiteral(""));
        QVERIFY(p.isModificato());
    }

    void nuovaPraticaPredefiniti()
    {
        Pratica p;
        // A new case file starts as "Aperta", yet the default does not set the mark.
        QCOMPARE(p.getStatoPratica(), QStringLiteral("Aperta"));
        QCOMPARE(p.getIdIncaricato(), QStringLiteral("0"));
        // The date 0 stands for no date, so 1 January 1970 at midnight UTC cannot be told from an
        // empty date.
        QCOMPARE(p.getDataCreazione().toMSecsSinceEpoch(), qint64(0));
        QVERIFY(!p.isModificato());
        // Both lists are checked with their order. The texts are also what the records store as
        // state and class, so changing one here would no longer match rows already written.
        QCOMPARE(Pratica::getStatiPratiche(),
                 (QStringList{"Aperta", "Adempimenti", "Att.Udienza", "Att.Sentenza", "Att.Motivazioni", "Parcella",
                              "Pagamento", "Da chiudere", "Chiusa"}));
        QCOMPARE(Pratica::getClassiPratiche(),
                 (QStringList{"Civile", "Penale", "Infortunistica", "Tributario", "Amministrativo", "Contabile"}));
    }

    void segnoDiModifica()
    {
        Pratica p;
        // These four calls set what a new case file already holds, so none of them may set the
        // mark.
        p.setNumeroPratica(0);
        p.setValoreCausa(0);
        p.setIdIncaricato(QStringLiteral("0"));
        p.setDataNomina(QDateTime::fromMSecsSinceEpoch(0));
        QVERIFY(!p.isModificato());
        p.setValoreCausa(std::numeric_limits<double>::quiet_NaN()); // junk is 0
        QCOMPARE(p.getValoreCausa(), 0.0);
        QVERIFY(!p.isModificato());
        // No date on a record holding the date 0 counts as a change, and stores 0.
        p.setDataNomina(QDateTime());
        QVERIFY(p.isModificato());
        QCOMPARE(p.getDataNomina().toMSecsSinceEpoch(), qint64(0));
        // The mark is set by the date above, so it is cleared to let the year show its own effect.
        p.setModificato(false);
        p.setAnnoPratica(2014);
        QVERIFY(p.isModificato());
    }

    void rigaAndataERitorno()
    {
        auto incaricato = soggetto(QStringLiteral("Neri"));
        auto p = pratica(12, 2014, QStringLiteral("Civile"), QStringLiteral("A"));
        p->setOggetto(QStringLiteral("Risarcimento \"danni\" & interessi"));
        // The quotes and the ampersand check that free text passes through the database unchanged.
        p->setValoreCausa(15000.75);
        // One day before T1, so it cannot be mistaken for the time of the save. The nomination
        // date below is one second before 1970 and checks that negative times survive.
        p->setDataCreazione(QDateTime::fromMSecsSinceEpoch(T1 - 86400000));
        p->setUbicazione(QStringLiteral("Armadio 3"));
        p->setDataNomina(QDateTime::fromMSecsSinceEpoch(-1000));
        p->setIncaricato(incaricato.get());
        p->setStatoPratica(Definizioni::STATOPARCELLA);
        p->salva();
        auto l = ricarica(*p);
        QVERIFY(!l->isModificato());
        // The ts is the fixed clock at the save, not a value set by the test. A double holds whole
        // numbers exactly up to 2^53, far above T1, so an exact comparison is sound.
        QCOMPARE(l->getTs(), double(T1));
        QCOMPARE(l->getNumeroPratica(), 12);
        QCOMPARE(l->getAnnoPratica(), 2014);
        QCOMPARE(l->getSerie(), QStringLiteral("A"));
        QCOMPARE(l->getOggetto(), p->getOggetto());
        QCOMPARE(l->getValoreCausa(), 15000.75);
        QCOMPARE(l->getDataCreazione().toMSecsSinceEpoch(), T1 - 86400000);
        QCOMPARE(l->getUbicazione(), QStringLiteral("Armadio 3"));
        QCOMPARE(l->getClassePratica(), QStringLiteral("Civile"));
        QCOMPARE(l->getDataNomina().toMSecsSinceEpoch(), qint64(-1000));
        // The case file stores just the id of the person in charge; the getter turns it back into
        // a contact, which is why that contact had to be saved first.
        QCOMPARE(l->getIncaricato()->getId(), incaricato->getId());
        QCOMPARE(l->getStatoPratica(), QStringLiteral("Parcella"));
        // The description is put together from the number, the object and the state in brackets.
        QCOMPARE(l->getDescrizionePratica(), QStringLiteral("12/A/2014 ") + p->getOggetto() + QStringLiteral(" (Parcella)"));
    }

    void rigaConNull()
    {
        // Writes a row with nothing but the id, leaving the other columns at NULL.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO pratiche (id) VALUES ('n')"));
        auto l = std::dynamic_pointer_cast<Pratica>(resolver().getOggetto(QStringLiteral("n"), Definizioni::PRATICA));
        QCOMPARE(l->getNumeroPratica(), 0);
        QCOMPARE(l->getOggetto(), QStringLiteral(""));
        // A NULL state reads as empty text; the "Aperta" of a new case file does not fill the gap.
        QCOMPARE(l->getStatoPratica(), QStringLiteral(""));
        QCOMPARE(l->getValoreCausa(), 0.0);
        QCOMPARE(l->getTs(), 0.0);
        QVERIFY(!l->isModificato());
    }

    void xmlLetto_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi"); // num, ann, ogg, val, dac, cla, inc, sta, ser
        // The object is escaped twice: the parser gives Caf&egrave; &amp; bar <x>, and the record
        // then decodes the entities to Cafè & bar <x>.
        QTest::newRow("completo con entità")
            << "<xp><id>9</id><ts>55</ts><num>12</num><ann>2014</ann><ogg>Caf&amp;egrave; &amp;amp; bar &lt;x&gt;</ogg>"
               "<val>1500.5</val><dac>1394000000000</dac><ubi>u</ubi><cla>Civile</cla><dan>0</dan><inc>77</inc>"
               "<sta>Chiusa</sta><ser>AB</ser></xp>"
            << QStringList{"12", "2014", "Cafè & bar <x>", "1500.5", "1394000000000", "Civile", "77", "Chiusa", "AB"};
        // Missing elements overwrite the defaults, so the state becomes empty and not "Aperta".
        // The person in charge becomes "0".
        QTest::newRow("figli mancanti") << "<xp><id>9</id></xp>"
                                        << QStringList{"0", "0", "", "0", "0", "", "0", "", ""};
        // A fraction in an integer field is cut, so 2014.9 gives 2014. A decimal comma is not a
        // number, so "1,5" gives 0 and not 1.
        QTest::newRow("numeri spazzatura")
            << "<xp><num>dodici</num><ann>2014.9</ann><val>1,5</val><dac>ieri</dac><dan>NaN</dan></xp>"
            << QStringList{"0", "2014", "", "0", "0", "", "0", "", ""};
        // Reading XML applies the same widths as the setters: 5 for the serie and 20 for the
        // class.
        QTest::newRow("testi tagliati") << "<xp><ser>ABCDEFG</ser><cla>" + QString(30, QLatin1Char('c')) + "</cla></xp>"
                                        << QStringList{"0", "0", "", "0", "0", QString(20, QLatin1Char('c')), "0", "", "ABCDE"};
    }
    void xmlLetto()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, attesi);
        Pratica p;
        p.getFromXML(documento(xml).documentElement());
        QVERIFY(p.isModificato());
        // The order must follow the column note in the data function. The value goes through
        // testoNumero() so that it compares as plain digits.
        const QStringList letti{QString::number(p.getNumeroPratica()), QString::number(p.getAnnoPratica()), p.getOggetto(),
                                DBObject::testoNumero(p.getValoreCausa()),
                                QString::number(p.getDataCreazione().toMSecsSinceEpoch()), p.getClassePratica(),
                                p.getIdIncaricato(), p.getStatoPratica(), p.getSerie()};
        QCOMPARE(letti, attesi);
    }

    void xmlScrittoEDiNuovoLetto()
    {
        auto p = pratica(12, 2014, QStringLiteral("Civile"), QStringLiteral("A"));
        p->setOggetto(QStringLiteral("a < b & c"));
        // Large enough for a default number format to switch to an exponent; the XML must carry
        // all sixteen digits.
        p->setValoreCausa(1e15);
        p->setTs(1394000000123.0);
        p->setId(QStringLiteral("44"));
        QCOMPARE(figli(*p), (QStringList{"xp", "id", "ts", "num", "ann", "ogg", "val", "dac", "ubi", "cla", "dan", "inc",
                                         "sta", "ser"}));
        QCOMPARE(testoFiglio(*p, QStringLiteral("ts")), QStringLiteral("1394000000123"));
        QCOMPARE(testoFiglio(*p, QStringLiteral("val")), QStringLiteral("1000000000000000"));
        // With an indent of -1 Qt adds no line breaks or spaces, so the text can be searched and
        // compared as it is.
        const QString testo = p->toXMLDocumento().toString(-1);
        QVERIFY(testo.contains(QStringLiteral("<ogg>a &lt; b &amp; c</ogg>")));
        Pratica copia;
        copia.getFromXML(documento(testo).documentElement());
        // The copy is unsaved, so 44 arrives as its proposed id and its own id stays "0".
        QCOMPARE(copia.getIdProposto(), QStringLiteral("44"));
        QCOMPARE(copia.getOggetto(), p->getOggetto());
        QCOMPARE(copia.getTs(), p->getTs());
        // The copy writes its own id "0" where the original writes 44. With those elements taken
        // out, the rest must match character for character, which would show any field lost on the
        // way.
        QCOMPARE(copia.toXMLDocumento().toString(-1).remove(QStringLiteral("<id>0</id>")),
                 QString(testo).remove(QStringLiteral("<id>44</id>")));
    }

    // The serie, when present, stands between number and year; when empty, its slash goes with it.
    void numeroSerieAnno()
    {
        QCOMPARE(pratica(12, 2014, QStringLiteral("Civile"))->getNumeroSerieAnno(), QStringLiteral("12/2014"));
        QCOMPARE(pratica(12, 2014, QStringLiteral("Civile"), QStringLiteral("A"))->getNumeroSerieAnno(),
                 QStringLiteral("12/A/2014"));
        auto p = pratica(12, 2014, QStringLiteral("Civile"));
        p->setOggetto(QStringLiteral("Sfratto"));
        QCOMPARE(p->toString(), QStringLiteral("12/2014 Sfratto (Aperta)"));
    }

    // attesa is the index of the phase expected as the latest, with -1 for none.
    void faseRecente_data()
    {
        QTest::addColumn<QList<qint64>>("inizi");
        QTest::addColumn<int>("attesa");
        QTest::newRow("vuota") << QList<qint64>{} << -1;
        QTest::newRow("la più tarda") << QList<qint64>{T1, T2, T1} << 1;
        // On equal dates the earlier place in the list wins, so a later phase has to be strictly
        // newer to replace it.
        QTest::newRow("pari: la prima") << QList<qint64>{T2, T2} << 0;
        QTest::newRow("senza data perde") << QList<qint64>{0, T1} << 1;
        // Dates compare as plain numbers: 0 is greater than -5000, so a phase without a date comes
        // after one dated before 1970.
        QTest::newRow("prima del 1970") << QList<qint64>{-5000, 0} << 1;
    }
    void faseRecente()
    {
        QFETCH(QList<qint64>, inizi);
        QFETCH(int, attesa);
        Pratica p;
        for (qint64 i : inizi)
            p.getFasiTemporaneo()->append(fase(QStringLiteral("1"), i));
        const auto r = p.getFaseRecente();
        // Compares addresses: the result must be the very object in the list, not a copy with the
        // same data.
        QCOMPARE(r.get(), attesa < 0 ? nullptr : p.getFasiTemporaneo()->get<Fase>(attesa).get());
    }

    void faseId()
    {
        Pratica p;
        auto f = fase(QStringLiteral("1"), T1);
        f->setId(QStringLiteral("f1"));
        // An unsaved phase goes in first, so the search has to pass over an entry that does not
        // match before it finds f1.
        p.getFasiTemporaneo()->append(fase(QStringLiteral("2"), T1));
        p.getFasiTemporaneo()->append(f);
        QCOMPARE(p.getFaseId(QStringLiteral("f1")).get(), f.get());
        QVERIFY(!p.getFaseId(QStringLiteral("f2")));
    }

    void listeTemporaneeCondivise()
    {
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        auto fasi = p->getFasiTemporaneo();
        QVERIFY(fasi->isEmpty());
        // Repeated calls hand out the same list, so changes made through one holder are what the
        // save sees.
        QCOMPARE(p->getFasiTemporaneo().get(), fasi.get());
        fasi->append(fase(QStringLiteral("1"), T1));
        p->salva();
        // The save works on the objects in the list itself, so the phase held by the old list now
        // has its id.
        QVERIFY(fasi->get<Fase>(0)->isSalvato());
        // After the save the list is read back as new objects.
        auto dopo = p->getFasiTemporaneo();
        QVERIFY(dopo.get() != fasi.get());
        QCOMPARE(dopo->size(), 1);
        QVERIFY(dopo->at(0).get() != fasi->at(0).get());
        // A list handed over is the one saved.
        auto altra = ListaDBObject::crea();
        // The new list is empty, and saving makes the table match it: the phase written by the
        // first save is deleted.
        p->setFasi(altra);
        QCOMPARE(p->getFasiTemporaneo().get(), altra.get());
        p->salva();
        QCOMPARE(conta(QStringLiteral("fasi")), 0);
    }

    // Phases and links are loaded on request. A save must leave a list that was not loaded alone,
    // since treating it as empty would delete the stored rows.
    void sottolisteNonCaricateIntatte()
    {
        auto s = soggetto(QStringLiteral("Rossi"));
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        p->getFasiTemporaneo()->append(fase(QStringLiteral("1"), T1));
        p->getSoggettiPraticaTemporaneo()->append(legame(*s));
        p->salva();
        auto l = ricarica(*p);
        l->setOggetto(QStringLiteral("cambiato"));
        l->salva();
        QCOMPARE(conta(QStringLiteral("fasi")), 1);
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 1);
    }

    void faseTolta()
    {
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        p->getFasiTemporaneo()->append(fase(QStringLiteral("1"), T1));
        p->getFasiTemporaneo()->append(fase(QStringLiteral("2"), T2));
        p->salva();
        auto l = ricarica(*p);
        auto fasi = l->getFasiTemporaneo();
        // Removing the phase from the loaded list deletes nothing yet; the row goes when the case
        // file is saved. The first entry is the phase of type 1, so type 2 remains.
        fasi->removeAt(0);
        l->salva();
        QCOMPARE(valori(QStringLiteral("SELECT tipofase FROM fasi")), QStringList{"2"});
    }

    void legamiRiscrittiFasiInvariateNo()
    {
        auto s = soggetto(QStringLiteral("Rossi"));
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        p->getFasiTemporaneo()->append(fase(QStringLiteral("1"), T1));
        p->getSoggettiPraticaTemporaneo()->append(legame(*s));
        p->salva();
        // The clock moves on between the two saves, so a ts of T2 marks a row that the second save
        // wrote again.
        Orologio::fissa(T2);
        auto l = ricarica(*p);
        // The calls are made for their effect: they load the lists, and without that the save
        // would skip them and the test would prove nothing.
        l->getFasiTemporaneo();
        l->getSoggettiPraticaTemporaneo();
        l->salva();
        // The loaded phase is unmarked and keeps T1. The link counts as modified whenever it is
        // loaded, so it is written again with T2, and the times noted per table follow.
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM fasi")), QString::number(T1));
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM soggettipratiche")), QString::number(T2));
        QCOMPARE(tsModifica(QStringLiteral("soggettipratiche")), T2);
        QCOMPARE(tsModifica(QStringLiteral("fasi")), T1);
    }

    // The children are added while the case file has no id. Its row must be written first, so that
    // the new id can be passed on to them.
    void figliDiUnaNuovaPraticaPrendonoIlSuoId()
    {
        auto s = soggetto(QStringLiteral("Rossi"));
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        p->getFasiTemporaneo()->append(fase(QStringLiteral("1"), T1));
        p->getSoggettiPraticaTemporaneo()->append(legame(*s));
        p->salva();
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM fasi")), p->getId());
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM soggettipratiche")), p->getId());
    }

    void legameSenzaSoggettoFermaIlSalvataggio()
    {
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        // This link has no contact. The error comes from the link's own check, after the case file
        // has been written, so the case file's row is not rolled back.
        p->getSoggettiPraticaTemporaneo()->append(std::make_shared<SoggettoPratica>());
        QCOMPARE(messaggioDi([&] { p->salva(); }), QStringLiteral("Occorre assegnare un Soggetto al SoggettoPratica"));
        QCOMPARE(conta(QStringLiteral("pratiche")), 1); // the case file's own row stays written
    }

    // A link whose contact is not on the device yet (a partial sync) is left
    // out of the editing list but keeps its row, also when the case file is
    // saved; deleting the case file takes it too.
    void legameConSoggettoMancante()
    {
        auto s = soggetto(QStringLiteral("Rossi"));
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        p->getSoggettiPraticaTemporaneo()->append(legame(*s));
        p->salva();
        // Written by SQL because a link to a contact that does not exist cannot be built from a
        // saved one. Its ts of 1 differs from T1, so any rewrite of the row would show.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO soggettipratiche (id, ts, soggetto, pratica, veicolo, difensore) "
                                                    "VALUES ('in-arrivo', 1, '999', ?, '0', '0')"),
                                     {p->getId()});
        auto l = ricarica(*p);
        auto lista = l->getSoggettiPraticaTemporaneo();
        // The table holds two links but the list shows one. The save must therefore not delete
        // each row that is missing from the list.
        QCOMPARE(lista->size(), 1);
        QCOMPARE(lista->get<SoggettoPratica>(0)->getIdSoggetto(), s->getId());
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 2);
        lista->removeAt(0); // the user takes the visible party away
        l->salva();
        QCOMPARE(valori(QStringLiteral("SELECT id FROM soggettipratiche")), QStringList{"in-arrivo"});
        // The ts is still 1, so the hidden link was neither deleted nor written again.
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM soggettipratiche")), QStringLiteral("1"));
        // Once the contact arrives, the party shows.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, ruolosoggetto) VALUES ('999', 1, 'Tardi', 'Terzo')"));
        // The visible link was removed above, so the one counted here is in-arrivo, which appears
        // now that its contact exists.
        QCOMPARE(ricarica(*p)->getSoggettiPraticaDatabase()->size(), 1);
        // Takes the contact away again, so that the deletion below has to deal with a link that
        // the list would leave out.
        resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM soggetti WHERE id = '999'"));
        ricarica(*p)->elimina();
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 0);
    }

    void eventiDellaPratica()
    {
        auto p = pratica(1, 2014, QStringLiteral("Civile"));
        // A case file that is not saved yet has no events, and asking for them is allowed.
        QVERIFY(p->getAppuntamenti().isEmpty());
        p->salva();
        for (qint64 inizio : {T1, T2}) {
            auto a = std::make_shared<Appuntamento>();
            a->setDescrizione(QString::number(inizio));
            a->setDataInizio(QDateTime::fromMSecsSinceEpoch(inizio));
            // The event refers to the case file by id, so this has to come after the save above.
            a->setPratica(p.get());
            a->salva();
        }
        const auto eventi = p->getAppuntamenti();
        QCOMPARE(eventi.size(), 2);
        // The events come back newest first: T2 was saved last and stands at index 0.
        QCOMPARE(eventi.at(0)->getDescrizione(), QString::number(T2));
    }
};
ORVAN_TEST(TestPratica)

#include "tst_pratica.moc"
