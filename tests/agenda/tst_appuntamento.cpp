// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoAgenda.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "control/PraticaUtil.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/RinviaAppuntamentoView.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/CalloutData.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/EventiPraticaView.h"
#include "views/pratiche/PraticaView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace SupportoPratiche;
using namespace SupportoAgenda;

// The event screen on the navigator: a new event's defaults, the time
// fields and the save rule, completion, type, save, delete, exit, the
// pickers of case file and place, the case file's own events, postponement.
class TestAppuntamentoView : public BancoAgenda
{
    Q_OBJECT

    AppuntamentoView *apri(const std::shared_ptr<Appuntamento> &evento = nullptr)
    {
        AppuntamentoSelector::getInstance().setOggettoDaAprire(evento);
        nav->pushView(NomiSchermate::APPUNTAMENTO);
        return corrente<AppuntamentoView>();
    }

private slots:
    void nuovoEvento_data()
    {
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<QDateTime>("inizio");
        QTest::newRow("14:20: le 15") << alle(2014, 3, 12, 14, 20) << alle(2014, 3, 12, 15);
        QTest::newRow("ora intera: la stessa") << alle(2014, 3, 12, 14, 0) << alle(2014, 3, 12, 14);
        QTest::newRow("23:10: mezzanotte del giorno dopo") << alle(2014, 3, 12, 23, 10) << alle(2014, 3, 13, 0);
        QTest::newRow("01:30 del cambio d'ora: le 03") << alle(2014, 3, 30, 1, 30) << alle(2014, 3, 30, 3);
    }
    void nuovoEvento()
    {
        QFETCH(QDateTime, adesso);
        QFETCH(QDateTime, inizio);
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        auto *v = apri();
        const auto e = v->getAppuntamento();
        QCOMPARE(e->getDataInizio(), inizio);
        QCOMPARE(e->getOraFine(), inizio.addSecs(3600));
        QCOMPARE(e->getDataPreavviso(), inizio);
        QCOMPARE(v->getTipo(), QStringLiteral("Appuntamento"));
        QVERIFY(!v->isCompletato());
        QVERIFY(v->isInModifica());
        QVERIFY(!v->isEliminaVisibile());
        QVERIFY(!v->isRinviaVisibile());
        QVERIFY(v->isPraticaAbilitata());
        QCOMPARE(v->getTitolo(), QString());
        QCOMPARE(v->getOraInizio(), inizio.toString(QStringLiteral("HH:mm")));
    }

