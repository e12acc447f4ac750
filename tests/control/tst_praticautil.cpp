// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "control/Agenda.h"
#include "control/PraticaUtil.h"
#include "database/ResolverGenerico.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"
#include "views/common/ContattoSelector.h"
#include "views/common/PraticaSelector.h"

#include <QSignalSpy>
#include <QTest>

using namespace SupportoControlli;

namespace {
// Ids stay in list order on purpose: the tests that use this also check in which order the parties
// were added.
QStringList idSoggetti(const std::shared_ptr<ListaDBObject> &lista)
{
    QStringList r;
    for (const auto &l : lista->tipizzati<SoggettoPratica>())
        r << l->getIdSoggetto();
    return r;
}

// For comparisons where order has no meaning. The list is taken by value, so the caller's own
// stays unsorted.
QStringList ordinati(QStringList l)
{
    l.sort();
    return l;
}

// Another object of the same stored contact.
std::shared_ptr<Soggetto> altraCopia(const Soggetto &s)
{
    auto copia = std::make_shared<Soggetto>();
    // Nothing but the id is copied, so a match with the stored contact can rest on the id alone
    // and not on the name.
    copia->setId(s.getId());
    return copia;
}

// Reads the link table directly, so the tests see what was written and not what the lists in
// memory hold. The query asks for no order, hence the sorting.
QStringList righeParti(const Pratica &p)
{
    return ordinati(ResolverGenerico::getInstance().getValoriCampoQuery(
        QStringLiteral("SELECT soggetto FROM soggettipratiche WHERE pratica = ?"), {p.getId()}));
}

// The case-file screen being built: its case file from the selector.
std::shared_ptr<Pratica> costruisciSchermata()
{
    // The cast gives null when the selector holds nothing, and then nothing is loaded;
    // uscitaDallaSchermata() relies on that null being returned.
    auto p = std::dynamic_pointer_cast<Pratica>(PraticaSelector::getInstance().getOggettoDaAprire());
    if (p)
        PraticaUtil::caricaPratica(*p);
    return p;
}
} // namespace

