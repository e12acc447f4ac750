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
#include "control/Comuni.h"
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
#include "views/database/CifraturaView.h"
#include "views/database/RipristinoView.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"
#include "views/info/RichiediDemoViewNew.h"
#include "views/login/LoginView.h"
#include "views/note/NotaView.h"
#include "views/note/NoteView.h"
#include "views/pratiche/CalloutNuovaFase.h"
#include "views/pratiche/ContattiPraticaView.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/EventiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"
#include "views/ricerca/RicercaView.h"
#include "views/strumenti/StrumentiView.h"
#include "views/strumenti/TemiView.h"
#include "views/sync/SyncView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// A backup manager that answers at once with three restore points.
class GestoreBackupFoto : public GestoreBackup
{
public:
    // Keeps a plain pointer without taking ownership, so the listener must still exist when
    // getListaFileRestore runs.
    void setListener(ProgressListener *listener) override { m_listener = listener; }
    void inizializza(QObject *) override {}
    void eseguiBackup() override {}
    void eseguiRestore(const QString &) override {}
    // Calls the listener back from inside the request itself, so the restore points have been
    // delivered by the time this returns and no wait is needed.
    void getListaFileRestore() override
    {
        QList<FileId> punti;
        // Fixed dates, newest first, so the list is the same in each run. The newest, 7 May 2024,
        // lies 13 days before the clock that AppFotografata::avvia fixes at 20 May 2024.
        for (const char *giorno : {"2024-05-07", "2024-04-30", "2024-03-15"}) {
            FileId f;
            f.setId(QString::fromLatin1(giorno));
            f.setDescrizione(QStringLiteral("Orvan Mobile Backup ") + QString::fromLatin1(giorno) + QStringLiteral(".sqlite"));
            punti << f;
        }
        // With no listener set, the list is built and dropped without an error.
        if (m_listener)
            m_listener->setDati(QVariant::fromValue(punti));
    }

private:
    ProgressListener *m_listener = nullptr;
};

// Gives the current screen as T, or null when another screen is showing. Most steps use the result
// without a test, so a step may only name the screen that the steps before it have surely reached.
template<typename T>
T *corrente(Navigatore &nav)
{
    return qobject_cast<T *>(nav.getSchermataCorrente());
}

// A pop-up opening or closing: its enter or exit transition still runs.
bool popupInTransizione(const QQuickItem *radice)
{
    // Walks the visual tree, depth first. Pop-ups do not sit under the page that declares them but
    // in an overlay of the window, so callers pass the window's content item.
    for (const QQuickItem *item : radice->childItems()) {
        // QQuickPopupItem is the visual part of a Qt Quick Controls pop-up and its QObject parent
        // is the pop-up itself, which carries `opened`. That property is false while the enter or
        // exit transition runs, so visible but not opened means moving.
        if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent()
            && !item->parent()->property("opened").toBool())
            return true;
        if (popupInTransizione(item))
            return true;
    }
    return false;
}

// A pop-up fully open on screen.
bool popupAperto(const QQuickItem *radice)
{
    for (const QQuickItem *item : radice->childItems()) {
        // The same test as above with `opened` true: a pop-up still sliding in does not count yet,
        // nor does one on its way out.
        if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent()
            && item->parent()->property("opened").toBool())
            return true;
        if (popupAperto(item))
            return true;
    }
    return false;
}
} // namespace

// Puts fresh copies of the reference tables in the installation's "tabelle" folder, creating it if
// needed. True only if the folder and all four copies succeeded.
bool PercorsoFotografie::installaTabelle(const QString &cartellaInstallazione)
{
    const QString cartella = cartellaInstallazione + QStringLiteral("/tabelle");
    bool riuscito = QDir().mkpath(cartella);
    for (const char *file : {"autorita.sqlite", "contributo.sqlite", "tariffe2014.sqlite", "dannobiologico.sqlite"}) {
        // QFile::copy never overwrites, so a table left by an earlier run would make the copy
        // fail. The result is ignored because on a first run there is nothing to remove.
        QFile::remove(cartella + QLatin1Char('/') + QLatin1String(file));
        // The copy stands on the left of `&&` so that it still runs after an earlier failure: one
        // missing table does not keep the others from being installed.
        riuscito = QFile::copy(QStringLiteral(ORVAN_TABELLE_DIR "/") + QLatin1String(file),
                               cartella + QLatin1Char('/') + QLatin1String(file))
                   && riuscito;
    }
    return riuscito;
}

// Builds a condition to be asked later: the name of the current screen is read at each call, not
// here. The closure keeps the bare `nome` pointer, so pass string literals or text that lives as
// long as the walk.
std::function<bool()> PercorsoFotografie::su(const char *nome) const
{
    return [this, nome] { return nav.getNomeCorrente() == QLatin1String(nome); };
}

// Finds an item by its objectName under the page on top of the stack. Pages lower in the stack may
// hold items of the same name, which a search from the window could return instead. Null when the
// stack, the page or the item is missing.
QObject *PercorsoFotografie::elemento(const char *nome) const
{
    auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
    auto *pagina = pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
    return pagina ? pagina->findChild<QQuickItem *>(QLatin1String(nome)) : nullptr;
}

// Does not tell which pop-up is open. A step that opens a second panel must therefore close the
// first one, or the condition could be met by the old panel and the new one never waited for.
std::function<bool()> PercorsoFotografie::conPopup() const
{
    return [this] { return popupAperto(finestra->contentItem()); };
}

