// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoAgenda.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/HelperAppuntamento.h"
#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "objects/Appuntamento.h"
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/ListaAppuntamentiView.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"

#include <QTest>

using namespace SupportoPratiche;
using namespace SupportoAgenda;

namespace {
QStringList messaggi(const ListaDBObject &lista)
{
    QStringList r;
    for (int i = 0; i < lista.size(); ++i)
        r << lista.aspetto(i).messaggio;
    return r;
}
} // namespace

// The agenda event list: the full list and the day list, the day bar, new
// events on the list's day, opening an event and the placeholder.
class TestListaAppuntamenti : public BancoAgenda
{
    Q_OBJECT

    ListaAppuntamentiView *apri(const QVariant &dati = QVariant())
    {
        nav->pushView(NomiSchermate::LISTA_APPUNTAMENTI, dati);
        return corrente<ListaAppuntamentiView>();
    }

private slots:
    void giorno_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<bool>("presente");
        QTest::newRow("alle 00:00:00.000") << alle(2014, 3, 30) << true;
        QTest::newRow("alle 23:59:59.999") << alle(2014, 3, 30, 23, 59, 59, 999) << true;
        QTest::newRow("dopo il cambio d'ora") << alle(2014, 3, 30, 3, 0) << true;
        QTest::newRow("il giorno prima, finisce oggi") << alle(2014, 3, 29, 23, 30) << false;
        QTest::newRow("il giorno dopo a mezzanotte") << alle(2014, 3, 31) << false;
    }
    void giorno()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(bool, presente);
        evento(QStringLiteral("Evento"), inizio);
        auto *v = apri(alle(2014, 3, 30));
        QVERIFY(!v->isListaCompleta());
        QCOMPARE(v->getDescrizione(), QStringLiteral("Domenica 30 Marzo 2014"));
        QCOMPARE(v->getAppuntamenti()->size(), presente ? 1 : 0);
        QCOMPARE(v->isListaVuota(), !presente);
    }

    void completaInOrdineConLaData()
    {
        auto a = evento(QStringLiteral("Seconda"), alle(2014, 3, 3, 9));
        a->setOraFine(alle(2014, 3, 3, 11));
        a->salva();
        evento(QStringLiteral("Terza"), alle(2014, 4, 1, 8));
        evento(QStringLiteral("Prima"), alle(2014, 3, 3, 9)); // same start, earlier end
        auto r = evento(QStringLiteral("Rinviata"), alle(2013, 12, 1, 8));
        r->setRinviato(true);
        r->salva();
        auto *v = apri();
        QVERIFY(v->isListaCompleta());
        QCOMPARE(messaggi(*v->getAppuntamenti()),
                 (QStringList{"(Rinviato) Rinviata", "Prima", "Seconda", "Terza"}));
        QCOMPARE(v->getAppuntamenti()->aspetto(1).etichetta,
                 QStringLiteral("3 Marzo 2014 - 09:00 - 10:00 Appuntamento "));
        QVERIFY(HelperAppuntamento::isVisualizzaData());
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/elenco")));
    }

    void ilGiornoNonMostraLaDataAncheDopoLaCompleta()
    {
        evento(QStringLiteral("Prima"), alle(2014, 3, 3, 9));
        apri();
        auto *v = apri(alle(2014, 3, 3));
        QVERIFY(!HelperAppuntamento::isVisualizzaData());
        QCOMPARE(v->getAppuntamenti()->aspetto(0).etichetta, QStringLiteral("09:00 - 10:00 Appuntamento "));
    }

    void segnaposto_data()
    {
        QTest::addColumn<QVariant>("dati");
        QTest::addColumn<bool>("soloMobile");
        QTest::newRow("giorno senza eventi") << QVariant(alle(2014, 3, 3)) << true;
        QTest::newRow("database vuoto, completa") << QVariant() << true;
        QTest::newRow("senza richiesta demo") << QVariant() << false;
    }
    void segnaposto()
    {
        QFETCH(QVariant, dati);
        QFETCH(bool, soloMobile);
        Preferenze::setPreferenzaBoolean(Definizioni::SOLO_MOBILE, soloMobile);
        auto *v = apri(dati);
        QVERIFY(v->isListaVuota());
        QCOMPARE(v->isDemoVisibile(), soloMobile);
        v->richiediDemo();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::RICHIEDI_DEMO);
    }

    void cambioGiorno_data()
    {
        QTest::addColumn<QDate>("da");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QDate>("a");
        QTest::newRow("dopo il 31 dicembre") << QDate(2014, 12, 31) << 1 << QDate(2015, 1, 1);
        QTest::newRow("prima del 1 marzo") << QDate(2015, 3, 1) << -1 << QDate(2015, 2, 28);
        QTest::newRow("prima del 1 marzo, bisestile") << QDate(2016, 3, 1) << -1 << QDate(2016, 2, 29);
        QTest::newRow("oltre il cambio d'ora") << QDate(2014, 10, 26) << 1 << QDate(2014, 10, 27);
    }
    void cambioGiorno()
    {
        QFETCH(QDate, da);
        QFETCH(int, passo);
        QFETCH(QDate, a);
        auto *v = apri(da.startOfDay());
        v->cambiaVista(passo);
        auto *w = corrente<ListaAppuntamentiView>();
        QVERIFY(w && w != v);
        QCOMPARE(w->getDataAttuale(), a.startOfDay());
        // The day list replaced itself: Back leads where it came from.
        nav->popView();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
    }

    void swipe_data()
    {
        QTest::addColumn<QVariant>("dati");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDate>("a"); // null: nothing changes
        QTest::newRow("a destra: giorno prima") << QVariant(alle(2014, 3, 3)) << 1 << QDate(2014, 3, 2);
        QTest::newRow("a sinistra: giorno dopo") << QVariant(alle(2014, 3, 3)) << -1 << QDate(2014, 3, 4);
        QTest::newRow("completa: nulla") << QVariant() << 1 << QDate();
    }
    void swipe()
    {
        QFETCH(QVariant, dati);
        QFETCH(int, offset);
        QFETCH(QDate, a);
        auto *v = apri(dati);
        v->swipeHandler(offset);
        auto *w = corrente<ListaAppuntamentiView>();
        if (a.isNull()) {
            QCOMPARE(w, v);
            return;
        }
        QCOMPARE(w->getDataAttuale(), a.startOfDay());
    }

    void nuovoEvento_data()
    {
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<QVariant>("dati");
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("fine");
        const QDateTime alle1420 = alle(2014, 3, 12, 14, 20);
        QTest::newRow("giorno futuro") << alle1420 << QVariant(alle(2014, 5, 20)) << alle(2014, 5, 20, 15)
                                       << alle(2014, 5, 20, 16);
        QTest::newRow("completa: oggi") << alle1420 << QVariant() << alle(2014, 3, 12, 15) << alle(2014, 3, 12, 16);
        QTest::newRow("giorno dopo il cambio d'ora") << alle1420 << QVariant(alle(2014, 3, 30)) << alle(2014, 3, 30, 15)
                                                     << alle(2014, 3, 30, 16);
        // Made at 01:20 of another day, the 02:00 start falls in the hour the
        // clocks skip: it takes 03:00, and the end keeps its own clock time.
        QTest::newRow("ora saltata del giorno dell'ora legale: le 03")
            << alle(2014, 3, 12, 1, 20) << QVariant(alle(2014, 3, 30)) << alle(2014, 3, 30, 3) << alle(2014, 3, 30, 3);
        QTest::newRow("ora saltata, la fine dopo il salto")
            << alle(2014, 3, 12, 0, 20) << QVariant(alle(2014, 3, 30)) << alle(2014, 3, 30, 1) << alle(2014, 3, 30, 3);
        // 02:00 comes twice on the autumn day: the first one, still summer time.
        QTest::newRow("ora ripetuta del giorno dell'ora solare: la prima")
            << alle(2014, 3, 12, 1, 20) << QVariant(alle(2014, 10, 26)) << utc(2014, 10, 26, 0)
            << utc(2014, 10, 26, 2);
    }
    void nuovoEvento()
    {
        QFETCH(QDateTime, adesso);
        QFETCH(QVariant, dati);
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, fine);
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        auto *v = apri(dati);
        v->nuovoAppuntamento();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::APPUNTAMENTO);
        const auto e = std::dynamic_pointer_cast<Appuntamento>(AppuntamentoSelector::getInstance().getOggettoDaAprire());
        QVERIFY(e);
        QCOMPARE(e->getDataInizio(), inizio);
        QCOMPARE(e->getOraFine(), fine);
        QCOMPARE(e->getDataPreavviso(), inizio);
        QVERIFY(!e->isSalvato());
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/nuovo_appuntamento")));
        // The event screen shows that start and saves it.
        auto *schermata = corrente<AppuntamentoView>();
        QVERIFY(schermata);
        QCOMPARE(schermata->getDataInizio(), HelperDate::getDMY(inizio));
        QCOMPARE(schermata->getOraInizio(), HelperDate::getHM(inizio));
        schermata->setProperty("descrizione", QStringLiteral("Riunione"));
        schermata->salva();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::LISTA_APPUNTAMENTI);
        QCOMPARE(ricarica(e->getId())->getDataInizio(), inizio);
    }

    void salvatoOEliminatoSiVedeAlRitorno()
    {
        auto *v = apri(alle(2014, 3, 12));
        v->nuovoAppuntamento();
        auto *e = corrente<AppuntamentoView>();
        e->setProperty("descrizione", QStringLiteral("Riunione"));
        e->salva();
        v = corrente<ListaAppuntamentiView>();
        QVERIFY(v);
        QCOMPARE(messaggi(*v->getAppuntamenti()), QStringList{"Riunione"});
        v->changingHandler(0);
        e = corrente<AppuntamentoView>();
        QVERIFY(e);
        QCOMPARE(e->getAppuntamento()->getDescrizione(), QStringLiteral("Riunione"));
        e->elimina();
        CodaPopUpSiNo::getInstance().rispondi(true);
        v = corrente<ListaAppuntamentiView>();
        QVERIFY(v);
        QVERIFY(v->getAppuntamenti()->isEmpty());
    }

    void mese()
    {
        auto *v = apri();
        v->cambiaVistaMese();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::AGENDA_MESE);
        QCOMPARE(nav->getDatiCorrenti().toDateTime(), alle(2014, 3, 12, 14, 20));
        QCOMPARE(corrente<AgendaMeseView>()->getDataAttuale(), alle(2014, 3, 1));
    }
};
ORVAN_TEST(TestListaAppuntamenti)

#include "tst_lista.moc"
