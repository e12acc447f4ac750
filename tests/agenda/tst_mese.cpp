// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/SupportoViste.h"
#include "SupportoAgenda.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/Dispositivo.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "objects/Appuntamento.h"
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/ListaAppuntamentiView.h"
#include "views/common/NomiSchermate.h"

#include <QTest>

using namespace SupportoPratiche;
using namespace SupportoAgenda;

namespace {
// The effects of one change, in the order they play.
using Effetti = QList<AgendaMeseView::Effetto>;

void udienza(const QDateTime &inizio)
{
    auto a = evento(QStringLiteral("Udienza"), inizio);
    a->setCategoria(Appuntamento::CATEGORIA_UDIENZA);
    a->salva();
}
} // namespace

// The month view on a 480 x 800 phone at 160 dpi: cells of 68 pixels, drag
// thresholds of 20 and 120 pixels. The effects are ended by hand, as the
// page does when its animations finish.
class TestAgendaMese : public BancoAgenda
{
    Q_OBJECT

    AgendaMeseView *apri(const QDateTime &data)
    {
        Agenda::inizializza();
        nav->pushView(NomiSchermate::AGENDA_MESE, data);
        return corrente<AgendaMeseView>();
    }
    // Plays the effects to their end, as the page reports them.
    static void finisciEffetti(AgendaMeseView *v)
    {
        for (int i = 0; i < 4 && v->getEffetto() != AgendaMeseView::Nessuno; ++i)
            v->fineEffetto(v->getEffetto());
    }
    static void trascina(AgendaMeseView *v, QPoint da, QPoint a)
    {
        v->mouseDownHandler(da.x(), da.y());
        v->mouseMoveHandler(a.x(), a.y());
        v->mouseUpHandler(a.x(), a.y());
    }

protected:
    void primaDelGiorno() override { suDispositivo(160, 480, 800); }

private slots:
    void griglia_data()
    {
        QTest::addColumn<QDate>("mese");
        QTest::addColumn<QDate>("primaCella");
        QTest::addColumn<int>("primoDelMese"); // the cell of the 1st
        QTest::addColumn<int>("giorni");       // days of the shown month
        QTest::addColumn<QString>("inizio");   // numbers of the first cells
        QTest::addColumn<QString>("fine");     // numbers of the last cells
        QTest::newRow("marzo 2014, ora legale il 30") << QDate(2014, 3, 1) << QDate(2014, 2, 24) << 5 << 31
                                                      << "24 25 26 27 28 1" << "31 1 2 3 4 5 6";
        QTest::newRow("ottobre 2014, ora solare il 26") << QDate(2014, 10, 1) << QDate(2014, 9, 29) << 2 << 31
                                                        << "29 30 1" << "31 1 2 3 4 5 6 7 8 9";
        QTest::newRow("settembre 2014 inizia di lunedì") << QDate(2014, 9, 1) << QDate(2014, 9, 1) << 0 << 30
                                                         << "1 2" << "30 1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("marzo 2015 inizia di domenica") << QDate(2015, 3, 1) << QDate(2015, 2, 23) << 6 << 31
                                                       << "23 24 25 26 27 28 1" << "31 1 2 3 4 5";
        QTest::newRow("febbraio 2015") << QDate(2015, 2, 1) << QDate(2015, 1, 26) << 6 << 28
                                       << "26 27 28 29 30 31 1" << "28 1 2 3 4 5 6 7 8";
        QTest::newRow("febbraio 2016 bisestile") << QDate(2016, 2, 1) << QDate(2016, 2, 1) << 0 << 29
                                                 << "1 2" << "29 1 2 3 4 5 6 7 8 9 10 11 12 13";
    }
    void griglia()
    {
        QFETCH(QDate, mese);
        QFETCH(QDate, primaCella);
        QFETCH(int, primoDelMese);
        QFETCH(int, giorni);
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        // A date in the middle of the month: the screen shows its month.
        auto *v = apri(mese.addDays(14).startOfDay());
        MeseContainer *g = v->getMese();
        QCOMPARE(v->getDataAttuale(), mese.startOfDay());
        QCOMPARE(g->getDataBase(), primaCella.startOfDay());
        const QStringList numeri = g->getNumeri();
        QCOMPARE(numeri.size(), 42);
        const QStringList primi = inizio.split(QLatin1Char(' '));
        const QStringList ultimi = fine.split(QLatin1Char(' '));
        QCOMPARE(numeri.mid(0, primi.size()), primi);
        QCOMPARE(numeri.mid(42 - ultimi.size()), ultimi);
        for (int i = 0; i < 42; ++i)
            QCOMPARE(g->getDelMese().at(i), i >= primoDelMese && i < primoDelMese + giorni);
    }

