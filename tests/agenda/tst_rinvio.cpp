// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoAgenda.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "views/agenda/RinviaAppuntamentoView.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"

#include <QTest>

using namespace SupportoPratiche;
using namespace SupportoAgenda;

namespace {
// The events stored apart from the given one.
QList<std::shared_ptr<Appuntamento>> altri(const QString &id)
{
    QList<std::shared_ptr<Appuntamento>> r;
    for (const auto &o : ResolverGenerico::getInstance().getListaCompletaSync(Definizioni::APPUNTAMENTO))
        if (o->getId() != id)
            r << std::dynamic_pointer_cast<Appuntamento>(o);
    return r;
}
} // namespace

// The postponement: the copy's times from the clock difference, its notice,
// the links it keeps, the old event marked, both saves together or none.
class TestRinvio : public BancoAgenda
{
    Q_OBJECT

    RinviaAppuntamentoView *apri(const std::shared_ptr<Appuntamento> &evento)
    {
        nav->pushView(NomiSchermate::RINVIA_APPUNTAMENTO, QVariant::fromValue(evento));
        return qobject_cast<RinviaAppuntamentoView *>(nav->getSchermataCorrente());
    }

private slots:
    void orari_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("fine");
        QTest::addColumn<QDateTime>("data"); // the date picked, null: untouched
        QTest::addColumn<QDateTime>("ora");  // the time picked, null: untouched
        QTest::addColumn<QDateTime>("nuovoInizio");
        QTest::addColumn<QDateTime>("nuovaFine");
        QTest::newRow("10:00-12:45 alle 15 di un altro giorno")
            << alle(2014, 3, 3, 10) << alle(2014, 3, 3, 12, 45) << alle(2014, 4, 8) << alle(2014, 4, 8, 15)
            << alle(2014, 4, 8, 15) << alle(2014, 4, 8, 17, 45);
        QTest::newRow("09:45-10:15 alle 14: mezz'ora")
            << alle(2014, 3, 3, 9, 45) << alle(2014, 3, 3, 10, 15) << QDateTime() << alle(2014, 3, 3, 14)
            << alle(2014, 3, 3, 14) << alle(2014, 3, 3, 14, 30);
        QTest::newRow("23:00-00:30 alle 20: fine alzata a 20:15")
            << alle(2014, 3, 3, 23) << alle(2014, 3, 4, 0, 30) << QDateTime() << alle(2014, 3, 3, 20)
            << alle(2014, 3, 3, 20) << alle(2014, 3, 3, 20, 15);
        QTest::newRow("più giorni: solo la differenza d'orologio")
            << alle(2014, 3, 3, 9) << alle(2014, 3, 5, 18) << alle(2014, 3, 10) << QDateTime()
            << alle(2014, 3, 10, 9) << alle(2014, 3, 10, 18);
        QTest::newRow("senza toccare nulla: stessa ora")
            << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 10) << QDateTime() << QDateTime()
            << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 10);
        QTest::newRow("data precedente accettata")
            << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 10) << alle(2013, 12, 2) << QDateTime()
            << alle(2013, 12, 2, 9) << alle(2013, 12, 2, 10);
        QTest::newRow("sul giorno dell'ora legale: ore d'orologio")
            << alle(2014, 3, 3, 1) << alle(2014, 3, 3, 4) << alle(2014, 3, 30) << QDateTime()
            << alle(2014, 3, 30, 1) << alle(2014, 3, 30, 4);
        QTest::newRow("sul giorno dell'ora solare: ore d'orologio")
            << alle(2014, 10, 20, 1) << alle(2014, 10, 20, 4) << alle(2014, 10, 26) << QDateTime()
            << alle(2014, 10, 26, 1) << alle(2014, 10, 26, 4);
    }
    void orari()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, fine);
        QFETCH(QDateTime, data);
        QFETCH(QDateTime, ora);
        QFETCH(QDateTime, nuovoInizio);
        QFETCH(QDateTime, nuovaFine);
        const auto a = salvato(inizio, fine);
        auto *v = apri(a);
        if (data.isValid())
            v->impostaData(data);
        if (ora.isValid())
            v->impostaOra(ora);
        v->rinvia();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        const auto vecchio = ricarica(a->getId());
        QVERIFY(vecchio->isRinviato());
        QCOMPARE(vecchio->getDataInizio(), inizio);
        const auto copie = altri(a->getId());
        QCOMPARE(copie.size(), 1);
        QCOMPARE(copie.at(0)->getDataInizio(), nuovoInizio);
        QCOMPARE(copie.at(0)->getOraFine(), nuovaFine);
    }

    void copia()
    {
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Milano"));
        c->salva();
        const auto p = pratica(4, 2014, QString(), QStringLiteral("Causa"));
        auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        a->setCategoria(Appuntamento::CATEGORIA_UDIENZA);
        a->setLuogo(c.get());
        a->setPratica(p.get());
        a->setCompletato(true);
        a->setDataCompletamento(alle(2014, 3, 3, 11));
        a->setDataPreavviso(QDateTime::fromMSecsSinceEpoch(0));
        a->salva();
        auto *v = apri(a);
        QCOMPARE(v->property("descrizione").toString(), QStringLiteral("Udienza Rossi"));
        v->setProperty("descrizione", QStringLiteral("   "));
        v->rinvia();
        const auto vecchio = ricarica(a->getId());
        // The old event keeps its own description.
        QCOMPARE(vecchio->getDescrizione(), QStringLiteral("Udienza Rossi"));
        const auto nuovo = altri(a->getId()).value(0);
        QVERIFY(nuovo);
        QCOMPARE(nuovo->getDescrizione(), QStringLiteral("   "));
        QCOMPARE(nuovo->getCategoria(), Appuntamento::CATEGORIA_UDIENZA);
        QCOMPARE(nuovo->getIdLuogo(), c->getId());
        QCOMPARE(nuovo->getIdPratica(), p->getId());
        QVERIFY(!nuovo->isCompletato());
        QVERIFY(!nuovo->isRinviato());
        QCOMPARE(nuovo->getDataCompletamento().toMSecsSinceEpoch(), 0);
        QCOMPARE(nuovo->getDataPreavviso().toMSecsSinceEpoch(), 0);
        QCOMPARE(nuovo->getAutorita(), QStringLiteral("0"));
    }

    void preavviso_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("avviso"); // the old event's notice, null: none
        QTest::addColumn<QDateTime>("nuovoInizio");
        QTest::addColumn<QDateTime>("nuovoAvviso"); // null: none
        QTest::newRow("due giorni prima") << alle(2014, 3, 3, 9) << alle(2014, 3, 1, 9) << alle(2014, 4, 8, 15)
                                          << alle(2014, 4, 6, 15);
        QTest::newRow("un quarto d'ora prima") << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 8, 45)
                                               << alle(2014, 4, 8, 15) << alle(2014, 4, 8, 14, 45);
        QTest::newRow("all'inizio") << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 9) << alle(2014, 4, 8, 15)
                                    << alle(2014, 4, 8, 15);
        QTest::newRow("nessuno") << alle(2014, 3, 3, 9) << QDateTime() << alle(2014, 4, 8, 15) << QDateTime();
        // Two days before at the same time, not 48 hours: the notice is on
        // the winter side of the change, the new start on the summer side.
        QTest::newRow("due giorni prima, oltre l'ora legale")
            << alle(2014, 3, 20, 9) << alle(2014, 3, 18, 9) << alle(2014, 3, 31, 9) << alle(2014, 3, 29, 9);
        QTest::newRow("due giorni prima, oltre l'ora solare")
            << alle(2014, 10, 20, 9) << alle(2014, 10, 18, 9) << alle(2014, 10, 27, 9) << alle(2014, 10, 25, 9);
        // 02:55 does not exist that night: still a quarter of an hour before.
        QTest::newRow("un quarto d'ora prima, nell'ora saltata")
            << alle(2014, 3, 3, 10) << alle(2014, 3, 3, 9, 45) << alle(2014, 3, 30, 3, 10) << alle(2014, 3, 30, 1, 55);
    }
    void preavviso()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, avviso);
        QFETCH(QDateTime, nuovoInizio);
        QFETCH(QDateTime, nuovoAvviso);
        const auto a = conPreavviso(inizio, avviso);
        auto *v = apri(a);
        v->impostaData(nuovoInizio);
        v->impostaOra(nuovoInizio);
        v->rinvia();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        const auto copia = altri(a->getId()).value(0);
        QVERIFY(copia);
        QCOMPARE(copia->getDataInizio(), nuovoInizio);
        // The date 0 stands for no notice.
        const auto ms = [](const QDateTime &d) { return d.isValid() ? d.toMSecsSinceEpoch() : 0; };
        QCOMPARE(ms(copia->getDataPreavviso()), ms(nuovoAvviso));
        // The old event keeps its own.
        QCOMPARE(ms(ricarica(a->getId())->getDataPreavviso()), ms(avviso));
    }

    void luogoNonPresenteCopiato()
    {
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Altrove"));
        c->salva();
        auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        a->setLuogo(c.get());
        a->salva();
        const QString id = c->getId();
        cancellaComune(c->getId());
        apri(a)->rinvia();
        QCOMPARE(altri(a->getId()).value(0)->getIdLuogo(), id);
    }

    void descrizioneVuota()
    {
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        v->setProperty("descrizione", QString());
        v->rinvia();
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Devi inserire la descrizione!"));
        PopUpOk::getInstance().chiudi();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::RINVIA_APPUNTAMENTO);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 1);
        QVERIFY(!ricarica(a->getId())->isRinviato());
    }

    void giaRinviato()
    {
        auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        a->setRinviato(true);
        a->salva();
        const QString ts = valore(QStringLiteral("SELECT ts FROM appuntamenti WHERE id = ?"), {a->getId()});
        Orologio::fissa(alle(2014, 3, 13, 9).toMSecsSinceEpoch());
        apri(a)->rinvia();
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 2);
        // Not written again.
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM appuntamenti WHERE id = ?"), {a->getId()}), ts);
    }

    void indietroNonSalva()
    {
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        v->impostaOra(alle(2014, 3, 3, 15));
        v->indietro();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 1);
        QVERIFY(!ricarica(a->getId())->isRinviato());
    }

    void copiaFallitaNessunoDeiDue()
    {
        // The copy's insert fails (a trigger stands for a full disk): the
        // old event is not left marked without its copy.
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON appuntamenti "
                           "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"),
            {});
        auto *v = apri(a);
        v->rinvia();
        QVERIFY(PopUpOk::getInstance().isAperto());
        PopUpOk::getInstance().chiudi();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::RINVIA_APPUNTAMENTO);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 1);
        QCOMPARE(valore(QStringLiteral("SELECT rinviato FROM appuntamenti")), QStringLiteral("0"));
        QVERIFY(!a->isRinviato());
        QVERIFY(!ResolverGenerico::getInstance().isTransazioneAperta());
    }
};
ORVAN_TEST(TestRinvio)

#include "tst_rinvio.moc"
