// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/AppFinestra.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "control/PraticaUtil.h"
#include "control/Pratiche.h"
#include "properties/Icone.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "objects/Autorita.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"
#include "objects/TipoFase.h"
#include "objects/Comune.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ComuneSelector.h"
#include "views/common/CalloutControl.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/ContattiPraticaView.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/EventiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"
#include "views/OrvanHomeView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace SupportoPratiche;

namespace {
// 2 March 2014, 10:30 in Rome.
const qint64 ADESSO = QDateTime(QDate(2014, 3, 2), QTime(10, 30)).toMSecsSinceEpoch();

QStringList testiTipi(const ListaDBObject &lista)
{
    QStringList r;
    for (int i = 0; i < lista.size(); ++i)
        r << lista.at(i)->toString();
    return r;
}
} // namespace

// The case-file screen driven headless on the navigator: the first phase,
// saving with its phases and parties, the exit question, the delete, the
// events handed back, the panels' slides and the rebuilding under a sub-screen.
class TestPraticaView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;
    QStringList avvisi;

    PraticaView *corrente() { return qobject_cast<PraticaView *>(nav->getSchermataCorrente()); }
    PraticaView *apri(const std::shared_ptr<Pratica> &pratica)
    {
        PraticaSelector::getInstance().setOggettoDaAprire(pratica);
        nav->pushView(NomiSchermate::PRATICA);
        return corrente();
    }
    std::shared_ptr<Pratica> nuova(const QString &classe = Definizioni::CLASSECIVILE)
    {
        auto p = std::make_shared<Pratica>();
        p->setClassePratica(classe);
        return p;
    }
    // A new case file with its first phase picked and its number typed.
    PraticaView *nuovaConFase(int numero, const QString &tipo = QStringLiteral("1"))
    {
        auto *v = apri(nuova());
        auto *dati = v->getViewDatiPratica();
        const auto tipi = dati->getCalloutNuovaFase()->getTipiFase()->tipizzati<TipoFase>();
        for (int i = 0; i < tipi.size(); ++i)
            if (tipi.at(i)->getId() == tipo)
                dati->getCalloutNuovaFase()->scegli(i);
        dati->setNumero(QString::number(numero));
        dati->setOggetto(QStringLiteral("Rossi contro Bianchi"));
        return v;
    }
    void rispondi(bool si)
    {
        QVERIFY(CodaPopUpSiNo::getInstance().isAperto());
        CodaPopUpSiNo::getInstance().rispondi(si);
    }