    void vistaDiUnSalvato()
    {
        auto *v = apri(salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10, 30)));
        QVERIFY(!v->isInModifica());
        QVERIFY(v->isEliminaVisibile());
        QVERIFY(v->isRinviaVisibile());
        QCOMPARE(v->getDataInizio(), QStringLiteral("3 Marzo 2014"));
        QCOMPARE(v->getOraFine(), QStringLiteral("10:30"));
        // View mode: the type and the box take nothing.
        v->scegliTipo(Appuntamento::CATEGORIA_UDIENZA);
        v->toccaCompletato(true);
        QCOMPARE(v->getTipo(), QStringLiteral("Appuntamento"));
        QVERIFY(!v->isCompletato());
        v->modifica();
        QVERIFY(v->isInModifica());
        QVERIFY(!v->isRinviaVisibile());
    }

    void orari_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("fine");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QDateTime>("valore"); // what the picker hands back
        QTest::addColumn<QDateTime>("nuovoInizio");
        QTest::addColumn<QDateTime>("nuovaFine");
        QTest::newRow("ora inizio 16-17 alle 18: fine 18:15")
            << alle(2014, 3, 3, 16) << alle(2014, 3, 3, 17) << "oraInizio" << alle(2014, 3, 3, 18)
            << alle(2014, 3, 3, 18) << alle(2014, 3, 3, 18, 15);
        QTest::newRow("ora fine 09:05: fine 09:15")
            << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 10) << "oraFine" << alle(2014, 3, 3, 9, 5)
            << alle(2014, 3, 3, 9) << alle(2014, 3, 3, 9, 15);
        QTest::newRow("23:00-00:30 su un altro giorno: fine 23:15")
            << alle(2014, 3, 3, 23) << alle(2014, 3, 4, 0, 30) << "dataInizio" << alle(2014, 3, 10, 23)
            << alle(2014, 3, 10, 23) << alle(2014, 3, 10, 23, 15);
        QTest::newRow("data sul cambio d'ora: orari tenuti")
            << alle(2014, 3, 29, 10) << alle(2014, 3, 29, 11, 30) << "dataInizio" << alle(2014, 3, 30, 10)
            << alle(2014, 3, 30, 10) << alle(2014, 3, 30, 11, 30);
        QTest::newRow("ora fine sul giorno dell'inizio")
            << alle(2014, 10, 25, 20) << alle(2014, 10, 25, 21) << "oraFine" << alle(2014, 10, 26, 22)
            << alle(2014, 10, 25, 20) << alle(2014, 10, 25, 22);
    }
    void orari()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, fine);
        QFETCH(QString, campo);
        QFETCH(QDateTime, valore);
        QFETCH(QDateTime, nuovoInizio);
        QFETCH(QDateTime, nuovaFine);
        const auto a = salvato(inizio, fine);
        auto *v = apri(a);
        v->modifica();
        if (campo == QLatin1String("oraInizio"))
            v->impostaOraInizio(valore);
        else if (campo == QLatin1String("oraFine"))
            v->impostaOraFine(valore);
        else
            v->impostaDataInizio(valore);
        v->salva();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        const auto letto = ricarica(a->getId());
        QCOMPARE(letto->getDataInizio(), nuovoInizio);
        QCOMPARE(letto->getOraFine(), nuovaFine);
    }

    void preavvisoSegueLaData_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("avviso");
        QTest::addColumn<QDateTime>("data"); // the start date picked
        QTest::addColumn<QDateTime>("nuovoInizio");
        QTest::addColumn<QDateTime>("nuovoAvviso");
        QTest::newRow("due giorni prima, sempre due giorni prima")
            << alle(2014, 3, 3, 9) << alle(2014, 3, 1, 9) << alle(2014, 4, 10) << alle(2014, 4, 10, 9)
            << alle(2014, 4, 8, 9);
        QTest::newRow("avviso nell'ora saltata: l'ora dopo")
            << alle(2014, 3, 3, 2, 30) << alle(2014, 3, 1, 2, 30) << alle(2014, 4, 1) << alle(2014, 4, 1, 2, 30)
            << alle(2014, 3, 30, 3, 30);
        QTest::newRow("avviso nell'ora ripetuta: la prima")
            << alle(2014, 10, 20, 2, 30) << alle(2014, 10, 18, 2, 30) << alle(2014, 10, 28) << alle(2014, 10, 28, 2, 30)
            << utc(2014, 10, 26, 0, 30);
        QTest::newRow("avviso all'inizio, nell'ora ripetuta")
            << alle(2014, 10, 20, 2, 30) << alle(2014, 10, 20, 2, 30) << alle(2014, 10, 26) << utc(2014, 10, 26, 0, 30)
            << utc(2014, 10, 26, 0, 30);
    }
    void preavvisoSegueLaData()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, avviso);
        QFETCH(QDateTime, data);
        QFETCH(QDateTime, nuovoInizio);
        QFETCH(QDateTime, nuovoAvviso);
        const auto a = conPreavviso(inizio, avviso);
        auto *v = apri(a);
        v->modifica();
        v->impostaDataInizio(data);
        v->salva();
        const auto letto = ricarica(a->getId());
        QCOMPARE(letto->getDataInizio(), nuovoInizio);
        QCOMPARE(letto->getDataPreavviso(), nuovoAvviso);
    }

    void pannelloDataTieneIlGiorno()
    {
        // The picker as the start-date field opens it: 31 January to February gives the 28th.
        auto *v = apri(salvato(alle(2014, 1, 31, 9, 30), alle(2014, 1, 31, 10)));
        v->modifica();
        CalloutData picker;
        picker.setDisplayMode(CalloutData::MODO_DATA);
        picker.setDataSelezionata(v->getDataSelezionata());
        picker.open(nullptr, true);
        picker.setMese(2);
        v->impostaDataInizio(picker.valoreSpinner());
        picker.annulla();
        QCOMPARE(v->getAppuntamento()->getDataInizio(), alle(2014, 2, 28, 9, 30));
        QCOMPARE(v->getAppuntamento()->getOraFine(), alle(2014, 2, 28, 10));
        QCOMPARE(v->getDataInizio(), QStringLiteral("28 Febbraio 2014"));
    }

    void tipoCambiatoESalvato_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("icona");
        QTest::newRow("Appuntamento, quello che aveva") << "Appuntamento" << "appuntamento48.png";
        QTest::newRow("Udienza") << "Udienza" << "udienza48.png";
        QTest::newRow("Adempimento") << "Adempimento" << "adempimento48.png";
        QTest::newRow("Evento Esterno, con lo spazio") << "Evento Esterno" << "eventoesterno48.png";
    }
    void tipoCambiatoESalvato()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, icona);
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        v->modifica();
        v->scegliTipo(tipo);
        QVERIFY(v->getIcona().toString().endsWith(icona));
        v->salva();
        QCOMPARE(ricarica(a->getId())->getCategoria(), tipo);
        QCOMPARE(statistiche->pagine().filter(QStringLiteral("agenda/tipo_appuntamento/")),
                 QStringList{QStringLiteral("agenda/tipo_appuntamento/") + tipo});
    }

    void categoriaRicevutaMostrataComE()
    {
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        a->setCategoria(QStringLiteral("Riunione"));
        a->salva();
        auto *v = apri(a);
        QCOMPARE(v->getTipo(), QStringLiteral("Riunione"));
        QVERIFY(v->getIcona().toString().endsWith(QStringLiteral("appuntamento48.png")));
    }

    void completato()
    {
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        QVERIFY(!v->isDataCompletamentoAbilitata());
        QCOMPARE(v->getDataCompletamento(), QString());
        v->modifica();
        v->toccaCompletato(true);
        QVERIFY(v->isDataCompletamentoAbilitata());
        QCOMPARE(v->getDataCompletamento(), QStringLiteral("12 Marzo 2014"));
        v->salva();
        auto letto = ricarica(a->getId());
        QVERIFY(letto->isCompletato());
        QCOMPARE(letto->getDataCompletamento(), alle(2014, 3, 12, 14, 20));

        v = apri(letto);
        v->modifica();
        v->toccaCompletato(false);
        QCOMPARE(v->getDataCompletamento(), QString());
        QVERIFY(!v->isDataCompletamentoAbilitata());
        v->salva();
        letto = ricarica(a->getId());
        QVERIFY(!letto->isCompletato());
        QCOMPARE(letto->getDataCompletamento(), alle(2014, 3, 12, 14, 20));
        // Reopened: the stored date beside an empty box, the field disabled.
        v = apri(letto);
        QVERIFY(!v->isCompletato());
        QCOMPARE(v->getDataCompletamento(), QStringLiteral("12 Marzo 2014"));
        QVERIFY(!v->isDataCompletamentoAbilitata());
    }

    void descrizioneVuota()
    {
        auto *v = apri();
        v->salva();
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Occorre assegnare una descrizione all'evento"));
        PopUpOk::getInstance().chiudi();
        QCOMPARE(corrente<AppuntamentoView>(), v);
        QVERIFY(v->isInModifica());
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 0);
    }

    void uscita_data()
    {
        QTest::addColumn<int>("risposta"); // 1 yes, 0 no, -1 closed without an answer
        QTest::addColumn<int>("righe");
        QTest::newRow("sì: salva") << 1 << 1;
        QTest::newRow("no: nulla") << 0 << 0;
        QTest::newRow("chiusa senza risposta: nulla") << -1 << 0;
    }
    void uscita()
    {
        QFETCH(int, risposta);
        QFETCH(int, righe);
        AppuntamentoSelector::getInstance().setSeleziona(true);
        auto *v = apri();
        v->setProperty("descrizione", QStringLiteral("Riunione"));
        QVERIFY(v->tastoIndietro());
        auto &coda = CodaPopUpSiNo::getInstance();
        QCOMPARE(coda.getTesto(), QStringLiteral("Vuoi salvare le modifiche?"));
        if (risposta < 0)
            coda.annulla();
        else
            coda.rispondi(risposta == 1);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), righe);
        auto &selettore = AppuntamentoSelector::getInstance();
        QVERIFY(!selettore.getOggettoDaAprire());
        // Saved in pick mode: the pick waits for the requesting screen.
        QCOMPARE(selettore.isSeleziona(), righe == 1);
        QCOMPARE(bool(selettore.getAppuntamento()), righe == 1);
    }

    void elimina()
    {
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        v->elimina();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare l'evento?"));
        CodaPopUpSiNo::getInstance().rispondi(false);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 1);
        v->elimina();
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(conta(Definizioni::TABELLAAPPUNTAMENTI), 0);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
    }

    void luogo_data()
    {
        QTest::addColumn<bool>("scelto");
        QTest::newRow("scelto nell'elenco") << true;
        QTest::newRow("elenco lasciato con Indietro") << false;
    }
    void luogo()
    {
        QFETCH(bool, scelto);
        const auto milano = comune(QStringLiteral("Milano"));
        const auto pavia = comune(QStringLiteral("Pavia"));
        auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        a->setLuogo(milano.get());
        a->salva();
        auto *v = apri(a);
        v->modifica();
        v->setProperty("descrizione", QStringLiteral("Descrizione scritta"));
        v->selezionaLuogo();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::COMUNI);
        QVERIFY(ComuneSelector::getInstance().isSeleziona());
        if (scelto)
            ComuneSelector::getInstance().setOggettoSelezionato(pavia);
        nav->popView();
        v = corrente<AppuntamentoView>();
        QVERIFY(v);
        QVERIFY(v->isInModifica());
        QVERIFY(!ComuneSelector::getInstance().isSeleziona());
        QCOMPARE(v->getLuogo(), scelto ? QStringLiteral("Pavia") : QStringLiteral("Milano"));
        QCOMPARE(v->property("descrizione").toString(), QStringLiteral("Descrizione scritta"));
        v->salva();
        QCOMPARE(ricarica(a->getId())->getIdLuogo(), scelto ? pavia->getId() : milano->getId());
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/associa_luogo_ad_appuntamento")));
    }

    void luogoNonPresenteTenuto()
    {
        // A place id received from the desktop program that names no row here.
        auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        const auto altrove = comune(QStringLiteral("Altrove"));
        a->setLuogo(altrove.get());
        a->salva();
        const QString id = altrove->getId();
        cancellaComune(altrove->getId());
        auto *v = apri(a);
        QCOMPARE(v->getLuogo(), QString());
        v->modifica();
        v->setProperty("descrizione", QStringLiteral("Cambiata"));
        v->salva();
        QCOMPARE(ricarica(a->getId())->getIdLuogo(), id);
    }

    void pratica()
    {
        const auto p = SupportoPratiche::pratica(7, 2014, QString(), QStringLiteral("Causa Verdi"));
        auto *v = apri();
        v->setProperty("descrizione", QStringLiteral("Con pratica"));
        v->selezionaPratica();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        PraticaSelector::getInstance().setOggettoSelezionato(p);
        nav->popView();
        v = corrente<AppuntamentoView>();
        QVERIFY(v);
        QCOMPARE(v->getTextPratica(), p->getDescrizionePratica());
        QVERIFY(!PraticaSelector::getInstance().isSeleziona());
        v->salva();
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM appuntamenti")), p->getId());
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/associa_pratica_ad_appuntamento")));
    }

    void dallaPratica()
    {
        const auto p = SupportoPratiche::pratica(3, 2014, QString(), QStringLiteral("Causa"));
        PraticaSelector::getInstance().setOggettoDaAprire(p);
        nav->pushView(NomiSchermate::PRATICA);
        auto *pv = corrente<PraticaView>();
        pv->sposta(2);
        pv->fineScorrimento();
        pv->getViewEventiPratica()->nuovoEventoClickHandler();
        auto *v = corrente<AppuntamentoView>();
        QVERIFY(v);
        QVERIFY(!v->isPraticaAbilitata());
        QCOMPARE(v->getTransition(), int(Transizione::Dissolvenza));
        v->setProperty("descrizione", QStringLiteral("Prima udienza"));
        v->salva();
        pv = corrente<PraticaView>();
        QVERIFY(pv);
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM appuntamenti")), p->getId());
        QVERIFY(!AppuntamentoSelector::getInstance().isSeleziona());
        // A row of the panel opens that event, with the case file given.
        QCOMPARE(PraticaUtil::getAppuntamentiPratica()->size(), 1);
        pv->getViewEventiPratica()->changingHandler(0);
        v = corrente<AppuntamentoView>();
        QVERIFY(v);
        QCOMPARE(v->getAppuntamento()->getDescrizione(), QStringLiteral("Prima udienza"));
        QVERIFY(!v->isPraticaAbilitata());
        QCOMPARE(v->getTextPratica(), p->getDescrizionePratica());
    }

    void rinvio_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("no: resta") << false;
        QTest::newRow("sì: al rinvio") << true;
    }
    void rinvio()
    {
        QFETCH(bool, si);
        const auto a = salvato(alle(2014, 3, 3, 9), alle(2014, 3, 3, 10));
        auto *v = apri(a);
        v->rinvia();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi rinviare l'evento?"));
        CodaPopUpSiNo::getInstance().rispondi(si);
        QVERIFY(statistiche->pagine().contains(QStringLiteral("agenda/rinvia_appuntamento")));
        if (!si) {
            QCOMPARE(corrente<AppuntamentoView>(), v);
            QVERIFY(!a->isRinviato());
            return;
        }
        auto *r = corrente<RinviaAppuntamentoView>();
        QVERIFY(r);
        QCOMPARE(r->getAppuntamento(), a);
        QVERIFY(!AppuntamentoSelector::getInstance().getOggettoDaAprire());
        // It took the event screen's place.
        r->indietro();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        QVERIFY(!ricarica(a->getId())->isRinviato());
    }
};
ORVAN_TEST(TestAppuntamentoView)

