// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "OperazioniPianificateOrvan.h"
#include "database/ErroriDatabase.h"
#include "database/Resolver.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/Nota.h"
#include "views/common/CalloutModal.h"
#include "views/common/ModificaView.h"
#include "views/common/NotaSelector.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

#include <QCoreApplication>
#include <QTest>

namespace {
// A note editor as the notes screen builds it on the base.
class EditorNota : public ModificaView
{
public:
    QString titolo;
    QString testo;

protected:
    void apri() override
    {
        apriRecord(nota, NotaSelector::getInstance(), QStringLiteral("Sei sicuro di voler eliminare la nota?"));
        setTitolo(QStringLiteral("Modifica Nota"));
        setEliminaVisibile(nota->isSalvato());
    }
    void abilitaCampi() override { nota->setApertoGUI(true); }
    void riempiCampi() override
    {
        titolo = nota->getTitolo();
        testo = nota->getTesto();
    }
    void salvaCampi() override
    {
        nota->setTitolo(titolo);
        nota->setTesto(testo);
    }

private:
    std::shared_ptr<Nota> nota;
};

// An editor whose record cannot be opened.
class EditorGuasto : public ModificaView
{
protected:
    void apri() override { throw EccezioneUtente(QStringLiteral("La nota non si apre")); }
};

class ListaSottoEditor : public Schermata
{
};

QStringList note()
{
    return ResolverGenerico::getInstance().getValoriCampoQuery(QStringLiteral("SELECT titolo FROM annotazioni ORDER BY titolo"));
}

void rispondi(bool si)
{
    QVERIFY(CodaPopUpSiNo::getInstance().isAperto());
    CodaPopUpSiNo::getInstance().rispondi(si);
}
} // namespace

class TestModificaView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    EditorNota *editor() { return dynamic_cast<EditorNota *>(nav->getSchermataCorrente()); }

    std::shared_ptr<Nota> notaSalvata(const QString &titolo)
    {
        auto n = std::make_shared<Nota>();
        n->setTitolo(titolo);
        n->salva();
        return n;
    }

    void apri(std::shared_ptr<Nota> nota)
    {
        NotaSelector::getInstance().setOggettoDaAprire(nota);
        nav->pushView(QStringLiteral("NotaView"));
        QVERIFY(editor());
    }