private slots:
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(ADESSO);
        apriDatabase();
        avvisi.clear();
        GestoreEccezioni::setAvviso([this](const QString &testo, QObject *) { avvisi << testo; });
        nav = std::make_unique<Navigatore>();
        registraPratiche(*nav);
        nav->pushView(NomiSchermate::PRATICHE);
    }
    void cleanup()
    {
        nav.reset();
        GestoreEccezioni::setAvviso({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void primaFase_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("tipi");
        QTest::newRow("Civile") << "Civile"
                                << QStringList{"Primo grado", "Appello", "Cassazione", "Mediazione", "Ingiunzione di pagamento"};
        QTest::newRow("Penale") << "Penale"
                                << QStringList{"Primo grado", "Appello", "Cassazione", "Indagini preliminari", "Patteggiamento",
                                               "Riesame"};
        QTest::newRow("Contabile") << "Contabile" << QStringList{"Cassazione"};
    }
    void primaFase()
    {
        QFETCH(QString, classe);
        QFETCH(QStringList, tipi);
        auto *v = apri(nuova(classe));
        auto *dati = v->getViewDatiPratica();
        auto *picker = dati->getCalloutNuovaFase();
        QVERIFY(picker->isAperto());
        QVERIFY(dati->isNuovaFaseSuClasse());
        QCOMPARE(picker->getMessaggio(), QStringLiteral("Scegli la prima fase della pratica:"));
        QCOMPARE(testiTipi(*picker->getTipiFase()), tipi);
        QCOMPARE(dati->getNumero(), QString());
        QCOMPARE(dati->getAnno(), QStringLiteral("2014"));
        QCOMPARE(dati->getTestoDataCreazione(), QStringLiteral("2 Marzo 2014"));
        QVERIFY(!v->isEliminaVisibile()); // never saved: no delete
        // Back while the picker is open does nothing.
        QVERIFY(nav->tastoIndietro());
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        QSignalSpy fuoco(dati, &DatiPraticaView::focusNumero);
        picker->scegli(tipi.size() - 1);
        QVERIFY(!CalloutControl::isCalloutAperto());
        QCOMPARE(PraticaUtil::getFasi()->size(), 1);
        QCOMPARE(dati->getTestoFase(), tipi.last());
        QCOMPARE(dati->getNumeroRuolo(), QString());
        QCOMPARE(fuoco.size(), 1);
    }

    void classeSenzaTipi()
    {
        auto *v = apri(nuova(QStringLiteral("Generale")));
        QVERIFY(!v->getViewDatiPratica()->getCalloutNuovaFase()->isAperto());
        QVERIFY(!CalloutControl::isCalloutAperto());
        QCOMPARE(PraticaUtil::getFasi()->size(), 0);
    }

    void salvaConFasiESoggetti()
    {
        auto *v = nuovaConFase(12);
        auto *dati = v->getViewDatiPratica();
        dati->setNumeroRuolo(QStringLiteral(" 345 "));
        dati->setAnnoRuolo(QStringLiteral("2013"));
        dati->nuovaFase();
        QCOMPARE(dati->getCalloutNuovaFase()->getMessaggio(), QStringLiteral("Scegli il tipo di fase:"));
        dati->getCalloutNuovaFase()->scegli(1); // Appello
        QCOMPARE(dati->getNumeroRuolo(), QString());
        const auto rossi = soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        const auto verdi = soggetto(QStringLiteral("Verdi"), QStringLiteral("Anna"), Definizioni::RUOLOSOGGETTOCONTROPARTE);
        PraticaUtil::addContattoPratica(rossi.get());
        PraticaUtil::addContattoPratica(verdi.get());
        PraticaUtil::addContattoPratica(rossi.get()); // already a party
        QCOMPARE(etichette(*v->getViewContattiPratica()->getLista()),
                 (QStringList{"Cliente Rossi Mario", "Controparte Verdi Anna"}));
        QVERIFY(v->salva(true));
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        QCOMPARE(valori(QStringLiteral("SELECT numeropratica || '/' || annopratica || ' ' || oggetto FROM pratiche")),
                 QStringList{"12/2014 Rossi contro Bianchi"});
        QCOMPARE(valori(QStringLiteral("SELECT tipofase || ':' || numeroruolo || '/' || annoruolo FROM fasi ORDER BY tipofase")),
                 (QStringList{"1:345/2013", "2:0/0"}));
        QCOMPARE(conta(Definizioni::TABELLASOGGETTIPRATICHE), 2);
        // The editing state is gone with the screen.
        QCOMPARE(PraticaUtil::getFasi()->size(), 0);
        QVERIFY(!PraticaSelector::getInstance().getOggettoDaAprire());
    }

    void rimuoviFaseESoggettoESalva()
    {
        auto *v = nuovaConFase(4);
        v->getViewDatiPratica()->nuovaFase();
        v->getViewDatiPratica()->getCalloutNuovaFase()->scegli(2);
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        QVERIFY(v->salva(true));
        QCOMPARE(conta(Definizioni::TABELLAFASI), 2);

        auto *w = apri(nuovaDaDb());
        auto *dati = w->getViewDatiPratica();
        QVERIFY(!dati->isNumeroModificabile());
        dati->eliminaFase();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare la fase selezionata?"));
        rispondi(true);
        QCOMPARE(PraticaUtil::getFasi()->size(), 1);
        dati->eliminaFase();
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Non puoi eliminare l'unica fase."));
        PopUpOk::getInstance().chiudi();
        w->getViewContattiPratica()->richiestaEliminazione(0);
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("rimuovo il soggetto dalla pratica?"));
        rispondi(true);
        QCOMPARE(PraticaUtil::getContattiPratica()->size(), 0);
        QVERIFY(w->salva(true));
        QCOMPARE(conta(Definizioni::TABELLAFASI), 1);
        QCOMPARE(conta(Definizioni::TABELLASOGGETTIPRATICHE), 0);
    }

    void uscitaSenzaSalvareTieneIlDatabase()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto *v = apri(p);
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        v->esci();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi salvare le modifiche alla pratica?"));
        // A second exit or Back while the question is open does nothing.
        v->esci();
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(CodaPopUpSiNo::getInstance().inAttesa(), 1);
        rispondi(false);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        QCOMPARE(conta(Definizioni::TABELLASOGGETTIPRATICHE), 0);
    }

    void numeroMancanteODuplicato_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("errore");
        QTest::newRow("vuoto") << "" << "Occorre assegnare un numero alla pratica";
        QTest::newRow("lettera dopo le cifre") << "12a" << "Occorre assegnare un numero alla pratica";
        QTest::newRow("duplicato") << "7" << "Esiste già una pratica 7/2014 nel ramo Civile";
    }
    void numeroMancanteODuplicato()
    {
        QFETCH(QString, numero);
        QFETCH(QString, errore);
        pratica(7, 2014, QString(), QStringLiteral("Prima"));
        auto *v = nuovaConFase(1);
        v->getViewDatiPratica()->setNumero(numero);
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        QVERIFY(!v->salva(true));
        QCOMPARE(avvisi, QStringList{errore});
        // The screen stays with its phases and parties.
        QCOMPARE(corrente(), v);
        QCOMPARE(PraticaUtil::getFasi()->size(), 1);
        QCOMPARE(PraticaUtil::getContattiPratica()->size(), 1);
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 1);
    }

    void eliminaPratica()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("1"));
        p->getFasiTemporaneo()->append(f);
        auto link = std::make_shared<SoggettoPratica>();
        link->setSoggetto(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        p->getSoggettiPraticaTemporaneo()->append(link);
        p->salva();
        auto e = evento(QStringLiteral("Udienza"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        e->setPratica(p.get());
        e->salva();

        auto *v = apri(Pratiche::getFromId(p->getId()));
        QVERIFY(v->isEliminaVisibile());
        QCOMPARE(PraticaUtil::getAppuntamentiPratica()->size(), 1);
        v->elimina();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare la pratica?"));
        rispondi(true);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 0);
        QCOMPARE(conta(Definizioni::TABELLAFASI), 0);
        QCOMPARE(conta(Definizioni::TABELLASOGGETTIPRATICHE), 0);
        QCOMPARE(valori(QStringLiteral("SELECT pratica FROM appuntamenti")), QStringList{"0"});
    }

    void eliminaNonSalvataNonFaNulla()
    {
        auto *v = nuovaConFase(1);
        v->elimina();
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        QCOMPARE(corrente(), v);
        QVERIFY(avvisi.isEmpty());
    }

    void eventoRestituitoSalvatoConLaPratica()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto *v = apri(p);
        v->sposta(2);
        v->fineScorrimento();
        v->getViewEventiPratica()->nuovoEventoClickHandler();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::APPUNTAMENTO);
        // The event screen saves the event and hands it back as its pick.
        auto &selettore = AppuntamentoSelector::getInstance();
        auto evento = std::dynamic_pointer_cast<Appuntamento>(selettore.getOggettoDaAprire());
        QVERIFY(evento);
        evento->setDescrizione(QStringLiteral("Prima udienza"));
        evento->salva();
        selettore.setOggettoSelezionato(evento);
        nav->popView();
        auto *w = corrente();
        QVERIFY(w);
        QCOMPARE(w->getIndiceBottoneOld(), 2);
        QVERIFY(!selettore.isSeleziona());
        QCOMPARE(valore(QStringLiteral("SELECT pratica FROM appuntamenti WHERE id = ?"), {evento->getId()}), p->getId());
        QCOMPARE(PraticaUtil::getAppuntamentiPratica()->size(), 1);
        const auto riga = w->getViewEventiPratica()->getLista()->aspetto(0);
        // The next whole hour after 10:30.
        QCOMPARE(riga.etichetta, QStringLiteral("2 Marzo 2014 11:00 Appuntamento"));
        QCOMPARE(riga.messaggio, QStringLiteral("Prima udienza"));
        QVERIFY(riga.icona.toString().endsWith(QStringLiteral("/low/appuntamento48.png")));
    }

    void nuovoEventoSuPraticaNonSalvata_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("schermata");
        QTest::newRow("salvata: evento") << "5" << NomiSchermate::APPUNTAMENTO;
        QTest::newRow("senza numero: resta") << "" << NomiSchermate::PRATICA;
    }
    void nuovoEventoSuPraticaNonSalvata()
    {
        QFETCH(QString, numero);
        QFETCH(QString, schermata);
        auto *v = nuovaConFase(1);
        v->getViewDatiPratica()->setNumero(numero);
        v->getViewEventiPratica()->nuovoEventoClickHandler();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(),
                 QStringLiteral("La pratica deve essere salvata prima, vuoi salvarla ora?"));
        rispondi(true);
        QCOMPARE(nav->getNomeCorrente(), schermata);
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), numero.isEmpty() ? 0 : 1);
    }

    void sposta_data()
    {
        QTest::addColumn<int>("da");
        QTest::addColumn<QList<int>>("richieste");
        QTest::addColumn<int>("arrivo");
        QTest::newRow("tab eventi dai dati") << 0 << QList<int>{2} << 2;
        QTest::newRow("stessa scheda") << 1 << QList<int>{1} << 1;
        QTest::newRow("nessuna selezione") << 1 << QList<int>{-1} << 1;
        QTest::newRow("oltre le tre") << 0 << QList<int>{3} << 0;
        QTest::newRow("due richieste durante lo scorrimento") << 0 << QList<int>{1, 2} << 1;
    }
    void sposta()
    {
        QFETCH(int, da);
        QFETCH(QList<int>, richieste);
        QFETCH(int, arrivo);
        PraticaUtil::setIndicePosizioneViste(da);
        auto *v = apri(pratica(3, 2014, QString(), QStringLiteral("Causa")));
        QCOMPARE(v->getIndiceBottoneOld(), da);
        QSignalSpy slide(v, &PraticaView::scorrimentoAvviato);
        for (int r : richieste)
            v->sposta(r);
        QCOMPARE(v->getIndiceBottoneOld(), arrivo);
        // One slide at most, of the whole way, and nothing accepted until it ends.
        QCOMPARE(slide.size(), arrivo == da ? 0 : 1);
        if (arrivo != da) {
            QCOMPARE(slide.at(0).at(0).toInt(), (da - arrivo) * v->getTotalWidth());
            QVERIFY(!v->isCanClick());
            v->fineScorrimento();
        }
        QVERIFY(v->isCanClick());
    }

    void swipe_data()
    {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("direzione");
        QTest::addColumn<int>("arrivo");
        QTest::newRow("sinistra: successivo") << 0 << -1 << 1;
        QTest::newRow("destra: precedente") << 2 << 1 << 1;
        QTest::newRow("destra sui dati: fermo") << 0 << 1 << 0;
        QTest::newRow("sinistra sugli eventi: fermo") << 2 << -1 << 2;
        QTest::newRow("verticale") << 1 << 0 << 1;
    }
    void swipe()
    {
        QFETCH(int, da);
        QFETCH(int, direzione);
        QFETCH(int, arrivo);
        PraticaUtil::setIndicePosizioneViste(da);
        auto *v = apri(pratica(3, 2014, QString(), QStringLiteral("Causa")));
        v->getViewDatiPratica()->setOggetto(QStringLiteral("Copiata"));
        v->swipeHandler(direzione);
        QCOMPARE(v->getIndiceBottoneOld(), arrivo);
        // Leaving the data panel, even a refused move, copies its fields.
        QCOMPARE(v->getPratica()->getOggetto(), da == 0 && direzione != 0 ? QStringLiteral("Copiata") : QStringLiteral("Causa"));
    }

    void ricostruzioneSottoIlContatto()
    {
        auto *v = apri(pratica(3, 2014, QString(), QStringLiteral("Causa")));
        v->sposta(1);
        v->fineScorrimento();
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        v->getViewContattiPratica()->changingHandler(0);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::CONTATTO);
        QVERIFY(ContattoSelector::isApertoDaPratica());
        QCOMPARE(std::dynamic_pointer_cast<Soggetto>(ContattoSelector::getInstance().getOggettoDaAprire())->getCognome(),
                 QStringLiteral("Rossi"));
        nav->popView();
        auto *w = corrente();
        QVERIFY(w);
        QCOMPARE(w->getIndiceBottoneOld(), 1);
        QCOMPARE(etichette(*w->getViewContattiPratica()->getLista()), QStringList{"Cliente Rossi Mario"});
        QCOMPARE(conta(Definizioni::TABELLASOGGETTIPRATICHE), 0);
    }

    void contattoScomparso()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto *v = apri(p);
        const auto s = soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        PraticaUtil::addContattoPratica(s.get());
        // Gone by a sync while the case file is open.
        SupportoRecord::valori(QStringLiteral("DELETE FROM soggetti"));
        QCOMPARE(etichette(*v->getViewContattiPratica()->getLista()), QStringList{QString()});
        v->getViewContattiPratica()->changingHandler(0);
        QCOMPARE(corrente(), v);
    }

    void contattoRestituito()
    {
        auto *v = apri(pratica(3, 2014, QString(), QStringLiteral("Causa")));
        v->getViewContattiPratica()->aggiungiHandler();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::CONTATTI);
        QVERIFY(ContattoSelector::getInstance().isSeleziona());
        const auto s = soggetto(QStringLiteral("Verdi"), QStringLiteral("Anna"));
        ContattoSelector::getInstance().setOggettoSelezionato(s);
        nav->popView();
        QCOMPARE(etichette(*corrente()->getViewContattiPratica()->getLista()), QStringList{"Cliente Verdi Anna"});
        QVERIFY(!ContattoSelector::getInstance().isSeleziona());
    }

    void tabellaAutoritaMancante()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("1"));
        f->setIdAutorita(QStringLiteral("a1"));
        p->getFasiTemporaneo()->append(f);
        p->salva();
        auto *v = apri(Pratiche::getFromId(p->getId()));
        QCOMPARE(avvisi, QStringList{"Database esterno non esistente"});
        // The rest stays usable.
        QCOMPARE(v->getViewDatiPratica()->getTestoFase(), QStringLiteral("Primo grado"));
        QCOMPARE(v->getViewDatiPratica()->getTestoAutorita(), QString());
        v->getViewDatiPratica()->setOggetto(QStringLiteral("Nuovo oggetto"));
        QVERIFY(v->salva(true));
    }

    // An edit keeps the authority a phase holds when the screen could not
    // show it: without the table, or when the table does not list it. Only
    // an authority the user chose is written over it.
    void autoritaNonMostrata_data()
    {
        QTest::addColumn<bool>("tabella");
        QTest::addColumn<bool>("cambiaFase");
        QTest::addColumn<int>("sceltaAutorita"); // row of the drop-down, -1 for none
        QTest::addColumn<QStringList>("autorita"); // stored after the save, first and second phase
        QTest::newRow("tabella mancante") << false << false << -1 << QStringList{"c1", "c2"};
        QTest::newRow("tabella mancante, passando all'altra fase") << false << true << -1 << QStringList{"c1", "c2"};
        QTest::newRow("autorità assente dalla tabella") << true << false << -1 << QStringList{"c1", "c2"};
        QTest::newRow("autorità scelta dall'utente") << true << false << 0 << QStringList{"a1", "c2"};
    }
    void autoritaNonMostrata()
    {
        QFETCH(bool, tabella);
        QFETCH(bool, cambiaFase);
        QFETCH(int, sceltaAutorita);
        QFETCH(QStringList, autorita);
        Autorita::resetPerTest();
        if (tabella)
            SupportoRecord::scriviTabellaAutorita(ambiente.cartellaInstallazione(),
                                                  {"'a1', 0, 'Tribunale', 1, 0, 0, 0, 0, 0, '1,2'"});
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        for (const char *id : {"c1", "c2"}) {
            auto f = std::make_shared<Fase>();
            f->setIdTipoFase(QStringLiteral("1"));
            f->setIdAutorita(QString::fromLatin1(id));
            // The first phase is the most recent: the screen opens on it.
            f->setDataInizio(QDateTime(QDate(2014, 2, QLatin1String(id) == "c1" ? 20 : 10), QTime(9, 0)));
            p->getFasiTemporaneo()->append(f);
        }
        p->salva();
        const QStringList tsFasi = valori(QStringLiteral("SELECT ts FROM fasi ORDER BY autorita"));
        Orologio::fissa(ADESSO + 60000); // a phase written again would take this time

        auto *v = apri(Pratiche::getFromId(p->getId()));
        auto *dati = v->getViewDatiPratica();
        QCOMPARE(avvisi, tabella ? QStringList{} : QStringList{"Database esterno non esistente"});
        QCOMPARE(dati->getTestoAutorita(), QString());
        if (cambiaFase) {
            dati->sceltaFase(1);
            dati->sceltaFase(0);
        }
        if (sceltaAutorita >= 0) {
            dati->apriAutorita();
            dati->sceltaAutorita(sceltaAutorita);
            QCOMPARE(dati->getTestoAutorita(), QStringLiteral("Tribunale"));
        }
        dati->setOggetto(QStringLiteral("Nuovo oggetto"));
        QVERIFY(v->salva(true));

        QCOMPARE(valori(QStringLiteral("SELECT autorita FROM fasi ORDER BY datainizio DESC")), autorita);
        QCOMPARE(valore(QStringLiteral("SELECT oggetto FROM pratiche")), QStringLiteral("Nuovo oggetto"));
        if (sceltaAutorita < 0) // nothing of the phases changed: neither is sent again
            QCOMPARE(valori(QStringLiteral("SELECT ts FROM fasi ORDER BY autorita")), tsFasi);
        Autorita::resetPerTest();
    }

    void ruoliDelleRighe()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto e = evento(QStringLiteral("Deposito"), QDateTime(QDate(2014, 3, 10), QTime(9, 5)));
        e->setCategoria(Appuntamento::CATEGORIA_EVENTOESTERNO);
        e->setPratica(p.get());
        e->salva();
        auto *v = apri(p);
        auto *soggetti = v->getViewContattiPratica()->getLista();
        QAbstractItemModelTester tester(soggetti, QAbstractItemModelTester::FailureReportingMode::QtTest);
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario")).get());
        const auto ruoli = soggetti->roleNames();
        QCOMPARE(ruoli.value(ListaDBObject::RuoloEtichetta), QByteArray("etichetta"));
        QCOMPARE(ruoli.value(ListaDBObject::RuoloMessaggio), QByteArray("messaggio"));
        QCOMPARE(ruoli.value(ListaDBObject::RuoloIcona), QByteArray("icona"));
        QCOMPARE(soggetti->data(soggetti->index(0), ListaDBObject::RuoloEtichetta).toString(),
                 QStringLiteral("Cliente Rossi Mario"));
        auto *eventi = v->getViewEventiPratica()->getLista();
        QAbstractItemModelTester testerEventi(eventi, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(eventi->data(eventi->index(0), ListaDBObject::RuoloEtichetta).toString(),
                 QStringLiteral("10 Marzo 2014 09:05 Evento esterno"));
        QCOMPARE(eventi->data(eventi->index(0), ListaDBObject::RuoloMessaggio).toString(), QStringLiteral("Deposito"));
        QVERIFY(eventi->data(eventi->index(0), ListaDBObject::RuoloIcona).toUrl().toString().endsWith(
            QStringLiteral("/eventoesterno48.png")));
        // A list without a row function shows the record's text form alone.
        const auto semplice = ListaDBObject::crea({p});
        QCOMPARE(semplice->data(semplice->index(0), ListaDBObject::RuoloEtichetta).toString(), p->toString());
        QCOMPARE(semplice->data(semplice->index(0), ListaDBObject::RuoloMessaggio).toString(), QString());
    }

    void luogoScelto()
    {
        const auto p = pratica(3, 2014, QString(), QStringLiteral("Causa"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("1"));
        p->getFasiTemporaneo()->append(f);
        p->salva();
        auto *v = apri(Pratiche::getFromId(p->getId()));
        v->getViewDatiPratica()->setNumeroRuolo(QStringLiteral("77"));
        v->getViewDatiPratica()->selezioneLuogo();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::COMUNI);
        QVERIFY(ComuneSelector::getInstance().isSeleziona());
        auto roma = std::make_shared<Comune>();
        roma->setCitta(QStringLiteral("Roma"));
        roma->salva();
        ComuneSelector::getInstance().setOggettoSelezionato(roma);
        nav->popView();
        auto *dati = corrente()->getViewDatiPratica();
        QCOMPARE(corrente()->getIndiceBottoneOld(), 0);
        QCOMPARE(dati->getLuogoAutorita(), QStringLiteral("Roma"));
        QCOMPARE(dati->getNumeroRuolo(), QStringLiteral("77")); // copied before the push
        QVERIFY(!ComuneSelector::getInstance().isSeleziona());
    }

    void uscitaConSi()
    {
        auto *v = nuovaConFase(9);
        v->esci();
        rispondi(true);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 1);
        QCOMPARE(conta(Definizioni::TABELLAFASI), 1);
    }

    void iconaEliminaPerDensita_data()
    {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<QString>("icona");
        QTest::newRow("160") << 1.0 << "assets/icons/low/delete1.png";
        QTest::newRow("240") << 1.5 << "assets/icons/med/delete2.png";
        QTest::newRow("320") << 2.0 << "assets/icons/high/delete3.png";
        QTest::newRow("120, sotto le tre") << 0.75 << "assets/icons/low/delete1.png";
        QTest::newRow("480, sopra le tre") << 3.0 << "assets/icons/high/delete3.png";
    }
    void iconaEliminaPerDensita()
    {
        QFETCH(double, fattore);
        QFETCH(QString, icona);
        Icone::setScaleFactor(fattore);
        QVERIFY(ContattiPraticaView::getIconaElimina().toString().endsWith(icona));
    }