// The editing state of the open case file: lists shared with the case file,
// de-duplication, events saved at once, and the rebuilding of the screen.
class TestPraticaUtil : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // The selector is given this very object, so what costruisciSchermata() returns and m_pratica
    // are the same case file, and a change made through one is seen through the other.
    std::shared_ptr<Pratica> m_pratica;
    std::shared_ptr<Soggetto> m_rossi;
    std::shared_ptr<Soggetto> m_bianchi;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        m_pratica = pratica(12, 2014, QStringLiteral("A"), QStringLiteral("Sinistro"));
        m_rossi = soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        m_bianchi = soggetto(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
        PraticaSelector::getInstance().setOggettoDaAprire(m_pratica);
    }

    void statoIniziale()
    {
        // Before a case file is loaded the lists are null pointers, not empty lists. After reset()
        // they are empty lists instead, so callers can meet both states.
        QVERIFY(!PraticaUtil::getContattiPratica());
        QVERIFY(!PraticaUtil::getAppuntamentiPratica());
        QVERIFY(!PraticaUtil::getFasi());
        QVERIFY(!PraticaUtil::getFaseSelezionata());
        QCOMPARE(PraticaUtil::getIndicePosizioneViste(), 0);
        QCOMPARE(PraticaUtil::getTransition(), Transizione::Dissolvenza);
        // Nothing loaded yet: the operations make their list rather than fail.
        QVERIFY(!PraticaUtil::giaInserito(m_rossi.get()));
        PraticaUtil::removeSoggettoPratica(m_rossi.get());
        PraticaUtil::addContattoPratica(m_rossi.get());
        QCOMPARE(idSoggetti(PraticaUtil::getContattiPratica()), QStringList{m_rossi->getId()});
    }

    void listeDellaPratica()
    {
        auto recente = evento(QStringLiteral("recente"), data(2014, 6, 10, 9));
        // evento() stores the record without a case file; the link is set afterwards and needs a
        // second salva() to reach the database before the screen is built.
        recente->setPratica(m_pratica.get());
        recente->salva();
        auto vecchio = evento(QStringLiteral("vecchio"), data(2014, 1, 10, 9));
        vecchio->setPratica(m_pratica.get());
        vecchio->salva();
        evento(QStringLiteral("di nessuna pratica"), data(2014, 3, 10, 9));

        QSignalSpy contatti(&PraticaUtil::getInstance(), &PraticaUtil::contattiPraticaChanged);
        QVERIFY(contatti.isValid());
        const auto p = costruisciSchermata();
        QCOMPARE(contatti.count(), 1);
        // Pointers are compared, not contents: PraticaUtil works on the case file's own temporary
        // lists, so what is added on screen is what the case file saves.
        QCOMPARE(PraticaUtil::getContattiPratica(), p->getSoggettiPraticaTemporaneo());
        QCOMPARE(PraticaUtil::getFasi(), p->getFasiTemporaneo());
        QCOMPARE(PraticaUtil::getInstance().modelloFasi(), p->getFasiTemporaneo().get());
        // Just the two linked events are listed, June before January; the third belongs to no case
        // file.
        QCOMPARE(testi(PraticaUtil::getAppuntamentiPratica()), (QStringList{"recente", "vecchio"}));
    }

    void stessoContattoUnaVolta()
    {
        costruisciSchermata();
        PraticaUtil::addContattoPratica(m_rossi.get());
        PraticaUtil::addContattoPratica(m_rossi.get());
        // Another object of the same contact counts as the same.
        PraticaUtil::addContattoPratica(altraCopia(*m_rossi).get());
        // Three calls, two with the same object and one with a copy carrying the same id, leave
        // one party.
        QCOMPARE(idSoggetti(PraticaUtil::getContattiPratica()), QStringList{m_rossi->getId()});
        QVERIFY(PraticaUtil::giaInserito(m_rossi.get()));
        QVERIFY(!PraticaUtil::giaInserito(m_bianchi.get()));
        // A null contact counts as not inserted, yet adding it is ignored, so a caller cannot take
        // a false answer as proof that the add will take effect.
        QVERIFY(!PraticaUtil::giaInserito(nullptr));
        PraticaUtil::addContattoPratica(nullptr);
        QCOMPARE(PraticaUtil::getContattiPratica()->size(), 1);
    }

    void togliereUnaParteEliminaLaRiga()
    {
        costruisciSchermata();
        PraticaUtil::addContattoPratica(m_rossi.get());
        PraticaUtil::addContattoPratica(m_bianchi.get());
        m_pratica->salva();
        QCOMPARE(righeParti(*m_pratica), ordinati({m_bianchi->getId(), m_rossi->getId()}));

        // The screen is built again after the save, so the party removed below is one that already
        // has a row in the database.
        const auto p = costruisciSchermata();
        // Which of the two comes first is not assumed: the id taken out is noted, and the one
        // expected to remain is worked out from it.
        const auto link = PraticaUtil::getContattiPratica()->tipizzati<SoggettoPratica>().first();
        const QString tolto = link->getIdSoggetto();
        // The link itself is passed here, while statoIniziale() passes a contact; the call accepts
        // either.
        PraticaUtil::removeSoggettoPratica(link.get());
        QCOMPARE(PraticaUtil::getContattiPratica()->size(), 1);
        // The list is shared, so the removal shows in the case file at once. The row in the table
        // is checked after salva().
        QCOMPARE(p->getSoggettiPraticaTemporaneo()->size(), 1);
        p->salva();
        const QString rimasto = tolto == m_rossi->getId() ? m_bianchi->getId() : m_rossi->getId();
        QCOMPARE(righeParti(*m_pratica), QStringList{rimasto});
    }

    // Phases are told apart by object and contacts by id. New phases all carry the same unsaved
    // id, so comparing ids would let in only the first.
    void stessaFaseUnaVolta()
    {
        costruisciSchermata();
        auto fase = std::make_shared<Fase>();
        PraticaUtil::addFase(fase);
        PraticaUtil::addFase(fase);
        QCOMPARE(PraticaUtil::getFasi()->size(), 1);
        // Another phase object is another phase, even with the same (unsaved) id.
        PraticaUtil::addFase(std::make_shared<Fase>());
        QCOMPARE(PraticaUtil::getFasi()->size(), 2);
        QCOMPARE(m_pratica->getFasiTemporaneo()->size(), 2);
    }

    void eventoSalvatoSubito()
    {
        costruisciSchermata();
        auto nuovo = Agenda::getNuovoAppuntamento();
        nuovo->setDescrizione(QStringLiteral("Udienza di rinvio"));
        // The call links the event to the case file, saves it and lists it, without waiting for
        // the case file's own salva() as the parties do.
        PraticaUtil::addAppuntamentoPratica(nuovo, m_pratica.get());
        QVERIFY(nuovo->isSalvato());
        QCOMPARE(nuovo->getIdPratica(), m_pratica->getId());
        QCOMPARE(testi(PraticaUtil::getAppuntamentiPratica()), QStringList{"Udienza di rinvio"});
        const auto salvati = m_pratica->getAppuntamenti();
        QCOMPARE(salvati.size(), 1);
        // The event read back through the case file is matched by id, since it need not be the
        // same object.
        QCOMPARE(salvati.first()->getId(), nuovo->getId());

        // A failed save is the caller's, and nothing is listed.
        auto senzaDescrizione = Agenda::getNuovoAppuntamento();
        QCOMPARE(messaggioDi([&] { PraticaUtil::addAppuntamentoPratica(senzaDescrizione, m_pratica.get()); }),
                 QStringLiteral("Occorre assegnare una descrizione all'evento"));
        // After the failure the event is still unsaved and the list still holds one entry, so the
        // screen never shows an event that has no row.
        QVERIFY(!senzaDescrizione->isSalvato());
        QCOMPARE(PraticaUtil::getAppuntamentiPratica()->size(), 1);
    }

    void reset()
    {
        // Every piece of state is given a value first, so that each check after reset() has
        // something to detect.
        const auto p = costruisciSchermata();
        PraticaUtil::addContattoPratica(m_rossi.get());
        auto fase = std::make_shared<Fase>();
        PraticaUtil::addFase(fase);
        PraticaUtil::setFaseSelezionata(fase);
        PraticaUtil::setIndicePosizioneViste(2);
        // Holding the old lists keeps them alive, so a new list cannot reuse their address and the
        // pointer comparison below is reliable.
        const auto contatti = PraticaUtil::getContattiPratica();
        const auto appuntamenti = PraticaUtil::getAppuntamentiPratica();
        const auto fasi = PraticaUtil::getFasi();

        PraticaUtil::reset();
        for (const auto &[nuova, vecchia] : {std::pair{PraticaUtil::getContattiPratica(), contatti},
                                             std::pair{PraticaUtil::getAppuntamentiPratica(), appuntamenti},
                                             std::pair{PraticaUtil::getFasi(), fasi}}) {
            // The new lists must exist and be empty; a null pointer would not do.
            QVERIFY(nuova && nuova->isEmpty());
            QVERIFY(nuova != vecchia);
        }
        QVERIFY(!PraticaUtil::getFaseSelezionata());
        QCOMPARE(PraticaUtil::getIndicePosizioneViste(), 0);
        // The case file's own editing lists keep what they hold.
        QCOMPARE(p->getSoggettiPraticaTemporaneo()->size(), 1);
        QCOMPARE(p->getFasiTemporaneo()->size(), 1);
    }

    void ricostruzioneDellaSchermata()
    {
        // A new party not saved yet; the screen pushes the contact list and is destroyed.
        auto p = costruisciSchermata();
        // Kept for the comparison after the rebuild: finding the same list again proves that the
        // unsaved party was not replaced by a fresh load.
        const auto lista = PraticaUtil::getContattiPratica();
        PraticaUtil::addContattoPratica(m_rossi.get());
        PraticaUtil::setIndicePosizioneViste(1);
        ContattoSelector::getInstance().setSeleziona(true);
        // Drops only this reference. The case file lives on in m_pratica and in the selector,
        // where the next building finds it.
        p.reset();

        // The list hands back the second contact; the screen is built again.
        ContattoSelector::getInstance().setOggettoSelezionato(m_bianchi);
        p = costruisciSchermata();
        QCOMPARE(p, m_pratica);
        QCOMPARE(PraticaUtil::getContattiPratica(), lista);
        QCOMPARE(PraticaUtil::getIndicePosizioneViste(), 1);
        // The steps a rebuilt screen takes: see whether a choice was under way, add the chosen
        // contact if there is one, then clear the flag. The contact has to be read before that,
        // because once the flag is cleared the selector no longer gives it.
        if (ContattoSelector::getInstance().isSeleziona()) {
            if (const auto scelto = ContattoSelector::getInstance().getContatto())
                PraticaUtil::addContattoPratica(scelto.get());
            ContattoSelector::getInstance().setSeleziona(false);
        }
        // The order shows that the choice was appended after the unsaved party and did not take
        // its place.
        QCOMPARE(idSoggetti(PraticaUtil::getContattiPratica()), (QStringList{m_rossi->getId(), m_bianchi->getId()}));
        QVERIFY(!ContattoSelector::getInstance().getContatto());

        // Saving writes both; the next building loads them afresh.
        p->salva();
        QCOMPARE(righeParti(*p), ordinati({m_bianchi->getId(), m_rossi->getId()}));
        costruisciSchermata();
        // With nothing left unsaved, building again makes a new list from the stored rows, unlike
        // the rebuild above that kept the old one.
        QVERIFY(PraticaUtil::getContattiPratica() != lista);
        QCOMPARE(PraticaUtil::getContattiPratica()->size(), 2);
    }

    void uscitaDallaSchermata()
    {
        const auto p = costruisciSchermata();
        // Marked as open on screen, so that the check below can tell whether leaving takes the
        // mark away.
        p->setApertoGUI(true);
        // Leaving the case-file screen: reset, then the selector forgets the case file.
        PraticaUtil::reset();
        PraticaSelector::getInstance().resetOggettoDaAprire();
        QVERIFY(!p->isApertoGUI());
        QVERIFY(!PraticaSelector::getInstance().getOggettoDaAprire());
        // With the selector empty the helper gives null and caricaPratica() is not reached.
        QVERIFY(!costruisciSchermata());
    }
};
ORVAN_TEST(TestPraticaUtil)

#include "tst_praticautil.moc"