Q_DECLARE_METATYPE(const Apparecchio *)

// The event screen in the app's window, touched as the user touches it.
class TestAppuntamentoFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // The row of the list on screen (the case file's panels lie side by side).
    static QQuickItem *rigaVisibile(AppFinestra &app, int indice)
    {
        const auto liste = app.pagina()->findChildren<QQuickItem *>(QStringLiteral("lista"));
        for (QQuickItem *lista : liste) {
            const qreal x = lista->mapToScene(QPointF(0, 0)).x();
            if (x < 0 || x >= app.finestra->width())
                continue;
            QQuickItem *riga = nullptr;
            QMetaObject::invokeMethod(lista->property("vista").value<QQuickItem *>(), "itemAtIndex",
                                      Q_RETURN_ARG(QQuickItem *, riga), Q_ARG(int, indice));
            return riga;
        }
        return nullptr;
    }
    // The tab with that text: the bar's buttons are items of its list, not its QObject children.
    static QQuickItem *scheda(QQuickItem *item, const QString &testo)
    {
        if (item->inherits("QQuickTabButton") && item->property("text").toString() == testo)
            return item;
        const auto figli = item->childItems();
        for (QQuickItem *figlio : figli)
            if (QQuickItem *trovato = scheda(figlio, testo))
                return trovato;
        return nullptr;
    }