private:
    static std::shared_ptr<Pratica> nuovaDaDb();
};

std::shared_ptr<Pratica> TestPraticaView::nuovaDaDb()
{
    return Pratiche::getFromId(valore(QStringLiteral("SELECT id FROM pratiche")));
}

ORVAN_TEST(TestPraticaView)

// The statistics pages of the list and of the case-file panels.
class TestStatistichePratiche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Statistiche> statistiche;
    std::unique_ptr<Navigatore> nav;

    template<typename T>
    T *corrente() { return qobject_cast<T *>(nav->getSchermataCorrente()); }

private slots:
    void init()
    {
        ambiente.azzera();
        statistiche = std::make_unique<Statistiche>();
        apriDatabase();
        nav = std::make_unique<Navigatore>();
        registraPratiche(*nav);
        nav->pushView(NomiSchermate::PRATICHE);
    }
    void cleanup()
    {
        nav.reset();
        statistiche.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void nuovaPraticaEPrimaFase()
    {
        auto *lista = corrente<PraticheView>();
        lista->nuovo();
        // Recorded at the press, even when no class is chosen.
        QCOMPARE(statistiche->pagine(), QStringList{"pratica/nuova_pratica"});
        lista->scegliClasse(1);
        auto *dati = corrente<PraticaView>()->getViewDatiPratica();
        dati->getCalloutNuovaFase()->scegli(0);
        // The first phase records nothing; the next one does.
        QCOMPARE(statistiche->pagine(), (QStringList{"pratica/nuova_pratica", "pratica/classe/Penale"}));
        dati->nuovaFase();
        QCOMPARE(statistiche->pagine().last(), QStringLiteral("pratica/nuova_fase"));
    }

    void pannelli_data()
    {
        QTest::addColumn<int>("pannello");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("schermata");
        QTest::newRow("aggiungi soggetto") << 1 << "pratica/aggiungi_contatto" << NomiSchermate::CONTATTI;
        QTest::newRow("nuovo evento, pratica salvata") << 2 << "pratica/nuovo_evento" << NomiSchermate::APPUNTAMENTO;
    }
    void pannelli()
    {
        QFETCH(int, pannello);
        QFETCH(QString, pagina);
        QFETCH(QString, schermata);
        PraticaSelector::getInstance().setOggettoDaAprire(pratica(3, 2014, QString(), QStringLiteral("Causa")));
        nav->pushView(NomiSchermate::PRATICA);
        auto *v = corrente<PraticaView>();
        if (pannello == 1)
            v->getViewContattiPratica()->aggiungiHandler();
        else
            v->getViewEventiPratica()->nuovoEventoClickHandler();
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        QCOMPARE(nav->getNomeCorrente(), schermata);
        QCOMPARE(statistiche->pagine(), QStringList{pagina});
    }
};

