// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Percorso.h"

#include "AppFotografata.h"
#include "backup/GestoreBackup.h"
#include "common/Definizioni.h"
#include "common/DefinizioniCommon.h"
#include "common/FileId.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "control/PraticaUtil.h"
#include "control/Tariffa2014.h"
#include "database/Resolver.h"
#include "diagnostics/TestView.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "views/OrvanHomeView.h"
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/ListaAppuntamentiView.h"
#include "views/calcoli/CalcoliView.h"
#include "views/calcoli/ContributoUnificatoView.h"
#include "views/calcoli/TariffeView.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/CalloutModal.h"
#include "views/common/ContattoSelector.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"
#include "views/comuni/ComuniView.h"
#include "views/contatti/ContattiView.h"
#include "views/database/BackupView.h"
#include "views/database/RipristinoView.h"
#include "views/login/LoginView.h"
#include "views/note/NoteView.h"
#include "views/pratiche/CalloutNuovaFase.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"
#include "views/ricerca/RicercaView.h"
#include "views/strumenti/StrumentiView.h"
#include "views/sync/SyncView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// A backup manager that answers at once with three restore points.
class GestoreBackupFoto : public GestoreBackup
{
public:
    void setListener(ProgressListener *listener) override { m_listener = listener; }
    void inizializza(QObject *) override {}
    void eseguiBackup() override {}
    void eseguiRestore(const QString &) override {}
    void getListaFileRestore() override
    {
        QList<FileId> punti;
        for (const char *giorno : {"2024-05-07", "2024-04-30", "2024-03-15"}) {
            FileId f;
            f.setId(QString::fromLatin1(giorno));
            f.setDescrizione(QStringLiteral("Orvan Mobile Backup ") + QString::fromLatin1(giorno) + QStringLiteral(".sqlite"));
            punti << f;
        }
        if (m_listener)
            m_listener->setDati(QVariant::fromValue(punti));
    }

private:
    ProgressListener *m_listener = nullptr;
};

template<typename T>
T *corrente(Navigatore &nav)
{
    return qobject_cast<T *>(nav.getSchermataCorrente());
}