void PercorsoFotografie::scorriFinoA(const char *nome)
{
    // As the user scrolls a field into view before tapping it: its panel
    // moves only as far as needed to show it whole.
    auto *campo = qobject_cast<QQuickItem *>(elemento(nome));
    // Climbs the visual parents to the nearest scrolling area. A field that was not found, or that
    // sits in no such area, ends at the return below with nothing moved.
    QQuickItem *area = campo ? campo->parentItem() : nullptr;
    while (area && !area->inherits("QQuickFlickable"))
        area = area->parentItem();
    if (!area)
        return;
    // The field's rectangle is taken in the coordinates of the scrolled content, which do not
    // change with the scroll position, so it can be compared directly with contentY.
    auto *contenuto = area->property("contentItem").value<QQuickItem *>();
    const QRectF r = campo->mapRectToItem(contenuto, QRectF(0, 0, campo->width(), campo->height()));
    const double y = area->property("contentY").toDouble();
    // The furthest the panel can scroll, held at zero when the content is shorter than the panel.
    const double massimo = std::max(0.0, area->property("contentHeight").toDouble() - area->height());
    // Example: a panel 600 high at contentY 0 with content 1500 high, and a field from 700 to 740.
    // The bottom, 740, is past 600, so contentY becomes min(900, 740 - 600) = 140 and the field
    // rests on the lower edge. A field above the view is aligned to the upper edge instead.
    if (r.bottom() > y + area->height())
        area->setProperty("contentY", std::min(massimo, r.bottom() - area->height()));
    else if (r.top() < y)
        area->setProperty("contentY", r.top());
}

void PercorsoFotografie::tocca(const char *campo)
{
    // What the field's own tap runs, once it is in view.
    scorriFinoA(campo);
    // "toccato" is looked up by name at run time. A missing field does nothing here; it shows up
    // later, when the stop's condition is not met in time.
    if (QObject *c = elemento(campo))
        QMetaObject::invokeMethod(c, "toccato");
}

// Lets the screen come to rest before it is handed to the caller of the walk. It reports nothing:
// after the time limit the stop goes on with whatever is on screen.
void PercorsoFotografie::assesta() const
{
    // Done once the page and the pop-ups have ended their transitions and
    // nothing has been drawn for a while (a blinking cursor draws twice a
    // second); a running busy indicator never rests, hence the limit.
    constexpr qint64 quiete = 150;
    QElapsedTimer t;
    t.start();
    // Starting from zero makes the wait last at least 150 ms even if no frame is drawn. A frame at
    // 320 ms moves the earliest end to 470 ms.
    qint64 ultimoDisegno = 0;
    // Passing the window as context runs the lambda on the window's thread, also when the frame is
    // swapped on a render thread, so the plain variable needs no lock.
    const auto connessione = QObject::connect(finestra, &QQuickWindow::frameSwapped, finestra,
                                              [&] { ultimoDisegno = t.elapsed(); });
    auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
    while (t.elapsed() < 4000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Three things must hold at once: no recent frame, no page transition in the stack and no
        // pop-up in motion. Quiet alone is not enough, as a transition may not have drawn its
        // first frame yet. A missing stack counts as not busy.
        if (t.elapsed() - ultimoDisegno >= quiete && !(pila && pila->property("busy").toBool())
            && !popupInTransizione(finestra->contentItem()))
            break;
    }
    // The lambda refers to local variables, so the connection must not outlive this call; the next
    // frame would otherwise write into a dead stack frame.
    QObject::disconnect(connessione);
}

// Goes back to the first page without animation and presses a home button by its name. The first
// page must be the home, so this works only between stop 04-home and the last stop, which puts the
// login there.
void PercorsoFotografie::dallaHome(const char *pulsante)
{
    nav.popToFirstView(Transizione::Nessuna);
    corrente<OrvanHomeView>(nav)->premi(QLatin1String(pulsante));
}

