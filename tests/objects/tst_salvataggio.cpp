// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <QRegularExpression>
#include <QTest>

using namespace SupportoOggetti;

namespace {
constexpr qint64 T1 = 1394000000000; // 5 March 2014
// 100000000 ms after T1. Tests save at T1, move the clock to T2 and save again, so a stored T1
// means "not written again" and a T2 means "written".
constexpr qint64 T2 = 1394100000000;

ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// Returns the town unsaved, so that a test can set a proposed id or a forced time before the first
// save.
std::shared_ptr<Comune> nuovoComune(const QString &citta)
{
    auto c = std::make_shared<Comune>();
    c->setCitta(citta);
    c->setProvincia(QStringLiteral("RM"));
    return c;
}

// Loads the record afresh from its row. Many tests need this because a save does not update the
// time held in memory. The cast gives null if the stored kind is not T, and callers use the result
// unchecked, so T must be the kind of the record passed in.
template <class T>
std::shared_ptr<T> ricarica(const DBObject &o)
{
    return std::dynamic_pointer_cast<T>(resolver().getOggetto(o.getId(), o.getTipoBean()));
}

// Fills in number, year and class and leaves the saving to the caller, so phases and contacts can
// be attached first and saved together with the case file.
std::shared_ptr<Pratica> nuovaPratica(int numero)
{
    auto p = std::make_shared<Pratica>();
    p->setNumeroPratica(numero);
    p->setAnnoPratica(2014);
    p->setClassePratica(Definizioni::CLASSECIVILE);
    return p;
}

// Saves the contact before returning it, unlike the two builders above, so it already has an id
// when a link to it is made.
std::shared_ptr<Soggetto> nuovoSoggetto(const QString &cognome)
{
    auto s = std::make_shared<Soggetto>();
    s->setCognome(cognome);
    s->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
    s->salva();
    return s;
}
} // namespace