ORVAN_TEST(TestStatistichePratiche)

// The series field in the real window, typed with real keys: its limit of
// five never leaves half a character, so the field, the record, the file and
// the list all hold the same text.
class TestSeriePratica : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void serieDigitata_data()
    {
        const QString emoji = QStringLiteral(u"\U0001F600");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("serie");
        QTest::newRow("emoji al limite: lasciata fuori") << "ABCD" + emoji << "ABCD";
        QTest::newRow("emoji prima del limite: intera") << "AB" + emoji + "CD" << "AB" + emoji + "C";
        QTest::newRow("emoji oltre un'altra al limite") << "ABC" + emoji + emoji << "ABC" + emoji;
        QTest::newRow("lettere accentate") << QStringLiteral("Àèìòùé") << QStringLiteral("Àèìòù");
    }
    void serieDigitata()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, serie);
        AppFinestra app;
        QVERIFY(app.entraFinoAllaHome());
        app.schermata<OrvanHomeView>()->premi(QStringLiteral("Pratiche"));
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICHE));
        QVERIFY(app.clic("btnNuovo"));
        QTRY_VERIFY(app.schermata<PraticheView>()->getCalloutClassi()->isAperto());
        app.schermata<PraticheView>()->scegliClasse(0);
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICA));
        auto *dati = app.schermata<PraticaView>()->getViewDatiPratica();
        QTRY_VERIFY(dati->getCalloutNuovaFase()->isAperto());
        dati->getCalloutNuovaFase()->scegli(0);
        QTRY_VERIFY(!dati->getCalloutNuovaFase()->isAperto());

        auto *campo = app.elemento("serie");
        QVERIFY(app.scrivi(campo, digitato));
        QCOMPARE(campo->property("text").toString(), serie);
        QCOMPARE(dati->getSerie(), serie);
        QVERIFY(app.scrivi(app.elemento("numero"), QStringLiteral("1")));
        QVERIFY(app.clic("btnSalva"));

        QVERIFY(app.attendiPagina(NomiSchermate::PRATICHE));
        QCOMPARE(valori(QStringLiteral("SELECT serie FROM pratiche")), QStringList{serie});
        const QString anno = QString::number(Orologio::adessoData().date().year());
        QCOMPARE(app.schermata<PraticheView>()->getPratiche()->get<Pratica>(0)->getNumeroSerieAnno(),
                 QStringLiteral("1/") + serie + QLatin1Char('/') + anno);
    }
};

ORVAN_TEST(TestSeriePratica)
#include "tst_praticaview.moc"
