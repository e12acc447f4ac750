// SPDX-License-Identifier: LicenseRef-Proprietary
#include "BancoSchermate.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/Dispositivo.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/Soggetto.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/contatti/ContattiView.h"
#include "views/contatti/Contatto.h"

#include <QTest>

using namespace SupportoPratiche;

// The contact list driven headless on the navigator: order, filter, the
// placeholder, opening, new contacts and the pick mode of the case file.
class TestContattiView : public BancoSchermate
{
    Q_OBJECT

    ContattiView *apri()
    {
        nav->pushView(NomiSchermate::CONTATTI);
        return corrente<ContattiView>();
    }
    void cinque()
    {
        soggetto(QStringLiteral("rossi"), QStringLiteral("Mario"));
        soggetto(QStringLiteral("Bianchi"), QStringLiteral("anna"));
        soggetto(QString(), QStringLiteral("Zeno"));
        soggetto(QStringLiteral("D'Amico"), QStringLiteral("Luca"));
        soggetto(QStringLiteral("Verdi"), QStringLiteral("Giuseppe"));
    }

private slots:
    void filtro_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("righe");
        const QStringList tutti{"Zeno", "Bianchi anna", "D'Amico Luca", "rossi Mario", "Verdi Giuseppe"};
        QTest::newRow("vuoto: per cognome e nome, maiuscole ignorate") << "" << tutti;
        QTest::newRow("parte del cognome in altre maiuscole") << "ROSS" << QStringList{"rossi Mario"};
        QTest::newRow("parte del nome") << "ann" << QStringList{"Bianchi anna"};
        QTest::newRow("cognome, spazio, inizio del nome") << "rossi ma" << QStringList{"rossi Mario"};
        QTest::newRow("nome prima del cognome: nulla") << "Mario rossi" << QStringList{};
        QTest::newRow("apostrofo") << "D'Am" << QStringList{"D'Amico Luca"};
        QTest::newRow("testo con SQL") << "'; DROP TABLE soggetti; --" << QStringList{};
        QTest::newRow("% come jolly") << "%" << tutti;
        QTest::newRow("_ come jolly") << "r_ss" << QStringList{"rossi Mario"};
    }
    void filtro()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, righe);
        cinque();
        auto *v = apri();
        QCOMPARE(v->getTitolo(), QStringLiteral("Contatti"));
        QCOMPARE(etichette(*v->getContatti()).size(), 5);
        v->testoModificato(testo);
        QCOMPARE(etichette(*v->getContatti()), righe);
        // A filter that finds nothing is an empty list, never the placeholder.
        QVERIFY(!v->isListaVuota());
        QCOMPARE(conta(Definizioni::TABELLASOGGETTI), 5);
    }

    void filtroSuIos()
    {
        suDispositivo(160, 480, 800, QStringLiteral("iOS 17"));
        cinque();
        auto *v = apri();
        v->testoModificato(QStringLiteral("rossi"));
        QCOMPARE(v->getContatti()->size(), 5);
        v->cerca(QStringLiteral("rossi"));
        QCOMPARE(v->getContatti()->size(), 1);
    }

    // An empty table decides the placeholder; what it shows is read from the page in the window.
    void segnaposto() { QVERIFY(apri()->isListaVuota()); }

    void apreIlContattoEIlRitornoToglieIlFiltro()
    {
        cinque();
        auto *v = apri();
        v->cerca(QStringLiteral("rossi"));
        v->apri(0);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::CONTATTO);
        auto *c = corrente<Contatto>();
        QVERIFY(c);
        QCOMPARE(c->getSoggetto()->getCognome(), QStringLiteral("rossi"));
        c->modifica();
        c->setProperty("cognome", QStringLiteral("Rossetti"));
        c->salva();
        v = corrente<ContattiView>();
        QVERIFY(v);
        QVERIFY(v->getTesto().isEmpty());
        QCOMPARE(v->getContatti()->size(), 5);
        QVERIFY(etichette(*v->getContatti()).contains(QStringLiteral("Rossetti Mario")));
    }

    void rigaSparita_data()
    {
        QTest::addColumn<bool>("seleziona");
        QTest::newRow("elenco") << false;
        QTest::newRow("scelta per la pratica") << true;
    }
    void rigaSparita()
    {
        QFETCH(bool, seleziona);
        cinque();
        ContattoSelector::getInstance().setSeleziona(seleziona);
        auto *v = apri();
        const QString id = v->getContatti()->at(0)->getId();
        // Deleted by a sync while the list was shown.
        ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("DELETE FROM soggetti WHERE id=?"), {id});
        v->apri(0);
        QCOMPARE(corrente<ContattiView>(), v);
        QCOMPARE(v->getContatti()->size(), 4);
        QVERIFY(!ContattoSelector::getInstance().getOggettoSelezionato());
        QVERIFY(!ContattoSelector::getInstance().getOggettoDaAprire());
    }

    void nuovo_data()
    {
        QTest::addColumn<bool>("seleziona");
        QTest::addColumn<QStringList>("pila");
        QTest::newRow("dal menu: push") << false << QStringList{"OrvanHomeView", "ContattiView", "Contatto"};
        QTest::newRow("scelta: sostituisce la lista") << true << QStringList{"OrvanHomeView", "Contatto"};
    }
    void nuovo()
    {
        QFETCH(bool, seleziona);
        QFETCH(QStringList, pila);
        ContattoSelector::getInstance().setSeleziona(seleziona);
        apri()->nuovo();
        QCOMPARE(nav->getNomi(), pila);
        auto *c = corrente<Contatto>();
        QVERIFY(c);
        QVERIFY(!c->getSoggetto()->isSalvato());
        // Left unsaved: the page was recorded all the same.
        c->esci();
        CodaPopUpSiNo::getInstance().rispondi(false);
        QCOMPARE(nav->getNomi(), pila.mid(0, pila.size() - 1));
        QCOMPARE(statistiche->pagine(), QStringList{"contatti/nuovo_contatto"});
        QVERIFY(!ContattoSelector::getInstance().isSeleziona());
    }

    void sceltaPerLaPratica()
    {
        cinque();
        auto &selettore = ContattoSelector::getInstance();
        selettore.setSeleziona(true);
        auto *v = apri();
        v->apri(2);
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        QCOMPARE(nav->getTransizioneCorrente(), int(Transizione::Dissolvenza));
        QVERIFY(selettore.getContatto());
        QCOMPARE(selettore.getContatto()->getCognome(), QStringLiteral("D'Amico"));
        // A full record, read afresh, not the list's light row.
        QCOMPARE(selettore.getContatto()->getRuoloSoggetto(), QStringLiteral("Cliente"));
    }

    void nuovoSalvatoInSceltaTornaAllaPratica()
    {
        auto &selettore = ContattoSelector::getInstance();
        selettore.setSeleziona(true);
        apri()->nuovo();
        auto *c = corrente<Contatto>();
        c->setProperty("cognome", QStringLiteral("Neri"));
        c->salva();
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        QCOMPARE(nav->getTransizioneCorrente(), int(Transizione::Dissolvenza));
        QVERIFY(selettore.getContatto());
        QCOMPARE(selettore.getContatto()->getCognome(), QStringLiteral("Neri"));
    }

    void indietro_data()
    {
        QTest::addColumn<bool>("seleziona");
        QTest::addColumn<int>("transizione");
        QTest::newRow("dal menu") << false << int(Transizione::SlidePop);
        QTest::newRow("scelta: dissolvenza, nulla scelto") << true << int(Transizione::Dissolvenza);
    }
    void indietro()
    {
        QFETCH(bool, seleziona);
        QFETCH(int, transizione);
        cinque();
        ContattoSelector::getInstance().setSeleziona(seleziona);
        apri();
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        QCOMPARE(nav->getTransizioneCorrente(), transizione);
        QVERIFY(!ContattoSelector::getInstance().isSeleziona());
        QVERIFY(!ContattoSelector::getInstance().getContatto());
    }
};
ORVAN_TEST(TestContattiView)

#include "tst_contattiview.moc"