    void segniEUdienze_data()
    {
        QTest::addColumn<QDate>("mese");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QList<int>>("eventi");
        QTest::addColumn<QList<int>>("udienze");
        // March 2014 grid from 24 February; October 2014 from 29 September.
        QTest::newRow("marzo 2014, separate") << QDate(2014, 3, 1) << true << QList<int>{4, 34} << QList<int>{34, 35};
        QTest::newRow("marzo 2014, insieme") << QDate(2014, 3, 1) << false << QList<int>{4, 34, 35} << QList<int>{};
        QTest::newRow("ottobre 2014, separate") << QDate(2014, 10, 1) << true << QList<int>{27, 41} << QList<int>{28};
        QTest::newRow("settembre 2014, separate") << QDate(2014, 9, 1) << true << QList<int>{0} << QList<int>{};
    }
    void segniEUdienze()
    {
        QFETCH(QDate, mese);
        QFETCH(bool, separate);
        QFETCH(QList<int>, eventi);
        QFETCH(QList<int>, udienze);
        // A grey day before the 1st, the spring-forward day (event and
        // hearing), the day after it, and a day past the 42nd cell.
        evento(QStringLiteral("Grigio"), alle(2014, 2, 28, 9));
        evento(QStringLiteral("Cambio ora"), alle(2014, 3, 30, 3, 0));
        udienza(alle(2014, 3, 30, 23, 30));
        udienza(alle(2014, 3, 31, 0, 0));
        evento(QStringLiteral("Fuori griglia"), alle(2014, 4, 7, 0, 30));
        // The fall-back day at its last half hour, the next midnight and the 42nd cell.
        evento(QStringLiteral("Ora ripetuta"), alle(2014, 10, 26, 23, 30));
        udienza(alle(2014, 10, 27, 0, 0));
        evento(QStringLiteral("Ultima cella"), alle(2014, 11, 9, 23, 59));
        evento(QStringLiteral("Primo settembre"), alle(2014, 9, 1, 0, 0));
        Preferenze::setPreferenzaBoolean(Definizioni::VISUALIZZA_UDIENZE_SEPARATE, separate);
        auto *v = apri(mese.startOfDay());
        QCOMPARE(accesi(v->getMese()->getArrayGiorni()), eventi);
        QCOMPARE(accesi(v->getMese()->getArrayUdienze()), udienze);
    }

    void oggi_data()
    {
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<int>("cella");
        QTest::newRow("oggi nel mese") << alle(2014, 9, 17, 10) << 16;
        QTest::newRow("oggi è la prima cella") << alle(2014, 9, 1, 0, 5) << 0;
        QTest::newRow("oggi è un giorno grigio dopo") << alle(2014, 10, 12, 23, 59) << 41;
        QTest::newRow("oggi fuori dalla griglia") << alle(2014, 10, 13, 8) << -1;
    }
    void oggi()
    {
        QFETCH(QDateTime, adesso);
        QFETCH(int, cella);
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        auto *v = apri(alle(2014, 9, 1));
        QCOMPARE(v->getMese()->getCellaOggi(), cella);
    }