private slots:
    void init() { ambiente.azzera(); }

    void modificaAbilitaLaPraticaSottoLaPratica_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::newRow(Apparecchi::telefono.nome) << &Apparecchi::telefono;
        QTest::newRow(Apparecchi::tablet.nome) << &Apparecchi::tablet;
        QTest::newRow(Apparecchi::desktop.nome) << &Apparecchi::desktop;
    }
    void modificaAbilitaLaPraticaSottoLaPratica()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        const auto p = SupportoPratiche::pratica(3, 2014, QString(), QStringLiteral("Causa Bianchi"));
        auto e = evento(QStringLiteral("Udienza Bianchi"), alle(2014, 3, 20, 9));
        e->setPratica(p.get());
        e->salva();
        // The case file as its list opens it, then its events panel.
        PraticaSelector::getInstance().setOggettoDaAprire(p);
        app.nav().pushView(NomiSchermate::PRATICA);
        QVERIFY(app.attendiPagina(QStringLiteral("PraticaView")));
        QVERIFY(app.clic(scheda(app.elemento("topBar"), QStringLiteral("Eventi"))));
        // The panels slide into place; a tap during the slide is refused.
        QTRY_VERIFY(app.schermata<PraticaView>()->isCanClick() && rigaVisibile(app, 0));
        QVERIFY(app.clic(rigaVisibile(app, 0)));
        QVERIFY(app.attendiPagina(QStringLiteral("AppuntamentoView")));

        auto *pulsante = app.elemento("btnSelezionaPratica");
        auto *campo = app.elemento("textPratica");
        QVERIFY(pulsante && campo);
        QVERIFY(!pulsante->isEnabled());
        QVERIFY(app.clic("btnModifica"));
        QTRY_VERIFY(app.elemento("descrizione")->isEnabled());
        QVERIFY(pulsante->isEnabled());
        QVERIFY(campo->isEnabled());
        QVERIFY(app.clic(pulsante));
        QVERIFY(app.attendiPagina(QStringLiteral("PraticheView")));
    }
};
ORVAN_TEST(TestAppuntamentoFinestra)

#include "tst_appuntamento.moc"