void attendi(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

bool PercorsoFotografie::installaTabelle(const QString &cartellaInstallazione)
{
    const QString cartella = cartellaInstallazione + QStringLiteral("/tabelle");
    bool riuscito = QDir().mkpath(cartella);
    for (const char *file : {"contributo.sqlite", "tariffe2014.sqlite", "dannobiologico.sqlite"}) {
        QFile::remove(cartella + QLatin1Char('/') + QLatin1String(file));
        riuscito = QFile::copy(QStringLiteral(ORVAN_TABELLE_DIR "/") + QLatin1String(file),
                               cartella + QLatin1Char('/') + QLatin1String(file))
                   && riuscito;
    }
    return riuscito;
}

std::function<bool()> PercorsoFotografie::su(const char *nome) const
{
    return [this, nome] { return nav.getNomeCorrente() == QLatin1String(nome); };
}

QObject *PercorsoFotografie::elemento(const char *nome) const
{
    auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
    auto *pagina = pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
    return pagina ? pagina->findChild<QQuickItem *>(QLatin1String(nome)) : nullptr;
}

void PercorsoFotografie::sulTelefonoDallaHome(const char *pulsante)
{
    finestra->resize(480, 800);
    // The new size reaches the screen facts before the next screen reads them.
    QCoreApplication::processEvents();
    dallaHome(pulsante);
}

void PercorsoFotografie::dallaHome(const char *pulsante)
{
    nav.popToFirstView(Transizione::Nessuna);
    corrente<OrvanHomeView>(nav)->premi(QLatin1String(pulsante));
}

int PercorsoFotografie::percorri(const std::function<bool(const Tappa &)> &fermata) const
{
    int fallite = 0;
    for (const auto &t : m_tappe) {
        if (t.azione)
            t.azione();
        const QDeadlineTimer limite(60000);
        while (t.pronta && !t.pronta() && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (t.pronta && !t.pronta()) {
            std::fprintf(stderr, "%s: la schermata non arriva\n", qPrintable(t.nome));
            ++fallite;
            continue;
        }
        attendi(600); // transitions and bindings settle before the stop is looked at
        if (!fermata(t))
            ++fallite;
    }
    return fallite;
}

PercorsoFotografie::~PercorsoFotografie() = default;

// On the Android phone of the tools the home menu shows its exit button too.
PercorsoFotografie::PercorsoFotografie(AppFotografata &app, TestiPercorso testi)
    : nav(*app.orvan.getNavigatore())
    , finestra(app.finestra)
    , m_testi(std::move(testi))
    , m_backup(std::make_shared<GestoreBackupFoto>())
{
    m_tappe = {
        {QStringLiteral("01-splash"), {}, {}},
        {QStringLiteral("02-login-primo-avvio"), {},
         [this] {
             auto *splash = finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
             return su("LoginView")() && splash && !splash->isVisible();
         }},
        {QStringLiteral("03-condizioni"), [this] { corrente<LoginView>(nav)->login(); }, su("EulaView")},
        {QStringLiteral("04-home"), [this] { QMetaObject::invokeMethod(nav.getSchermataCorrente(), "accetto"); },
         su("OrvanHomeView")},
        {QStringLiteral("05-home-uscita"),
         [this] { corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Esci")); }, {}},
        {QStringLiteral("06-strumenti"),
         [this] {
             CodaPopUpSiNo::getInstance().rispondi(false);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Strumenti"));
         },
         su("StrumentiView")},
        {QStringLiteral("07-impostazioni"), [this] { corrente<StrumentiView>(nav)->apriImpostazioni(); },
         su("ImpostazioniView")},
        {QStringLiteral("08-ripristino"),
         [this] {
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("RipristinoView"));
         },
         su("RipristinoView")},
        {QStringLiteral("09-ripristino-conferma"),
         [this] { corrente<RipristinoView>(nav)->premiEliminaPreferenze(); }, {}},
        {QStringLiteral("10-aggiornamento"),
         [this] {
             PopUpOk::getInstance().chiudi();
             nav.replaceView(QStringLiteral("AggiornamentoView"));
         },
         su("AggiornamentoView")},
        {QStringLiteral("11-diagnostica"),
         [this] {
             nav.replaceView(QStringLiteral("TestView"));
             if (auto *t = corrente<TestView>(nav)) {
                 t->setTesto(QStringLiteral("http://192.168.1.10:8080/orvansync"));
                 t->provaNotifier();
             }
         },
         su("TestView")},
        {QStringLiteral("11a-contatti-vuota"),
         [this] { dallaHome("Contatti"); },
         su("ContattiView")},
        {QStringLiteral("11b-contatto-nuovo"), [this] { corrente<ContattiView>(nav)->nuovo(); }, su("Contatto")},
        {QStringLiteral("11c-note-vuota"),
         [this] {
             nav.popToFirstView(Transizione::Nessuna);
             ContattoSelector::getInstance().resetOggettoDaAprire();
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Note"));
         },
         su("NoteView")},
        {QStringLiteral("11d-ricerca-vuota"),
         [this] { dallaHome("Ricerca"); },
         su("RicercaView")},
        {QStringLiteral("12-pratiche-vuota"),
         [this] { dallaHome("Pratiche"); },
         su("PraticheView")},
        {QStringLiteral("13-pratiche-classi"), [this] { corrente<PraticheView>(nav)->nuovo(elemento("btnNuovo")); }, {}},
        {QStringLiteral("14-pratica-prima-fase"), [this] { corrente<PraticheView>(nav)->scegliClasse(0); },
         su("PraticaView")},
        {QStringLiteral("15-pratica-dati"),
         [this] {
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->getCalloutNuovaFase()->scegli(1);
             dati->setNumero(QStringLiteral("128"));
             dati->setSerie(m_testi.serie);
             dati->setOggetto(record(QStringLiteral("Risarcimento danni Rossi contro Assicurazioni Bianchi")));
             dati->setNumeroRuolo(QStringLiteral("4521"));
             dati->setAnnoRuolo(QStringLiteral("2013"));
         },
         {}},
        {QStringLiteral("16-pratica-fasi"),
         [this] {
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->nuovaFase();
             dati->getCalloutNuovaFase()->scegli(2);
             dati->scegliFase(elemento("btnFase"));
         },
         {}},
        {QStringLiteral("17-pratica-soggetti"),
         [this] {
             auto *pv = corrente<PraticaView>(nav);
             pv->getViewDatiPratica()->sceltaFase(0);
             for (const auto &[cognome, nome, ruolo] :
                  {std::tuple{"Rossi", "Mario", Definizioni::RUOLOSOGGETTOCLIENTE},
                   std::tuple{"Assicurazioni Bianchi", "", Definizioni::RUOLOSOGGETTOCONTROPARTE},
                   std::tuple{"Verdi", "Anna", Definizioni::RUOLOSOGGETTOAVVOCATO}}) {
                 auto s = std::make_shared<Soggetto>();
                 s->setCognome(record(QString::fromUtf8(cognome)));
                 s->setNome(record(QString::fromUtf8(nome)));
                 s->setRuoloSoggetto(ruolo);
                 s->salva();
                 PraticaUtil::addContattoPratica(s.get());
             }
             pv->sposta(1);
         },
         {}},
        {QStringLiteral("18-pratica-eventi"),
         [this] {
             auto *pv = corrente<PraticaView>(nav);
             pv->salva(false);
             for (const auto &[descrizione, giorni, categoria] :
                  {std::tuple{"Prima udienza di comparizione", 20, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Deposito memoria istruttoria", 40, Appuntamento::CATEGORIA_ADEMPIMENTO}}) {
                 auto a = Agenda::getNuovoAppuntamento();
                 a->setDescrizione(record(QString::fromUtf8(descrizione)));
                 a->setDataInizio(a->getDataInizio().addDays(giorni));
                 a->setOraFine(a->getDataInizio().addSecs(3600));
                 a->setCategoria(record(categoria));
                 PraticaUtil::addAppuntamentoPratica(a, pv->getPratica().get());
             }
             pv->sposta(2);
         },
         {}},
        {QStringLiteral("19-pratiche-piena"),
         [this] {
             for (int n : {7, 35}) {
                 auto p = std::make_shared<Pratica>();
                 p->setNumeroPratica(n);
                 p->setAnnoPratica(2013);
                 p->setClassePratica(Definizioni::CLASSEPENALE);
                 p->setOggetto(record(QStringLiteral("Procedimento penale a carico di Neri")));
                 p->salva();
             }
             corrente<PraticaView>(nav)->salva(true);
         },
         su("PraticheView")},
        // A second case file with the first one's number, series and year:
        // the save fails and the message box says why.
        {QStringLiteral("19a-pratica-doppia"),
         [this] {
             auto *lista = corrente<PraticheView>(nav);
             lista->nuovo(elemento("btnNuovo"));
             lista->scegliClasse(0);
             auto *pv = corrente<PraticaView>(nav);
             auto *dati = pv->getViewDatiPratica();
             dati->getCalloutNuovaFase()->scegli(1);
             dati->setNumero(QStringLiteral("128"));
             dati->setSerie(m_testi.serie);
             pv->salva(true);
         },
         [] { return PopUpOk::getInstance().isAperto(); }},
        {QStringLiteral("20-pratiche-ordina"),
         [this] {
             PopUpOk::getInstance().chiudi();
             corrente<PraticaView>(nav)->esciSenzaSalvare();
             corrente<PraticheView>(nav)->apriOrdinamento(elemento("calloutOrdinamento"));
         },
         su("PraticheView")},
        {QStringLiteral("21-tablet-pratiche"),
         [this] {
             corrente<PraticheView>(nav)->getCalloutOrdinamento()->close();
             finestra->resize(800, 1280);
         },
         {}},
        {QStringLiteral("22-tablet-pratica-dati"), [this] { corrente<PraticheView>(nav)->apri(0); }, su("PraticaView")},
        {QStringLiteral("22a-tablet-contatti"),
         [this] {
             PraticaUtil::reset();
             PraticaSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Contatti");
         },
         su("ContattiView")},
        {QStringLiteral("22b-contatti-piena"), [this] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("22c-contatto"), [this] { corrente<ContattiView>(nav)->apri(2); }, su("Contatto")},
        {QStringLiteral("22d-comuni"),
         [this] {
             ContattoSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Strumenti");
             if (!m_testi.comuneAggiunto.isEmpty()) {
                 Comune c;
                 c.setCitta(m_testi.comuneAggiunto);
                 c.salva();
             }
             corrente<StrumentiView>(nav)->apriComuni();
         },
         su("ComuniView")},
        {QStringLiteral("22e-comuni-filtro"),
         [this] {
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", m_testi.comuneAggiunto.isEmpty() ? QStringLiteral("Nard") : m_testi.comuneAggiunto);
         },
         {}},
        {QStringLiteral("22f-comune"), [this] { corrente<ComuniView>(nav)->apri(0); }, su("ComuneView")},
        {QStringLiteral("22g-note-piena"),
         [this] {
             nav.popToFirstView(Transizione::Nessuna);
             for (const auto &[titolo, testo] :
                  {std::pair{"Udienza Rossi", "Portare la perizia medico-legale e le ricevute delle spese mediche"},
                   std::pair{"Cliente Verdi", "Richiamare per la firma del mandato"}}) {
                 Nota n;
                 n.setTitolo(record(QString::fromUtf8(titolo)));
                 n.setTesto(record(QString::fromUtf8(testo)));
                 n.salva();
             }
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Note"));
         },
         su("NoteView")},
        {QStringLiteral("22h-nota"), [this] { corrente<NoteView>(nav)->apri(0); }, su("NotaView")},
        {QStringLiteral("22i-ricerca-risultati"),
         [this] {
             dallaHome("Ricerca");
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", QStringLiteral("Rossi"));
         },
         su("RicercaView")},
        {QStringLiteral("22j-ricerca-categorie"),
         [this] { corrente<RicercaView>(nav)->apriCategorie(elemento("btnMostra")); }, {}},
        // The password screen in both modes and the backup screen with restore points.
        {QStringLiteral("22k-cifratura-crea"),
         [this] {
             corrente<RicercaView>(nav)->getCalloutCategorie()->close();
             finestra->resize(480, 800);
             dallaHome("Cifratura");
         },
         su("CifraturaView")},
        {QStringLiteral("22l-cifratura-cambia"),
         [this] {
             ResolverGenerico::getInstance().ricifraDatabase(QStringLiteral("Studio2024x"), QString());
             dallaHome("Cifratura");
             if (auto *campo = elemento("vecchiaPassword"))
                 campo->setProperty("text", QStringLiteral("Studio2024x"));
         },
         su("CifraturaView")},
        {QStringLiteral("22l2-tablet-cifratura"), [this] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("22m-backup"),
         [this] {
             finestra->resize(480, 800);
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("BackupView"), QVariant::fromValue(PuntatoreGestoreBackup(m_backup)),
                          Transizione::Nessuna);
             corrente<BackupView>(nav)->inizializzaAccesso();
         },
         su("BackupView")},
        {QStringLiteral("22n-backup-punti"), [this] { corrente<BackupView>(nav)->eseguiRipristino(); }, {}},
        {QStringLiteral("22o-tablet-backup"), [this] { finestra->resize(800, 1280); }, {}},
        // The sync screens; the run posts to a local peer that takes the first
        // message and never answers, so the screen stays mid-run with its log.
        {QStringLiteral("24-sync"),
         [this] { sulTelefonoDallaHome("Sync"); },
         su("SyncView")},
        {QStringLiteral("24a-sync-in-corso"),
         [this] {
             m_muto = std::make_unique<QTcpServer>();
             m_muto->listen(QHostAddress::LocalHost);
             Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER,
                                             QStringLiteral("127.0.0.1:%1").arg(m_muto->serverPort()));
             auto *s = corrente<SyncView>(nav);
             s->setVerbose(true);
             s->sincronizza();
         },
         {}},
        {QStringLiteral("24b-sync-impostazioni"), [this] { corrente<SyncView>(nav)->apriImpostazioni(); },
         su("ImpostazioniSyncView")},
        {QStringLiteral("24c-tablet-sync-impostazioni"), [this] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("24d-tablet-sync-info"),
         [this] {
             nav.popView(Transizione::Nessuna);
             corrente<SyncView>(nav)->apriInfo();
         },
         su("SyncInfoView")},
        {QStringLiteral("24e-sync-info"), [this] { finestra->resize(480, 800); }, {}},
        // The calculators menu and both calculators with a result.
        {QStringLiteral("25a-calcoli"),
         [this] { sulTelefonoDallaHome("Calcoli"); },
         su("CalcoliView")},
        {QStringLiteral("25b-contributo"), [this] { corrente<CalcoliView>(nav)->apriContributoUnificato(); },
         su("ContributoUnificatoView")},
        {QStringLiteral("25c-contributo-calcolato"),
         [this] {
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->scegliValore(cu->getValori().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
             cu->spunta(0, true);
             cu->calcola();
         },
         {}},
        {QStringLiteral("25d-contributo-classi"),
         [this] { corrente<ContributoUnificatoView>(nav)->getCalloutClasse()->open(elemento("calloutClasse"), true); },
         {}},
        {QStringLiteral("25e-tariffe"),
         [this] {
             corrente<ContributoUnificatoView>(nav)->getCalloutClasse()->close();
             corrente<ContributoUnificatoView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione")));
             t->scegliScaglione(t->getEtichetteScaglioni().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
         },
         su("TariffeView")},
        {QStringLiteral("25f-tablet-tariffe"), [this] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("25g-tablet-contributo"),
         [this] {
             corrente<TariffeView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriContributoUnificato();
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->scegliClasse(cu->getClassi().indexOf(QStringLiteral("Civile - Lavoro e previdenza")));
             cu->calcola();
         },
         su("ContributoUnificatoView")},
        {QStringLiteral("25h-tablet-calcoli"), [this] { corrente<ContributoUnificatoView>(nav)->indietro(); },
         su("CalcoliView")},
        // The 2014 tariff of a penal authority and of the longest kind of
        // proceeding, on both phones and the tablet.
        {QStringLiteral("25i-tablet-tariffe-penale"),
         [this] {
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_PENALE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Penale – Tribunale monocratico")));
             t->scegliScaglione(0);
         },
         su("TariffeView")},
        {QStringLiteral("25j-tariffe-penale"), [this] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("25k-alto-tariffe-penale"), [this] { finestra->resize(640, 1136); }, {}},
        {QStringLiteral("25l-alto-tariffe-procedimento-lungo"),
         [this] {
             auto *t = corrente<TariffeView>(nav);
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_CIVILE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(
                 QStringLiteral("Esecuzione presso terzi, per consegna e rilascio, in forma specifica")));
             t->scegliScaglione(0);
         },
         {}},
        {QStringLiteral("25m-tariffe-procedimento-lungo"), [this] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("25n-tablet-tariffe-procedimento-lungo"), [this] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("25o-tariffe-procedimenti"),
         [this] {
             finestra->resize(480, 800);
             QCoreApplication::processEvents();
             auto *t = corrente<TariffeView>(nav);
             t->getCalloutDescrizioni()->open(elemento("calloutDescrizioni"), true);
             QCoreApplication::processEvents();
             if (auto *lista = finestra->findChild<QQuickItem *>(QStringLiteral("listaDescrizioni")))
                 QMetaObject::invokeMethod(lista, "positionViewAtIndex",
                                           Q_ARG(int, int(t->getDescrizioni().indexOf(t->getDescrizioneSelezionata()))),
                                           Q_ARG(int, 1 /* ListView.Center */));
         },
         {}},
        // The agenda: month, day list, event, postponement and the full list.
        {QStringLiteral("26a-agenda-mese"),
         [this] {
             const QDate oggi = Orologio::adessoData().date();
             for (const auto &[descrizione, giorni, ora, categoria] :
                  {std::tuple{"Udienza Rossi contro Bianchi", 0, 9, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Incontro con il cliente Verdi", 0, 15, Appuntamento::CATEGORIA_APPUNTAMENTO},
                   std::tuple{"Deposito comparsa conclusionale", 7, 12, Appuntamento::CATEGORIA_ADEMPIMENTO},
                   std::tuple{"Udienza di precisazione delle conclusioni", 11, 10, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Convegno dell'Ordine", 17, 14, Appuntamento::CATEGORIA_EVENTOESTERNO}}) {
                 Appuntamento a;
                 a.setDescrizione(record(QString::fromUtf8(descrizione)));
                 a.setDataInizio(QDateTime(oggi.addDays(giorni), QTime(ora, 0)));
                 a.setOraFine(QDateTime(oggi.addDays(giorni), QTime(ora + 1, 30)));
                 a.setCategoria(record(categoria));
                 a.salva();
             }
             sulTelefonoDallaHome("Agenda");
         },
         su("AgendaMeseView")},
        {QStringLiteral("26b-agenda-giorno"),
         [this] {
             auto *m = corrente<AgendaMeseView>(nav);
             const int cella = m->getMese()->getCellaOggi();
             const int lato = m->getMese()->getSquareSize();
             m->mouseDownHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
             m->mouseUpHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26c-evento"), [this] { corrente<ListaAppuntamentiView>(nav)->changingHandler(0); },
         su("AppuntamentoView")},
        {QStringLiteral("26d-evento-rinvio-domanda"), [this] { corrente<AppuntamentoView>(nav)->rinvia(); }, {}},
        {QStringLiteral("26e-rinvio"), [this] { CodaPopUpSiNo::getInstance().rispondi(true); },
         su("RinviaAppuntamentoView")},
        {QStringLiteral("26f-agenda-elenco"),
         [this] {
             QMetaObject::invokeMethod(nav.getSchermataCorrente(), "rinvia");
             dallaHome("Agenda");
             corrente<AgendaMeseView>(nav)->lista();
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26g-evento-nuovo"), [this] { corrente<ListaAppuntamentiView>(nav)->nuovoAppuntamento(); },
         su("AppuntamentoView")},
        {QStringLiteral("26h-tablet-evento-nuovo"), [this] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("26i-tablet-agenda-mese"),
         [this] {
             AppuntamentoSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Agenda");
         },
         su("AgendaMeseView")},
        {QStringLiteral("26j-tablet-evento"),
         [this] {
             nav.replaceView(QStringLiteral("ListaAppuntamentiView"));
             corrente<ListaAppuntamentiView>(nav)->changingHandler(0);
         },
         su("AppuntamentoView")},
        {QStringLiteral("23-login-password"),
         [this] {
             finestra->resize(480, 800);
             AppuntamentoSelector::getInstance().resetOggettoDaAprire();
             PraticaUtil::reset();
             PraticaSelector::getInstance().resetOggettoDaAprire();
             // A database keyed with the user's password: the field shows.
             Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true);
             nav.popToFirstView(Transizione::Nessuna);
             nav.replaceView(QStringLiteral("LoginView"));
         },
         su("LoginView")},
    };
}