// The save and delete algorithm and the change log, on a real database.
class TestSalvataggio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // The clock is stopped at T1 before anything is saved, which makes T1 the expected time
    // wherever a test does not move it.
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(T1);
        apriDatabase();
    }

    void idPropostoOccupatoNeEstraeUnAltro()
    {
        // Plain SQL puts the id 500 in use without passing through the save algorithm that is
        // being tested.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('500', 5, 'Esistente')"));
        auto c = nuovoComune(QStringLiteral("Nuovo"));
        c->setIdProposto(QStringLiteral("500"));
        c->salva();
        QVERIFY(c->isSalvato());
        // A proposed id already in use must not overwrite the row that has it. The record gets
        // another id, while the proposal stays readable on the object.
        QVERIFY(c->getId() != QStringLiteral("500"));
        QCOMPARE(c->getIdProposto(), QStringLiteral("500"));
        QCOMPARE(valore(QStringLiteral("SELECT citta FROM comuni WHERE id = ?"), {c->getId()}), QStringLiteral("Nuovo"));
        QCOMPARE(valore(QStringLiteral("SELECT citta FROM comuni WHERE id = '500'")), QStringLiteral("Esistente"));
    }

    void idPropostoLiberoUsato()
    {
        auto c = nuovoComune(QStringLiteral("Roma"));
        c->setIdProposto(QStringLiteral("-42"));
        c->salva();
        // A free proposal is taken exactly as given, minus sign included.
        QCOMPARE(c->getId(), QStringLiteral("-42"));
    }

    void idNuovoFinoADieciCifre()
    {
        auto c = nuovoComune(QStringLiteral("Roma"));
        c->salva();
        // The pattern accepts "0" or up to ten digits without a leading zero. That alone would let
        // 9999999999 through, so the next line also sets the upper bound of 4294967294, which is
        // 2^32 - 2.
        QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,9})$")).match(c->getId()).hasMatch());
        QVERIFY(c->getId().toULongLong() <= 4294967294ULL);
        // A successful save clears the modified mark; from then on, saving the unchanged town
        // writes nothing.
        QVERIFY(!c->isModificato());
    }

    void insertFallitoLasciaNonSalvato()
    {
        // Dropping the table makes the insert fail inside the engine, after the record has passed
        // its own checks.
        resolver().eseguiQueryUpdate(QStringLiteral("DROP TABLE comuni"));
        auto c = nuovoComune(QStringLiteral("Roma"));
        c->setIdProposto(QStringLiteral("9"));
        QVERIFY(messaggioDi([&] { c->salva(); }).contains(QStringLiteral("comuni")));
        // The record must not look saved after a failed insert, or a later save would treat it as
        // an existing row. The proposal is also kept, and the change log gains no entry for the
        // table.
        QVERIFY(!c->isSalvato());
        QCOMPARE(c->getIdProposto(), QStringLiteral("9"));
        QCOMPARE(tsModifica(QStringLiteral("comuni")), qint64(-1));
    }

    void databaseChiuso()
    {
        resolver().chiudiDatabase();
        auto c = nuovoComune(QStringLiteral("Roma"));
        // With the database closed the save fails with the resolver's own message, not with an
        // error from the engine.
        QCOMPARE(messaggioDi([&] { c->salva(); }), ResolverGenerico::NON_INIZIALIZZATO);
    }

    void invariatoNonScriveMaSalvaIFigli()
    {
        auto p = nuovaPratica(1);
        p->salva();
        Orologio::fissa(T2);
        // The reloaded copy is unmodified, which is the state this test is about.
        auto letta = ricarica<Pratica>(*p);
        QVERIFY(!letta->isModificato());
        auto fase = std::make_shared<Fase>();
        fase->setIdTipoFase(QStringLiteral("1"));
        letta->getFasiTemporaneo()->append(fase);
        // Saving skips the case file's own row because nothing in it changed, but still goes
        // through its list of phases. The phase was given no case file by the test: the save fills
        // in the parent's id.
        letta->salva();
        // The case file's row and its change-log entry stay as they were...
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM pratiche WHERE id = ?"), {p->getId()}), QString::number(T1));
        QCOMPARE(tsModifica(QStringLiteral("pratiche")), T1);
        // ...its new phase is written.
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM fasi")), p->getId());
        QCOMPARE(tsModifica(QStringLiteral("fasi")), T2);
    }

    void tsObbligato()
    {
        auto c = nuovoComune(QStringLiteral("Roma"));
        // The forced time goes into the row, but the change-log entry still takes the clock: 1000
        // in the first and T1 in the second.
        c->setTsObbligato(1000);
        c->salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM comuni WHERE id = ?"), {c->getId()}), QStringLiteral("1000"));
        QCOMPARE(tsModifica(QStringLiteral("comuni")), T1);
        QCOMPARE(c->getTs(), 0.0); // the in-memory time is not touched
        // A forced time serves for one save and is then reset to 0, which is why the second save
        // below stores T2 and not 1000 again.
        QCOMPARE(c->getTsObbligato(), 0.0);
        Orologio::fissa(T2);
        c->setCitta(QStringLiteral("Milano"));
        c->salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM comuni WHERE id = ?"), {c->getId()}), QString::number(T2));
    }

    void unaRigaDiModificaPerTabella()
    {
        nuovoComune(QStringLiteral("A"))->salva();
        Orologio::fissa(T2);
        nuovoComune(QStringLiteral("B"))->salva();
        // valori() gives the matching rows as a list, so this checks two things: there is one
        // entry for the table, and it has the time of the later save.
        QCOMPARE(valori(QStringLiteral("SELECT ts FROM modifiche WHERE tabella = 'comuni'")), QStringList{QString::number(T2)});
    }

    void modificaConTempoProprio()
    {
        Modifica m;
        m.setTabella(QStringLiteral("soggetti"));
        // A change-log record keeps the time it was given, 777, instead of taking the clock, which
        // stands at T1.
        m.setTs(777);
        m.salva();
        QCOMPARE(tsModifica(QStringLiteral("soggetti")), qint64(777));
        Modifica o;
        o.setTabella(QStringLiteral("soggetti"));
        o.setTsObbligato(888);
        // A second object for the same table replaces the entry instead of adding one, and here
        // too the forced time is the one stored.
        o.salva();
        QCOMPARE(tsModifica(QStringLiteral("soggetti")), qint64(888));
    }

    void eliminaDentroUnaTransazioneAltrui()
    {
        auto c = nuovoComune(QStringLiteral("Roma"));
        c->setTsObbligato(5);
        c->salva();
        // The delete needs a reloaded copy: "c" still has time 0 in memory and would be refused as
        // not deletable.
        auto letto = ricarica<Comune>(*c);
        QVERIFY(resolver().beginTransaction());
        letto->elimina();
        // The delete joins the transaction that is already open and leaves it open, so the
        // rollback by its owner brings the row back.
        QVERIFY(resolver().isTransazioneAperta());
        resolver().rollbackTransazione();
        QCOMPARE(conta(QStringLiteral("comuni")), 1);
        // The same object can be deleted again because it kept its id. With no outer transaction
        // the row goes at once and no transaction is left open.
        letto->elimina();
        QVERIFY(!resolver().isTransazioneAperta());
        QCOMPARE(conta(QStringLiteral("comuni")), 0);
        QCOMPARE(letto->getId(), c->getId()); // keeps its id in memory
        QCOMPARE(tsModifica(QStringLiteral("comuni")), T1); // deletes are not logged
    }

    void eliminaRifiutata_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("ts");
        QTest::addColumn<QString>("messaggio");
        // The first two rows have a valid time of 5, so the missing id is what causes the refusal.
        // An empty id falls back to "0" and meets the same check.
        QTest::newRow("senza id") << "0" << 5.0 << DBObject::ERRORE_SENZA_ID;
        QTest::newRow("id vuoto") << "" << 5.0 << DBObject::ERRORE_SENZA_ID;
        // This row has a proper id and an existing record, so the time of 0 is the sole reason for
        // the refusal.
        QTest::newRow("comune del seed (ts 0)") << "58091001" << 0.0 << DBObject::ERRORE_NON_ELIMINABILE;
    }
    void eliminaRifiutata()
    {
        QFETCH(QString, id);
        QFETCH(double, ts);
        // The row is there in all three cases, so the count of 1 at the end shows that a refused
        // delete removed nothing.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('58091001', 0, 'Roma')"));
        auto c = std::make_shared<Comune>();
        c->setId(id);
        c->setTs(ts);
        QTEST(messaggioDi([&] { c->elimina(); }), "messaggio");
        QCOMPARE(conta(QStringLiteral("comuni")), 1);
        QVERIFY(!resolver().isTransazioneAperta());
    }

    void comuneDelSeedEliminabileDopoUnaModifica()
    {
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('58091001', 0, 'Roma')"));
        auto seme = std::dynamic_pointer_cast<Comune>(resolver().getOggetto(QStringLiteral("58091001"), Definizioni::COMUNE));
        QVERIFY(!seme->isEliminabile());
        seme->setCap(QStringLiteral("00100"));
        // The save writes the clock's time into the row, which is what makes the town deletable,
        // but the object in memory keeps its 0 and goes on refusing.
        seme->salva();
        QVERIFY(!seme->isEliminabile()); // the in-memory time is still 0
        auto riletto = ricarica<Comune>(*seme);
        QVERIFY(riletto->isEliminabile());
        riletto->elimina();
        QCOMPARE(conta(QStringLiteral("comuni")), 0);

        auto nuovo = nuovoComune(QStringLiteral("Nuovo"));
        nuovo->salva();
        // The same rule catches a record that was just created: after its first save it has time 0
        // in memory and must be reloaded before it can be deleted.
        QCOMPARE(messaggioDi([&] { nuovo->elimina(); }), DBObject::ERRORE_NON_ELIMINABILE);
        ricarica<Comune>(*nuovo)->elimina();
    }

    void testoTagliatoComeMemorizzato_data()
    {
        // The town's column is 50 UTF-16 units wide; an emoji takes two.
        const QString a48(48, QLatin1Char('a'));
        // The string holds two units: at(0) is the high half and at(1) the low half, used alone in
        // the rows below.
        const QString emoji = QStringLiteral(u"\U0001F600");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("testo semplice") << QString(60, QLatin1Char('b')) << QString(50, QLatin1Char('b'));
        // 49 letters leave one unit free and the emoji needs two, so it is dropped whole and the
        // result is 49 units long, not 50.
        QTest::newRow("emoji a cavallo del limite") << a48 + QLatin1Char('a') + emoji << a48 + QLatin1Char('a');
        // 48 letters and the emoji fill the 50 units exactly, so it is the final "c" that is cut.
        QTest::newRow("emoji appena dentro il limite") << a48 + emoji + QLatin1Char('c') << a48 + emoji;
        QTest::newRow("metà alta sola al limite") << a48 + QLatin1Char('a') + emoji.at(0) << a48 + QLatin1Char('a');
        QTest::newRow("metà bassa sola") << QLatin1String("Ro") + emoji.at(1) + QLatin1String("ma") << QStringLiteral("Roma");
        // 49 + 2 letters are cut to 50. Each takes two bytes in UTF-8, so the kept text is 100
        // bytes long: the limit counts UTF-16 units.
        QTest::newRow("lettere accentate") << QString(49, QChar(0xE8)) + QStringLiteral("àò") << QString(49, QChar(0xE8)) + QStringLiteral("à");
    }
    void testoTagliatoComeMemorizzato()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        auto c = nuovoComune(testo);
        c->salva();
        // The row and a reload hold exactly what the record holds in memory.
        QCOMPARE(valore(QStringLiteral("SELECT citta FROM comuni WHERE id = ?"), {c->getId()}), c->getCitta());
        // Memory and row must agree after the cut; otherwise the record would differ from its own
        // reloaded copy without anyone having edited it.
        QCOMPARE(ricarica<Comune>(*c)->getCitta(), c->getCitta());
        QCOMPARE(c->getCitta(), atteso);
    }

    void notaInvariataRiscritta()
    {
        Nota n;
        n.setTitolo(QStringLiteral("Titolo"));
        n.salva();
        Orologio::fissa(T2);
        n.setTsObbligato(1); // notes take the time of the write
        // Nothing in the note changed, yet it is written again, and the forced time of 1 is
        // ignored in favour of the clock. Both differ from how a town behaves.
        n.salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM annotazioni")), QString::number(T2));
        QCOMPARE(tsModifica(QStringLiteral("annotazioni")), T2);
    }

    void comuneInvariatoNonScritto()
    {
        auto c = nuovoComune(QStringLiteral("Roma"));
        c->salva();
        Orologio::fissa(T2);
        auto letto = ricarica<Comune>(*c);
        // Setting a field to the value it already has must not mark the town as modified, so
        // neither the row nor the change log moves on to T2.
        letto->setCitta(QStringLiteral("Roma"));
        letto->salva();
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM comuni")), QString::number(T1));
        QCOMPARE(tsModifica(QStringLiteral("comuni")), T1);
    }

    void eliminaPraticaACascata()
    {
        auto cliente = nuovoSoggetto(QStringLiteral("Rossi"));
        auto p = nuovaPratica(12);
        auto fasi = p->getFasiTemporaneo();
        for (const char *tipo : {"1", "2"}) {
            auto f = std::make_shared<Fase>();
            f->setIdTipoFase(QString::fromLatin1(tipo));
            fasi->append(f);
        }
        auto link = std::make_shared<SoggettoPratica>();
        link->setSoggetto(cliente.get());
        p->getSoggettiPraticaTemporaneo()->append(link);
        // One save writes the case file, its two phases and the link to the contact. The event is
        // made after this, because it refers to the case file by an id that must exist first.
        p->salva();
        auto evento = std::make_shared<Appuntamento>();
        evento->setDescrizione(QStringLiteral("Udienza"));
        evento->setPratica(p.get());
        evento->salva();
        QCOMPARE(conta(QStringLiteral("fasi")), 2);
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 1);

        Orologio::fissa(T2);
        auto letta = ricarica<Pratica>(*p);
        letta->getFasiTemporaneo()->append(std::make_shared<Fase>()); // unsaved: just dropped
        // Phases and links belong to the case file and go with it. Events and contacts have a life
        // of their own: the event stays with its reference set to "0", and the contact is not
        // touched.
        letta->elimina();
        QCOMPARE(conta(QStringLiteral("pratiche")), 0);
        QCOMPARE(conta(QStringLiteral("fasi")), 0);
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 0);
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM appuntamenti")), QStringLiteral("0"));
        // Detaching the event is an ordinary save, so it is logged at T2. The case file's own
        // entry stays at T1, because deleting is not logged.
        QCOMPARE(tsModifica(QStringLiteral("appuntamenti")), T2);
        QCOMPARE(tsModifica(QStringLiteral("pratiche")), T1);
        QCOMPARE(conta(QStringLiteral("soggetti")), 1);
    }

    void eliminaPraticaFallitaNonTogleNulla()
    {
        auto p = nuovaPratica(3);
        auto f = std::make_shared<Fase>();
        p->getFasiTemporaneo()->append(f);
        p->salva();
        // An event without a description cannot be saved, so it cannot be detached.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio, datafine, pratica) "
                                                    "VALUES ('ev', 1, '', 0, 0, ?)"),
                                     {p->getId()});
        // The delete fails while detaching the event, and the message is the one that saving the
        // event gives. The row had to be inserted by SQL, since a normal save would have refused
        // the empty description.
        QCOMPARE(messaggioDi([&] { ricarica<Pratica>(*p)->elimina(); }),
                 QStringLiteral("Occorre assegnare una descrizione all'evento"));
        // The failure must undo the whole delete and close its transaction: the case file and its
        // phase are both still there.
        QVERIFY(!resolver().isTransazioneAperta());
        QCOMPARE(conta(QStringLiteral("pratiche")), 1);
        QCOMPARE(conta(QStringLiteral("fasi")), 1);
    }

    void eliminaSoggettoConISuoiLegami()
    {
        auto s = nuovoSoggetto(QStringLiteral("Bianchi"));
        auto altro = nuovoSoggetto(QStringLiteral("Verdi"));
        // Two case files with two contacts each give four links, two of them for the contact that
        // is deleted.
        for (int n : {1, 2}) {
            auto p = nuovaPratica(n);
            for (const auto &chi : {s, altro}) {
                auto l = std::make_shared<SoggettoPratica>();
                l->setSoggetto(chi.get());
                p->getSoggettiPraticaTemporaneo()->append(l);
            }
            p->salva();
        }
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 4);
        QVERIFY(s->isCoinvoltoPratiche());
        ricarica<Soggetto>(*s)->elimina();
        // Both remaining links belong to the other contact, so the delete took away the links of
        // "s" in both case files and no others.
        QCOMPARE(valori(QStringLiteral("SELECT soggetto FROM soggettipratiche")), (QStringList{altro->getId(), altro->getId()}));
        QCOMPARE(conta(QStringLiteral("soggetti")), 1);
        QVERIFY(!resolver().isTransazioneAperta());
    }

    // The two BIGINT columns that hold ids keep what the engine makes of the
    // text: a decimal literal becomes a number, so "007" reads back as "7".
    // Every other id column is text and keeps the id as it came.
    void idInColonneBigint()
    {
        auto p = nuovaPratica(4);
        p->setIdIncaricato(QStringLiteral("007"));
        // The proposed id is free and becomes the case file's own id. Its column is text, so it
        // stays "007", while the same text in the person in charge turns into "7".
        p->setIdProposto(QStringLiteral("007"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("007"));
        f->setIdAutorita(QStringLiteral("007"));
        p->getFasiTemporaneo()->append(f);
        p->salva();
        auto letta = ricarica<Pratica>(*p);
        QCOMPARE(letta->getId(), QStringLiteral("007"));
        QCOMPARE(letta->getIdIncaricato(), QStringLiteral("7"));
        // The phase is fetched through the reloaded case file, so the ids compared below come from
        // its row and not from the object built above.
        auto fase = letta->getFasiTemporaneo()->get<Fase>(0);
        QCOMPARE(fase->getIdTipoFase(), QStringLiteral("7"));
        QCOMPARE(fase->getIdAutorita(), QStringLiteral("007"));
        // The reference to the case file is text on both sides. Were it numeric it would read "7"
        // and no longer match the parent's "007".
        QCOMPARE(fase->getIdPratica(), QStringLiteral("007"));
    }
};
ORVAN_TEST(TestSalvataggio)

#include "tst_salvataggio.moc"