// Runs the stops in order: action, wait for the condition, settling, then the callback. Returns
// how many stops failed, either because their screen did not come or because `fermata` returned
// false; zero means a complete walk.
int PercorsoFotografie::percorri(const std::function<bool(const Tappa &)> &fermata) const
{
    int fallite = 0;
    for (const auto &t : m_tappe) {
        if (t.azione)
            t.azione();
        // The minute starts after the action has returned, so time spent inside the action is not
        // counted.
        const QDeadlineTimer limite(60000);
        // Events must be processed while waiting, since the screens and the network advance
        // through them. A stop without a condition skips the wait and is only left to settle.
        while (t.pronta && !t.pronta() && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked again after the loop, so a screen that arrives just as the time runs out still
        // counts. Conditions are thus called many times and must change nothing.
        if (t.pronta && !t.pronta()) {
            std::fprintf(stderr, "%s: la schermata non arriva\n", qPrintable(t.nome));
            ++fallite;
            // The callback is skipped, so no wrong screen is passed on under this stop's name. The
            // walk still goes on, though later stops may build on the one that failed.
            continue;
        }
        assesta();
        if (!fermata(t))
            ++fallite;
    }
    return fallite;
}

// Defined where QTcpServer is a complete type, which the unique_ptr `m_muto` needs in order to
// delete it.
PercorsoFotografie::~PercorsoFotografie() = default;

// On the Android phone of the tools the home menu shows its exit button too.
// The walk keeps the window at its device's size from start to end.
PercorsoFotografie::PercorsoFotografie(AppFotografata &app, TestiPercorso testi)
    : nav(*app.orvan.getNavigatore())
    , finestra(app.finestra)
    , m_testi(std::move(testi))
    , m_backup(std::make_shared<GestoreBackupFoto>())
{
    // Both ask shared instances, so they say that a box is open but not which one. A step that
    // expects a new box has to close the old one first.
    const auto conOk = [] { return PopUpOk::getInstance().isAperto(); };
    const auto conDomanda = [] { return CodaPopUpSiNo::getInstance().isAperto(); };
    // Each entry is a name, an action and the condition that ends the wait; an empty condition
    // means that the action leaves the app on the same screen or needs only settling. The order is
    // part of the data: an action starts from the screen the previous one left, and records saved
    // early fill later lists. The prefixes do not give the running order: 23 comes last. The
    // lambdas hold `this`, so the object must stay where it was built.
    m_tappe = {
        {QStringLiteral("01-splash"), {}, {}},
        {QStringLiteral("02-login-primo-avvio"), {},
         [this] {
             // The login is already the current screen while the splash still covers it, so its
             // name alone would end the wait too early.
             auto *splash = finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
             return su("LoginView")() && splash && !splash->isVisible();
         }},
        {QStringLiteral("03-condizioni"), [this] { corrente<LoginView>(nav)->login(); }, su("EulaView")},
        {QStringLiteral("04-home"), [this] { QMetaObject::invokeMethod(nav.getSchermataCorrente(), "accetto"); },
         su("OrvanHomeView")},
        {QStringLiteral("05-home-uscita"),
         [this] { corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Esci")); }, conDomanda},
        {QStringLiteral("06-strumenti"),
         [this] {
             // The exit question of the previous stop is still open; answering no closes it and
             // keeps the app running.
             CodaPopUpSiNo::getInstance().rispondi(false);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Strumenti"));
         },
         su("StrumentiView")},
        {QStringLiteral("07-impostazioni"), [this] { corrente<StrumentiView>(nav)->apriImpostazioni(); },
         su("ImpostazioniView")},
        {QStringLiteral("07a-impostazioni-agenda"),
         [this] {
             // The next line already asks for the new screen, so the push must have made it
             // current by the time it returns.
             nav.pushView(QStringLiteral("ImpostazioniAgendaView"));
             corrente<ImpostazioniAgendaView>(nav)->setLuogo(false);
         },
         su("ImpostazioniAgendaView")},
        {QStringLiteral("07b-impostazioni-agenda-colore"),
         [this] { corrente<ImpostazioniAgendaView>(nav)->getPannelloColore()->open(elemento("calloutButton"), true); },
         conPopup()},
        // The theme's panels only open: a colour picked here would change
        // every screen after it.
        {QStringLiteral("07c-temi"),
         [this] {
             // Closes the colour panel left open by the previous stop, before its page is taken
             // off the stack.
             chiudiPopup();
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("TemiView"));
         },
         su("TemiView")},
        {QStringLiteral("07d-temi-colore-pulsanti"),
         [this] { corrente<TemiView>(nav)->getPannelloForeground()->open(elemento("calloutButtonForeground"), true); },
         conPopup()},
        {QStringLiteral("07e-temi-colore-sfondo"),
         [this] {
             chiudiPopup();
             corrente<TemiView>(nav)->getPannelloBackground()->open(elemento("calloutButtonBackground"), true);
         },
         conPopup()},
        {QStringLiteral("07f-info-contatti"),
         [this] {
             chiudiPopup();
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("OrvanInfoView"));
         },
         su("OrvanInfoView")},
        {QStringLiteral("07g-info-app"), [this] { nav.replaceView(QStringLiteral("OrvanMobileInfoView")); },
         su("OrvanMobileInfoView")},
        {QStringLiteral("07h-richiesta-demo"), [this] { nav.replaceView(QStringLiteral("RichiediDemoViewNew")); },
         su("RichiediDemoViewNew")},
        {QStringLiteral("07i-richiesta-demo-compilata"),
         [this] {
             auto *demo = corrente<RichiediDemoViewNew>(nav);
             demo->setNome(m_testi.lunghi ? QStringLiteral("Avv. Maria Assunta Bevilacqua Gualtieri della Torre")
                                          : QStringLiteral("Avv. Niccolò Bianchi"));
             demo->setTelefono(QStringLiteral("+39 06 1234567"));
         },
         {}},
        {QStringLiteral("07j-richiesta-demo-nome-mancante"),
         [this] {
             auto *demo = corrente<RichiediDemoViewNew>(nav);
             // The previous stop filled in the name. It is emptied again so that sending brings up
             // the message box instead of a request.
             demo->setNome(QString());
             demo->invia();
         },
         conOk},
        {QStringLiteral("08-ripristino"),
         [this] {
             // The message box is a shared instance and does not go away with its page. Left open,
             // it would cover the following shots and satisfy the next wait for a box at once.
             PopUpOk::getInstance().chiudi();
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
             // Tested for null because the screen is used right after the replacement. If it is
             // not current, the condition of this stop reports it.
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
             // The steps of dallaHome are written out here because the contact selector has to be
             // reset between the return home and the press of the button.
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
             // Stop 19a enters this number and series again to get a refused save, so the two
             // places must change together.
             dati->setNumero(QStringLiteral("128"));
             dati->setSerie(m_testi.serie);
             dati->setOggetto(record("Risarcimento danni Rossi contro Assicurazioni Bianchi",
                                     "Risarcimento danni da sinistro stradale Bevilacqua Gualtieri contro Compagnia "
                                     "Assicuratrice Meridionale"));
             dati->setNumeroRuolo(QStringLiteral("4521"));
             dati->setAnnoRuolo(QStringLiteral("2013"));
         },
         {}},
        // The data panel's drop-downs and date pickers, one after the other.
        {QStringLiteral("15a-pratica-tipi-fase"),
         [this] { corrente<PraticaView>(nav)->getViewDatiPratica()->nuovaFase(); }, conPopup()},
        {QStringLiteral("16-pratica-fasi"),
         [this] {
             // Picks in the panel that the previous stop left open, then opens the list of phases.
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->getCalloutNuovaFase()->scegli(2);
             dati->scegliFase(elemento("btnFase"));
         },
         conPopup()},
        {QStringLiteral("16a-pratica-stati"),
         [this] {
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->sceltaFase(0);
             dati->apriStati(elemento("statoPratica"));
         },
         conPopup()},
        {QStringLiteral("16b-pratica-data-creazione"),
         [this] {
             // The panel of states is closed first, so that the wait for a pop-up is about the
             // date picker and not about this one.
             corrente<PraticaView>(nav)->getViewDatiPratica()->getCalloutStati()->close();
             tocca("dataCreazione");
         },
         conPopup()},
        {QStringLiteral("16c-pratica-inizio-fase"),
         [this] {
             chiudiPopup();
             tocca("dataInizioFase");
         },
         conPopup()},
        {QStringLiteral("16d-pratica-autorita"),
         [this] {
             chiudiPopup();
             // `tocca` scrolls by itself; here the list is opened by a direct call, so the field
             // has to be brought into view first.
             scorriFinoA("autorita");
             corrente<PraticaView>(nav)->getViewDatiPratica()->apriAutorita();
         },
         conPopup()},
        {QStringLiteral("17-pratica-soggetti"),
         [this] {
             auto *pv = corrente<PraticaView>(nav);
             pv->getViewDatiPratica()->chiudiAutorita();
             pv->getViewDatiPratica()->sceltaFase(0);
             // A client, an opposing party and a lawyer, each saved and tied to the case file on
             // screen. Stop 22c later opens the contact at index 2, so at least three must exist.
             // The company has an empty first name in both the short and the long version.
             contatto("Rossi", "Bevilacqua Gualtieri della Torre di Valsassina", "Mario",
                      "Maria Assunta Immacolata Concetta Benedetta", Definizioni::RUOLOSOGGETTOCLIENTE, true);
             contatto("Assicurazioni Bianchi", "Compagnia Assicuratrice Meridionale Bianchi S.p.A.", "", "",
                      Definizioni::RUOLOSOGGETTOCONTROPARTE, true);
             contatto("Verdi", "Montecuccoli degli Erri Verdi di Castelvetro Po", "Anna",
                      "Anna Francesca Ludovica Beatrice Eleonora Sofia", Definizioni::RUOLOSOGGETTOAVVOCATO, true);
             pv->sposta(1);
         },
         {}},
        // The contact list picking a party for the case file.
        {QStringLiteral("17a-pratica-scegli-contatto"),
         [this] { corrente<PraticaView>(nav)->getViewContattiPratica()->aggiungiHandler(); }, su("ContattiView")},
        {QStringLiteral("18-pratica-eventi"),
         [this] {
             // Leaves the list of contacts without choosing one, which must bring the case file
             // back before the next line asks for it.
             corrente<ContattiView>(nav)->esci();
             auto *pv = corrente<PraticaView>(nav);
             // With false the case file is saved and stays on screen, as the move to another of
             // its panels below requires; with true, as in stop 19, the walk expects to be back at
             // the list.
             pv->salva(false);
             // The tuples must all deduce to one type or the list does not compile: the texts
             // become const char pointers and the days plain ints. The same holds for the other
             // lists of tuples in this table.
             for (const auto &[descrizione, lunga, giorni, categoria] :
                  {std::tuple{"Prima udienza di comparizione",
                              "Prima udienza di comparizione delle parti e trattazione davanti al giudice istruttore", 20,
                              Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Deposito memoria istruttoria",
                              "Deposito della memoria istruttoria ex art. 183 comma sesto n. 2 codice procedura civile", 40,
                              Appuntamento::CATEGORIA_ADEMPIMENTO}}) {
                 auto a = Agenda::getNuovoAppuntamento();
                 a->setDescrizione(record(descrizione, lunga));
                 // Moves the start by whole days from the one the new event already has. The end
                 // is derived from the moved start, one hour later (3600 seconds), so these two
                 // lines cannot change places.
                 a->setDataInizio(a->getDataInizio().addDays(giorni));
                 a->setOraFine(a->getDataInizio().addSecs(3600));
                 a->setCategoria(record(categoria));
                 PraticaUtil::addAppuntamentoPratica(a, pv->getPratica().get());
             }
             pv->sposta(2);
         },
         su("PraticaView")},
        // A new event for the case file: the event screen picking it.
        {QStringLiteral("18a-pratica-evento-nuovo"),
         [this] { corrente<PraticaView>(nav)->getViewEventiPratica()->nuovoEventoClickHandler(); },
         su("AppuntamentoView")},
        {QStringLiteral("19-pratiche-piena"),
         [this] {
             // Gives up the new event of the previous stop and returns to the case file, which is
             // still needed at the end of this action.
             esciSenzaSalvare();
             // Two more case files, stored directly without going through the screens. Their
             // numbers differ from each other and from 128, so they do not collide, and they are
             // written before the screen goes back to the list.
             for (int n : {7, 35}) {
                 auto p = std::make_shared<Pratica>();
                 p->setNumeroPratica(n);
                 p->setAnnoPratica(2013);
                 p->setClassePratica(Definizioni::CLASSEPENALE);
                 p->setOggetto(record("Procedimento penale a carico di Neri",
                                      "Procedimento penale a carico di Montecuccoli degli Erri per appropriazione "
                                      "indebita aggravata"));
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
             // Number and series repeat those of stop 15. The year is set in neither place, so
             // both case files take the same default and the three values coincide.
             dati->setNumero(QStringLiteral("128"));
             dati->setSerie(m_testi.serie);
             // The save is refused, so the case file stays on screen behind the message box, and
             // the next stop has to leave it by hand.
             pv->salva(true);
         },
         conOk},
        {QStringLiteral("20-pratiche-ordina"),
         [this] {
             PopUpOk::getInstance().chiudi();
             // This is the view's own method, not the walk's method of the same name.
             corrente<PraticaView>(nav)->esciSenzaSalvare();
             corrente<PraticheView>(nav)->apriOrdinamento(elemento("calloutOrdinamento"));
         },
         su("PraticheView")},
        // A saved case file opened from the list.
        {QStringLiteral("21-pratica-aperta"),
         [this] {
             corrente<PraticheView>(nav)->getCalloutOrdinamento()->close();
             corrente<PraticheView>(nav)->apri(0);
         },
         su("PraticaView")},
        {QStringLiteral("22b-contatti-piena"),
         [this] {
             // The open case file is also remembered outside the pages, in static and shared
             // objects that going back home does not clear. Both are reset before the contacts are
             // opened from the home.
             PraticaUtil::reset();
             PraticaSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Contatti");
         },
         su("ContattiView")},
        {QStringLiteral("22c-contatto"), [this] { corrente<ContattiView>(nav)->apri(2); }, su("Contatto")},
        {QStringLiteral("22c1-contatto-modifica"), [this] { QMetaObject::invokeMethod(nav.getSchermataCorrente(), "modifica"); },
         {}},
        {QStringLiteral("22d-comuni"),
         [this] {
             // The previous stop left the contact in editing; this leaves it unchanged.
             esciSenzaSalvare();
             ContattoSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Strumenti");
             // Optional: with an empty name no municipality is added and the next stop filters on
             // a seeded one. When given, it is saved before the list is opened, so that the list
             // can find it.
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
             // Setting the text does the work of typing. The added municipality comes first, then
             // the long or the short search text. The filter must leave at least one row, since
             // the next stop opens the first.
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", !m_testi.comuneAggiunto.isEmpty() ? m_testi.comuneAggiunto
                                            : m_testi.lunghi                   ? QStringLiteral("San Valentino")
                                                                               : QStringLiteral("Nard"));
         },
         {}},
        {QStringLiteral("22f-comune"), [this] { corrente<ComuniView>(nav)->apri(0); }, su("ComuneView")},
        {QStringLiteral("22g-note-piena"),
         [this] {
             // The notes are saved while the home is showing and only then is their list opened,
             // which is why dallaHome is not used here.
             nav.popToFirstView(Transizione::Nessuna);
             for (const auto &[titolo, titoloLungo, testo, testoLungo] :
                  {std::tuple{"Udienza Rossi", "Udienza Bevilacqua Gualtieri della Torre di Valsassina",
                              "Portare la perizia medico-legale e le ricevute delle spese mediche",
                              "Portare la perizia medico-legale, le ricevute delle spese mediche sostenute dal 2019 e la "
                              "corrispondenza con la Compagnia Assicuratrice Meridionale"},
                   std::tuple{"Cliente Verdi", "Cliente Montecuccoli degli Erri Verdi di Castelvetro Po",
                              "Richiamare per la firma del mandato",
                              "Richiamare per la firma del mandato e della procura alle liti"}}) {
                 Nota n;
                 n.setTitolo(record(titolo, titoloLungo));
                 n.setTesto(record(testo, testoLungo));
                 n.salva();
             }
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Note"));
         },
         su("NoteView")},
        {QStringLiteral("22h-nota"), [this] { corrente<NoteView>(nav)->apri(0); }, su("NotaView")},
        {QStringLiteral("22h1-nota-modifica"), [this] { corrente<NotaView>(nav)->modifica(); }, {}},
        {QStringLiteral("22i-ricerca-risultati"),
         [this] {
             esciSenzaSalvare();
             dallaHome("Ricerca");
             // Filled in after the page has been opened, because `elemento` looks only under the
             // current page.
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", QStringLiteral("Rossi"));
         },
         su("RicercaView")},
        {QStringLiteral("22j-ricerca-categorie"),
         [this] { corrente<RicercaView>(nav)->apriCategorie(elemento("btnMostra")); }, {}},
        // The password screen in both modes, with each outcome of its button.
        {QStringLiteral("22k-cifratura-crea"),
         [this] {
             corrente<RicercaView>(nav)->getCalloutCategorie()->close();
             dallaHome("Cifratura");
         },
         su("CifraturaView")},
        {QStringLiteral("22k1-cifratura-diverse"), [this] { cifra({}, QStringLiteral("Studio2024x"), QStringLiteral("Studio2024y")); },
         conOk},
        {QStringLiteral("22k2-cifratura-debole"), [this] { cifra({}, QStringLiteral("abc"), QStringLiteral("abc")); }, conOk},
        {QStringLiteral("22k3-cifratura-completata"),
         [this] { cifra({}, QStringLiteral("Studio2024x"), QStringLiteral("Studio2024x")); }, conOk},
        {QStringLiteral("22l-cifratura-cambia"),
         [this] {
             // The password set by the previous stop is now in force, so the same button leads to
             // the screen with the old password field. This stop therefore depends on 22k3 having
             // completed.
             PopUpOk::getInstance().chiudi();
             dallaHome("Cifratura");
             if (auto *campo = elemento("vecchiaPassword"))
                 campo->setProperty("text", QStringLiteral("Studio2024x"));
         },
         su("CifraturaView")},
        {QStringLiteral("22l1-cifratura-vecchia-errata"),
         [this] { cifra(QStringLiteral("Sbagliata1x"), QStringLiteral("Studio2025x"), QStringLiteral("Studio2025x")); },
         conOk},
        {QStringLiteral("22m-backup"),
         [this] {
             PopUpOk::getInstance().chiudi();
             nav.popToFirstView(Transizione::Nessuna);
             // The variant keeps the exact type it is given, so the manager is wrapped as the
             // pointer type named here, the one the view is meant to take out again. `m_backup`
             // stays with the walk as a shared owner.
             nav.pushView(QStringLiteral("BackupView"), QVariant::fromValue(PuntatoreGestoreBackup(m_backup)),
                          Transizione::Nessuna);
             corrente<BackupView>(nav)->inizializzaAccesso();
         },
         su("BackupView")},
        {QStringLiteral("22n-backup-punti"), [this] { corrente<BackupView>(nav)->eseguiRipristino(); }, {}},
        {QStringLiteral("22n1-backup-ripristino-domanda"), [this] { corrente<BackupView>(nav)->seleziona(0); },
         conDomanda},
        // The sync screens; the run posts to a local peer that takes the first
        // message and never answers, so the screen stays mid-run with its log,
        // until the peer goes away and the run fails.
        {QStringLiteral("24-sync"),
         [this] {
             // Answers no, so no restore is started; the question would otherwise stay open over
             // the sync screen.
             CodaPopUpSiNo::getInstance().rispondi(false);
             dallaHome("Sync");
         },
         su("SyncView")},
        {QStringLiteral("24a-sync-in-corso"),
         [this] {
             // Held in a member because it must go on listening after this action has returned.
             // Listening without a port lets the system choose a free one, so the port can be read
             // only after `listen`, and the address is stored before the run starts.
             m_muto = std::make_unique<QTcpServer>();
             m_muto->listen(QHostAddress::LocalHost);
             Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER,
                                             QStringLiteral("127.0.0.1:%1").arg(m_muto->serverPort()));
             auto *s = corrente<SyncView>(nav);
             s->setVerbose(true);
             s->sincronizza();
         },
         {}},
        {QStringLiteral("24a1-sync-fallita"), [this] { m_muto.reset(); }, conOk},
        // The box of a run's end, as the run reports it.
        {QStringLiteral("24a2-sync-completata"),
         [this] {
             PopUpOk::getInstance().chiudi();
             // Called directly, without a run that succeeds: the local peer never answers, so this
             // box could not be reached by syncing.
             corrente<SyncView>(nav)->completato();
         },
         conOk},
        {QStringLiteral("24b-sync-impostazioni"),
         [this] {
             PopUpOk::getInstance().chiudi();
             corrente<SyncView>(nav)->apriImpostazioni();
         },
         su("ImpostazioniSyncView")},
        {QStringLiteral("24e-sync-info"),
         [this] {
             // Comes back from the settings to the sync screen, which the next line uses.
             nav.popView(Transizione::Nessuna);
             corrente<SyncView>(nav)->apriInfo();
         },
         su("SyncInfoView")},
        // The calculators menu, both calculators with a result and every drop-down.
        {QStringLiteral("25a-calcoli"),
         [this] { dallaHome("Calcoli"); },
         su("CalcoliView")},
        {QStringLiteral("25b-contributo"), [this] { corrente<CalcoliView>(nav)->apriContributoUnificato(); },
         su("ContributoUnificatoView")},
        {QStringLiteral("25c-contributo-calcolato"),
         [this] {
             auto *cu = corrente<ContributoUnificatoView>(nav);
             // The value is found by its label, not by a fixed position, so a change of order in
             // the table does no harm. The label must match to the letter: a text not found gives
             // index -1.
             cu->scegliValore(cu->getValori().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
             cu->spunta(0, true);
             cu->calcola();
         },
         {}},
        {QStringLiteral("25d-contributo-classi"),
         [this] { corrente<ContributoUnificatoView>(nav)->getCalloutClasse()->open(elemento("calloutClasse"), true); },
         conPopup()},
        {QStringLiteral("25d1-contributo-dettagli"),
         [this] {
             auto *cu = corrente<ContributoUnificatoView>(nav);
             // One panel is closed before the next is opened, here and in the stops below, so that
             // each shot shows a single drop-down.
             cu->getCalloutClasse()->close();
             cu->getCalloutDettagli()->open(elemento("calloutDettagli"), true);
         },
         conPopup()},
        {QStringLiteral("25d2-contributo-valori"),
         [this] {
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->getCalloutDettagli()->close();
             cu->getCalloutValori()->open(elemento("calloutValori"), true);
         },
         conPopup()},
        {QStringLiteral("25e-tariffe"),
         [this] {
             corrente<ContributoUnificatoView>(nav)->getCalloutValori()->close();
             // Goes back to the calculators menu, since the tariffs are opened from there.
             corrente<ContributoUnificatoView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             // The description is chosen before the bracket, whose list is then read from the view
             // as it stands after that choice.
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione")));
             t->scegliScaglione(t->getEtichetteScaglioni().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
         },
         su("TariffeView")},
        {QStringLiteral("25e1-tariffe-classi"),
         [this] { corrente<TariffeView>(nav)->getCalloutClasse()->open(elemento("calloutClasse"), true); }, conPopup()},
        {QStringLiteral("25e2-tariffe-scaglioni"),
         [this] {
             auto *t = corrente<TariffeView>(nav);
             t->getCalloutClasse()->close();
             t->getCalloutScaglioni()->open(elemento("calloutScaglioni"), true);
         },
         conPopup()},
        {QStringLiteral("25g-contributo-lavoro"),
         [this] {
             corrente<TariffeView>(nav)->getCalloutScaglioni()->close();
             corrente<TariffeView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriContributoUnificato();
             // A newly opened calculator, so the value and the tick of stop 25c are not carried
             // over on purpose; only the class is chosen before calculating.
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->scegliClasse(cu->getClassi().indexOf(QStringLiteral("Civile - Lavoro e previdenza")));
             cu->calcola();
         },
         su("ContributoUnificatoView")},
        // The 2014 tariff of a penal authority and of the longest kind of proceeding.
        {QStringLiteral("25j-tariffe-penale"),
         [this] {
             corrente<ContributoUnificatoView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             // From the general to the particular: class, then description, then bracket. Each
             // list is read after the choice above it, so an index is never looked up in the list
             // of another class.
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_PENALE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Penale – Tribunale monocratico")));
             t->scegliScaglione(0);
         },
         su("TariffeView")},
        {QStringLiteral("25m-tariffe-procedimento-lungo"),
         [this] {
             auto *t = corrente<TariffeView>(nav);
             // The screen is still the one of the penal tariff, so the class must be set back
             // before a civil proceeding can be found among the descriptions.
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_CIVILE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(
                 QStringLiteral("Esecuzione presso terzi, per consegna e rilascio, in forma specifica")));
             t->scegliScaglione(0);
         },
         {}},
        {QStringLiteral("25o-tariffe-procedimenti"),
         [this] {
             auto *t = corrente<TariffeView>(nav);
             t->getCalloutDescrizioni()->open(elemento("calloutDescrizioni"), true);
             // Gives the panel a turn of the event loop to build its content before the list is
             // looked up.
             QCoreApplication::processEvents();
             // Searched from the window because the list belongs to the panel and `elemento` looks
             // only under the current page. The selected row is then brought to the centre, so a
             // long list does not open on rows far from the choice. The index is cast since the
             // argument must be exactly an int.
             if (auto *lista = finestra->findChild<QQuickItem *>(QStringLiteral("listaDescrizioni")))
                 QMetaObject::invokeMethod(lista, "positionViewAtIndex",
                                           Q_ARG(int, int(t->getDescrizioni().indexOf(t->getDescrizioneSelezionata()))),
                                           Q_ARG(int, 1 /* ListView.Center */));
         },
         conPopup()},
        // The agenda: month, day list, event, postponement and the full list.
        {QStringLiteral("26a-agenda-mese"),
         [this] {
             corrente<TariffeView>(nav)->getCalloutDescrizioni()->close();
             // Today as the fixed clock gives it, 20 May 2024. The offsets 0, 7, 11 and 17 give
             // 20, 27 and 31 May and 6 June, so the last event falls in the following month.
             const QDate oggi = Orologio::adessoData().date();
             for (const auto &[descrizione, lunga, giorni, ora, categoria] :
                  {std::tuple{"Udienza Rossi contro Bianchi",
                              "Udienza Bevilacqua Gualtieri contro Compagnia Assicuratrice Meridionale Bianchi S.p.A.",
                              0, 9, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Incontro con il cliente Verdi",
                              "Incontro con il cliente Montecuccoli degli Erri per la firma della procura alle liti",
                              0, 15, Appuntamento::CATEGORIA_APPUNTAMENTO},
                   std::tuple{"Deposito comparsa conclusionale",
                              "Deposito della comparsa conclusionale e della memoria di replica nel giudizio d'appello",
                              7, 12, Appuntamento::CATEGORIA_ADEMPIMENTO},
                   std::tuple{"Udienza di precisazione delle conclusioni",
                              "Udienza di precisazione delle conclusioni davanti alla Corte di appello sezione terza",
                              11, 10, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Convegno dell'Ordine",
                              "Convegno dell'Ordine degli avvocati sulla riforma del processo civile telematico",
                              17, 14, Appuntamento::CATEGORIA_EVENTOESTERNO}}) {
                 Appuntamento a;
                 a.setDescrizione(record(descrizione, lunga));
                 a.setDataInizio(QDateTime(oggi.addDays(giorni), QTime(ora, 0)));
                 // Ends an hour and a half after the start: 9 gives 9:00 to 10:30. The hour must
                 // stay below 23, or the end would not be a valid time.
                 a.setOraFine(QDateTime(oggi.addDays(giorni), QTime(ora + 1, 30)));
                 a.setCategoria(record(categoria));
                 a.salva();
             }
             // The month is opened after the events are saved, so that it has them to show.
             dallaHome("Agenda");
         },
         su("AgendaMeseView")},
        {QStringLiteral("26b-agenda-giorno"),
         [this] {
             auto *m = corrente<AgendaMeseView>(nav);
             // Turns the cell's number into a point at its centre, with seven cells to a row.
             // Example: cell 23 with a side of 60 is column 2, row 3, so x = 2 * 60 + 30 = 150 and
             // y = 3 * 60 + 30 = 210. Pressing and releasing at the same point makes it a tap, not
             // a drag.
             const int cella = m->getMese()->getCellaOggi();
             const int lato = m->getMese()->getSquareSize();
             m->mouseDownHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
             m->mouseUpHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26c-evento"), [this] { corrente<ListaAppuntamentiView>(nav)->changingHandler(0); },
         su("AppuntamentoView")},
        {QStringLiteral("26d-evento-rinvio-domanda"), [this] { corrente<AppuntamentoView>(nav)->rinvia(); }, conDomanda},
        {QStringLiteral("26e-rinvio"), [this] { CodaPopUpSiNo::getInstance().rispondi(true); },
         su("RinviaAppuntamentoView")},
        {QStringLiteral("26f-agenda-elenco"),
         [this] {
             // Confirms the postponement with the values the screen proposes. It is called by name
             // because the type of that screen is not included here; a name that does not exist
             // would simply do nothing.
             QMetaObject::invokeMethod(nav.getSchermataCorrente(), "rinvia");
             dallaHome("Agenda");
             corrente<AgendaMeseView>(nav)->lista();
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26g-evento-nuovo"), [this] { corrente<ListaAppuntamentiView>(nav)->nuovoAppuntamento(); },
         su("AppuntamentoView")},
        // An event of the whole list, its case file shown on it.
        {QStringLiteral("26j-evento-con-pratica"),
         [this] {
             // Drops the event of the previous stop before the agenda is opened again.
             AppuntamentoSelector::getInstance().resetOggettoDaAprire();
             dallaHome("Agenda");
             nav.replaceView(QStringLiteral("ListaAppuntamentiView"));
             auto *lista = corrente<ListaAppuntamentiView>(nav);
             const auto eventi = lista->getAppuntamenti();
             for (int i = 0; i < eventi->size(); ++i)
                 if (const auto a = eventi->get<Appuntamento>(i); a && !a->getIdPratica().isEmpty() && a->getIdPratica() != QLatin1String("0")) {
                     lista->changingHandler(i);
                     // Opening an event changes the screen, so the search must stop at the first
                     // match.
                     break;
                 }
         },
         su("AppuntamentoView")},
        {QStringLiteral("23-login-password"),
         [this] {
             // Event and case file are released first, as they would outlive the pages.
             AppuntamentoSelector::getInstance().resetOggettoDaAprire();
             PraticaUtil::reset();
             PraticaSelector::getInstance().resetOggettoDaAprire();
             // A database keyed with the user's password: the field shows.
             Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true);
             // Last in the walk because the login takes the place of the home, which dallaHome
             // needs. The preference is set before this point so that the new login screen finds
             // it when it is built.
             nav.popToFirstView(Transizione::Nessuna);
             nav.replaceView(QStringLiteral("LoginView"));
         },
         su("LoginView")},
    };
}

void PercorsoFotografie::contatto(const char *cognome, const char *cognomeLungo, const char *nome, const char *nomeLungo,
                                  const QString &ruolo, bool conPratica) const
{
    // The place from the seeded municipalities, by its name.
    const auto comune = [](const QString &citta) -> std::shared_ptr<Comune> {
        // The search fills a list shared by the whole program, so each call replaces the result of
        // the one before.
        Comuni::caricaComuni(citta);
        // The search may bring back more than the place asked for, so only a name equal in full,
        // apart from upper and lower case, is accepted. The shared pointer returned keeps the
        // place alive after the list changes.
        const auto trovati = Comuni::getComuni()->tipizzati<Comune>();
        for (const auto &c : trovati)
            if (c->getCitta().compare(citta, Qt::CaseInsensitive) == 0)
                return c;
        // Not an error: the callers test for null and leave that place of the contact empty.
        return nullptr;
    };
    const bool lungo = m_testi.lunghi;
    auto s = std::make_shared<Soggetto>();
    s->setCognome(record(cognome, cognomeLungo));
    s->setNome(record(nome, nomeLungo));
    s->setRuoloSoggetto(ruolo);
    s->setCodiceFiscale(QStringLiteral("RSSMRA70A01H501U"));
    s->setPartitaIva(QStringLiteral("01234567890"));
    // The details are not seeded through `record`: only one contact's screen is shown.
    s->setIndirizzo(lungo ? QStringLiteral("Via Vittorio Emanuele II di Savoia Carignano, 128/B interno 4")
                          : QStringLiteral("Via Roma 12"));
    s->setTelefono(lungo ? QStringLiteral("+39 0871 123 456 789") : QStringLiteral("06 1234567"));
    s->setCellulare(lungo ? QStringLiteral("+39 333 123 456 789") : QStringLiteral("333 1234567"));
    s->setFax(lungo ? QStringLiteral("+39 0871 123 456 780") : QStringLiteral("06 1234568"));
    s->setEmail(lungo ? QStringLiteral("mariaassunta.bevilacqua@studiolegalegualtieri.it") : QStringLiteral("m.rossi@email.it"));
    s->setPec(lungo ? QStringLiteral("maria.assunta.bevilacqua.gualtieri@pec.avvocati.it") : QStringLiteral("mario.rossi@pec.it"));
    s->setDataNascita(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    if (const auto c = comune(lungo ? QStringLiteral("San Valentino in Abruzzo Citeriore") : QStringLiteral("Roma")))
        s->setComune(c.get());
    if (const auto c = comune(lungo ? QStringLiteral("Castelnuovo di Garfagnana") : QStringLiteral("Napoli")))
        s->setLuogoNascita(c.get());
    // Saved before it is tied to the case file, which must already be the open one when
    // `conPratica` is true.
    s->salva();
    if (conPratica)
        PraticaUtil::addContattoPratica(s.get());
}

void PercorsoFotografie::chiudiPopup()
{
    // As a press outside would: each panel then clears its own state.
    const std::function<void(QQuickItem *)> chiudi = [&](QQuickItem *radice) {
        // childItems() returns a copy of the list, so a pop-up that leaves the tree while closing
        // does not disturb the loop. A pop-up that is found is closed as a whole and its content
        // is not searched.
        for (QQuickItem *item : radice->childItems()) {
            if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent())
                QMetaObject::invokeMethod(item->parent(), "close");
            else
                chiudi(item);
        }
    };
    chiudi(finestra->contentItem());
}

// Leaves the current screen and, if it asks a question, answers no. The test comes right after the
// call, so it relies on the question being opened within `esci`; a screen with nothing to ask just
// closes.
void PercorsoFotografie::esciSenzaSalvare()
{
    QMetaObject::invokeMethod(nav.getSchermataCorrente(), "esci");
    if (CodaPopUpSiNo::getInstance().isAperto())
        CodaPopUpSiNo::getInstance().rispondi(false);
}

void PercorsoFotografie::cifra(const QString &vecchia, const QString &nuova, const QString &conferma)
{
    // Each of these stops ends with the message box open. It is closed first, so that the
    // following wait is for the box of this attempt and not the previous one.
    PopUpOk::getInstance().chiudi();
    auto *c = corrente<CifraturaView>(nav);
    // Empty means that the old password is not touched, as in the stops that create the first one,
    // where there is none to give.
    if (!vecchia.isEmpty())
        c->setVecchiaPassword(vecchia);
    c->setPassword(nuova);
    c->setConfermaPassword(conferma);
    c->cifra();
}