private slots:
    void init()
    {
        ambiente.azzera();
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        Resolver::setFabbricaSeedComuni({});
        Resolver::inizializza(QString());
        nav = std::make_unique<Navigatore>();
        nav->registra(QStringLiteral("Lista"), [] { return std::make_unique<ListaSottoEditor>(); });
        nav->registra(QStringLiteral("NotaView"), [] { return std::make_unique<EditorNota>(); });
        nav->pushView(QStringLiteral("Lista"));
    }
    void cleanup()
    {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResolverGenerico::getInstance().chiudiDatabase();
    }

    void salvaSenzaModificaEsceSenzaScrivere()
    {
        auto nota = notaSalvata(QStringLiteral("Udienza Rossi"));
        apri(nota);
        QVERIFY(editor()->isEliminaVisibile());
        QCOMPARE(editor()->getTitolo(), QStringLiteral("Modifica Nota"));
        editor()->titolo = QStringLiteral("cambiato senza modifica");
        editor()->salva();
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("Lista"));
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        QCOMPARE(note(), QStringList{QStringLiteral("Udienza Rossi")});
        QVERIFY(!NotaSelector::getInstance().getOggettoDaAprire());
    }

    void esciDopoModifica_data()
    {
        QTest::addColumn<int>("risposta"); // 1 yes, 0 no, -1 closed without an answer
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("sì: salva") << 1 << QStringList{QStringLiteral("Udienza Bianchi")};
        QTest::newRow("no: esce senza salvare") << 0 << QStringList{QStringLiteral("Udienza Rossi")};
        QTest::newRow("chiuso senza risposta: esce senza salvare") << -1 << QStringList{QStringLiteral("Udienza Rossi")};
    }
    void esciDopoModifica()
    {
        QFETCH(int, risposta);
        QFETCH(QStringList, attese);
        auto nota = notaSalvata(QStringLiteral("Udienza Rossi"));
        apri(nota);
        editor()->modifica();
        QVERIFY(nota->isApertoGUI());
        editor()->titolo = QStringLiteral("Udienza Bianchi");
        editor()->esci();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi salvare le modifiche?"));
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        if (risposta == -1)
            CodaPopUpSiNo::getInstance().annulla();
        else
            rispondi(risposta == 1);
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("Lista"));
        QCOMPARE(note(), attese);
        QVERIFY(!nota->isApertoGUI());
        QVERIFY(!NotaSelector::getInstance().getOggettoDaAprire());
    }

    void nuovaNotaInSelezioneDiventaLaScelta()
    {
        NotaSelector::getInstance().setSeleziona(true);
        nav->pushView(QStringLiteral("NotaView"));
        QVERIFY(!editor()->isEliminaVisibile());
        editor()->titolo = QStringLiteral("Nuova nota");
        editor()->salva();
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("Lista"));
        auto scelta = NotaSelector::getInstance().getNota();
        QVERIFY(scelta);
        QVERIFY(scelta->isSalvato());
        QCOMPARE(scelta->getTitolo(), QStringLiteral("Nuova nota"));
        QVERIFY(NotaSelector::getInstance().isSeleziona()); // the requester switches it off
    }

    void uscitaSenzaSalvareInSelezione()
    {
        NotaSelector::getInstance().setSeleziona(true);
        nav->pushView(QStringLiteral("NotaView"));
        editor()->esci();
        rispondi(false);
        QVERIFY(!NotaSelector::getInstance().isSeleziona());
        QVERIFY(!NotaSelector::getInstance().getNota());
        QVERIFY(note().isEmpty());
    }

    void eliminaChiedeEliminaEEsce()
    {
        auto nota = notaSalvata(QStringLiteral("Da eliminare"));
        apri(nota);
        editor()->elimina();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare la nota?"));
        rispondi(false);
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        QCOMPARE(note(), QStringList{QStringLiteral("Da eliminare")});
        editor()->elimina();
        rispondi(true);
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("Lista"));
        QVERIFY(note().isEmpty());
        QVERIFY(!NotaSelector::getInstance().getOggettoDaAprire());
    }

    void eliminazioneFallitaRestaSulRecord()
    {
        auto nota = notaSalvata(QStringLiteral("Protetta"));
        apri(nota);
        ResolverGenerico::getInstance().chiudiDatabase();
        editor()->elimina();
        rispondi(true);
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        QVERIFY(PopUpOk::getInstance().isAperto());
        // The resolver's own words are not the user's to read.
        QCOMPARE(PopUpOk::getInstance().getTesto(), ErroriDatabase::DATABASE_CHIUSO);
    }

    void salvataggioFallitoRestaERichiede()
    {
        auto nota = notaSalvata(QStringLiteral("Prima"));
        apri(nota);
        editor()->modifica();
        ResolverGenerico::getInstance().chiudiDatabase();
        editor()->salva();
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QVERIFY(nota->isApertoGUI());
        QVERIFY(!editor()->isSalvato());
        editor()->esci();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi salvare le modifiche?"));
    }

    // The base runs each editor's start: what fails there reaches the user.
    void avvioFallitoMostraIlMessaggio()
    {
        nav->registra(QStringLiteral("Guasto"), [] { return std::make_unique<EditorGuasto>(); });
        nav->pushView(QStringLiteral("Guasto"));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("La nota non si apre"));
    }

    void pannelloApertoBloccaUscitaEIndietro_data()
    {
        QTest::addColumn<int>("chiusura"); // 0 close, 1 Back, 2 destroyed
        QTest::newRow("chiuso dal pannello") << 0;
        QTest::newRow("chiuso con Indietro") << 1;
        QTest::newRow("pannello distrutto") << 2;
    }
    void pannelloApertoBloccaUscitaEIndietro()
    {
        QFETCH(int, chiusura);
        apri(notaSalvata(QStringLiteral("Con pannello")));
        auto pannello = std::make_unique<CalloutModal>();
        pannello->open(editor());
        editor()->esci();
        QVERIFY(nav->tastoIndietro()); // kept by the editor, which ignores it
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        if (chiusura == 0)
            pannello->close();
        else if (chiusura == 1)
            pannello->tastoIndietro();
        else
            pannello.reset();
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("NotaView"));
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("Lista"));
    }
};

ORVAN_TEST(TestModificaView)
#include "tst_modificaview.moc"