    void cambioMese_data()
    {
        QTest::addColumn<QDate>("da");
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<QDate>("a");
        QTest::addColumn<Effetti>("effetti");
        const Effetti avanti{AgendaMeseView::MoveLeft, AgendaMeseView::ArriveFromRight};
        const Effetti indietro{AgendaMeseView::MoveRight, AgendaMeseView::ArriveFromLeft};
        const Effetti anno{AgendaMeseView::FadeOut, AgendaMeseView::FadeIn};
        QTest::newRow("pulsante mese dopo") << QDate(2014, 3, 1) << "+" << QDate(2014, 4, 1) << avanti;
        QTest::newRow("pulsante mese prima") << QDate(2014, 3, 1) << "-" << QDate(2014, 2, 1) << indietro;
        QTest::newRow("da dicembre a gennaio") << QDate(2014, 12, 1) << "+" << QDate(2015, 1, 1) << avanti;
        QTest::newRow("da gennaio a dicembre") << QDate(2015, 1, 1) << "-" << QDate(2014, 12, 1) << indietro;
        QTest::newRow("trascinata a sinistra") << QDate(2014, 10, 1) << "sinistra" << QDate(2014, 11, 1) << avanti;
        QTest::newRow("trascinata a destra") << QDate(2014, 10, 1) << "destra" << QDate(2014, 9, 1) << indietro;
        QTest::newRow("trascinata corta: torna al centro") << QDate(2014, 10, 1) << "corta" << QDate(2014, 10, 1)
                                                          << Effetti{AgendaMeseView::MoveCenter};
        QTest::newRow("swipe in giù: anno prima") << QDate(2014, 10, 1) << "giu" << QDate(2013, 10, 1) << anno;
        QTest::newRow("swipe in su: anno dopo") << QDate(2014, 10, 1) << "su" << QDate(2015, 10, 1) << anno;
    }
    void cambioMese()
    {
        QFETCH(QDate, da);
        QFETCH(QString, gesto);
        QFETCH(QDate, a);
        QFETCH(Effetti, effetti);
        auto *v = apri(da.startOfDay());
        const QPoint centro(200, 150);
        if (gesto == QLatin1String("+"))
            v->cambiaVista(1, true);
        else if (gesto == QLatin1String("-"))
            v->cambiaVista(-1, true);
        else if (gesto == QLatin1String("sinistra"))
            trascina(v, centro, centro - QPoint(130, 0));
        else if (gesto == QLatin1String("destra"))
            trascina(v, centro, centro + QPoint(130, 10));
        else if (gesto == QLatin1String("corta"))
            trascina(v, centro, centro + QPoint(60, 0));
        else if (gesto == QLatin1String("giu"))
            trascina(v, QPoint(200, 20), QPoint(205, 300));
        else
            trascina(v, QPoint(200, 300), QPoint(195, 20));
        // The title moves at once; taps are off until the effect lets them on.
        QCOMPARE(v->getDataAttuale(), a.startOfDay());
        QVERIFY(!v->getMese()->isTapAbilitati());
        Effetti visti;
        while (v->getEffetto() != AgendaMeseView::Nessuno && visti.size() < 4) {
            visti << v->getEffetto();
            v->fineEffetto(v->getEffetto());
        }
        QCOMPARE(visti, effetti);
        QCOMPARE(v->getSpostamento(), 0);
        QCOMPARE(Agenda::getDataAgenda(), a.startOfDay());
        QCOMPARE(v->getMese()->getDataBase().date().addDays(20).month(), a.month());
        QCOMPARE(v->getNomeMese(), v->getNomeMeseAttuale() + QLatin1Char(' ') + QString::number(a.year()));
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::AGENDA_MESE);
    }

    void pulsantiFermiDuranteUnEffetto()
    {
        auto *v = apri(alle(2014, 3, 1));
        v->cambiaVista(1, true);
        v->cambiaVista(1, true);
        v->cambiaVista(1, false);
        QCOMPARE(v->getDataAttuale(), alle(2014, 4, 1));
        finisciEffetti(v);
        QVERIFY(v->getMese()->isTapAbilitati());
        v->cambiaVista(1, true);
        QCOMPARE(v->getDataAttuale(), alle(2014, 5, 1));
    }

    void tocco_data()
    {
        QTest::addColumn<QPoint>("da");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QDate>("giorno"); // null: no day opens
        // March 2014: the first cell is Monday 24 February; cells of 68 pixels.
        QTest::newRow("prima cella") << QPoint(1, 1) << QPoint(1, 1) << QDate(2014, 2, 24);
        QTest::newRow("giorno del mese") << QPoint(68 * 3 + 10, 68 * 2 + 10) << QPoint(68 * 3 + 10, 68 * 2 + 10)
                                         << QDate(2014, 3, 13);
        QTest::newRow("ultima cella, angolo") << QPoint(475, 407) << QPoint(475, 407) << QDate(2014, 4, 6);
        QTest::newRow("striscia a destra della settima colonna") << QPoint(477, 10) << QPoint(477, 10) << QDate();
        QTest::newRow("sotto la sesta riga") << QPoint(10, 408) << QPoint(10, 408) << QDate();
        QTest::newRow("spostamento sotto la soglia") << QPoint(100, 100) << QPoint(115, 112) << QDate(2014, 3, 4);
        QTest::newRow("spostamento verticale oltre la soglia") << QPoint(100, 100) << QPoint(100, 130) << QDate();
        QTest::newRow("trascinata fra le due soglie") << QPoint(100, 100) << QPoint(160, 100) << QDate();
    }
    void tocco()
    {
        QFETCH(QPoint, da);
        QFETCH(QPoint, a);
        QFETCH(QDate, giorno);
        auto *v = apri(alle(2014, 3, 1));
        QCOMPARE(v->getMese()->getSquareSize(), 68);
        QCOMPARE(v->getThresold1(), 20);
        QCOMPARE(v->getThresold2(), 120);
        trascina(v, da, a);
        if (giorno.isNull()) {
            QCOMPARE(nav->getNomeCorrente(), NomiSchermate::AGENDA_MESE);
            return;
        }
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::LISTA_APPUNTAMENTI);
        QCOMPARE(nav->getDatiCorrenti().toDateTime(), giorno.startOfDay());
    }

    void uscitaDallaGriglia_data()
    {
        QTest::addColumn<QPoint>("mossa"); // from the press at (200, 300)
        QTest::addColumn<QDate>("mese");
        QTest::addColumn<AgendaMeseView::Effetto>("effetto");
        QTest::newRow("senza spostamento: nulla") << QPoint(0, 0) << QDate(2014, 3, 1) << AgendaMeseView::Nessuno;
        QTest::newRow("in verticale: anno dopo al rilascio") << QPoint(0, -250) << QDate(2015, 3, 1) << AgendaMeseView::FadeOut;
        QTest::newRow("trascinata corta: al centro") << QPoint(60, 0) << QDate(2014, 3, 1) << AgendaMeseView::MoveCenter;
        QTest::newRow("trascinata lunga: mese dopo") << QPoint(-150, 0) << QDate(2014, 4, 1) << AgendaMeseView::MoveLeft;
    }
    void uscitaDallaGriglia()
    {
        QFETCH(QPoint, mossa);
        QFETCH(QDate, mese);
        QFETCH(AgendaMeseView::Effetto, effetto);
        auto *v = apri(alle(2014, 3, 1));
        v->mouseDownHandler(200, 300);
        v->mouseMoveHandler(200 + mossa.x(), 300 + mossa.y());
        v->mouseExitHandler();
        // The finger lifts off the grid: no day, whatever the way.
        v->mouseUpHandler(200 + mossa.x(), 300 + mossa.y());
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::AGENDA_MESE);
        QCOMPARE(v->getDataAttuale(), mese.startOfDay());
        QCOMPARE(v->getEffetto(), effetto);
    }

    void dopoLoScattoIlToccoSeguenteApre()
    {
        auto *v = apri(alle(2014, 3, 1));
        trascina(v, QPoint(100, 100), QPoint(160, 100));
        finisciEffetti(v);
        QVERIFY(!v->getMese()->isTapAbilitati());
        trascina(v, QPoint(10, 10), QPoint(10, 10));
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::LISTA_APPUNTAMENTI);
    }

    void ritornoDalGiornoMostraLoStessoMese()
    {
        auto *v = apri(alle(2014, 3, 1));
        v->cambiaVista(1, true);
        finisciEffetti(v);
        trascina(v, QPoint(10, 10), QPoint(10, 10));
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::LISTA_APPUNTAMENTI);
        nav->popView();
        v = corrente<AgendaMeseView>();
        QVERIFY(v);
        QCOMPARE(v->getDataAttuale(), alle(2014, 4, 1));
        QCOMPARE(v->getMese()->getDataBase(), alle(2014, 3, 31));
    }

    void nuovoEventoEStatistiche()
    {
        auto *v = apri(alle(2014, 10, 1));
        v->nuovoAppuntamento();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::APPUNTAMENTO);
        auto *e = corrente<AppuntamentoView>();
        QVERIFY(e);
        // Today at the coming whole hour, whatever month was shown.
        QCOMPARE(e->getAppuntamento()->getDataInizio(), alle(2014, 3, 12, 15));
        QCOMPARE(e->getAppuntamento()->getOraFine(), alle(2014, 3, 12, 16));
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/mese")));
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/nuovo_appuntamento")));
    }

    void elencoEIndietro()
    {
        auto *v = apri(alle(2014, 3, 1));
        v->lista();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::LISTA_APPUNTAMENTI);
        QVERIFY(!nav->getDatiCorrenti().isValid());
        nav->popView();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
    }
};
ORVAN_TEST(TestAgendaMese)

#include "tst_mese.moc"
