// SPDX-License-Identifier: LicenseRef-Proprietary
// Starts the app offscreen in a scratch data folder, walks its screens and
// saves a PNG of each, so a reviewer can look at them.
// usage: orvan_foto OUTPUT_DIR
//        orvan_foto --skin OUTPUT_DIR GALLERY.qml   (every skin, icon and pop-up)
#include "AppFotografata.h"
#include "Orvan.h"
#include "common/Cartelle.h"
#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"
#include "diagnostics/TestView.h"
#include "views/OrvanHomeView.h"
#include "views/database/RipristinoView.h"
#include "backup/GestoreBackup.h"
#include "common/FileId.h"
#include "database/Resolver.h"
#include "views/database/BackupView.h"
#include "views/login/LoginView.h"
#include "views/strumenti/StrumentiView.h"
#include "views/calcoli/CalcoliView.h"
#include "views/calcoli/ContributoUnificatoView.h"
#include "views/calcoli/TariffeView.h"
#include "common/Definizioni.h"
#include "control/Agenda.h"
#include "control/PraticaUtil.h"
#include "objects/Appuntamento.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/CalloutNuovaFase.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"
#include "objects/Nota.h"
#include "views/common/ContattoSelector.h"
#include "views/comuni/ComuniView.h"
#include "views/contatti/ContattiView.h"
#include "views/note/NoteView.h"
#include "views/ricerca/RicercaView.h"
#include "common/Orologio.h"
#include "properties/FontiDispositivo.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "views/common/CalloutData.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/sync/SyncView.h"
#include <QTcpServer>
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/ListaAppuntamentiView.h"
#include "views/common/AppuntamentoSelector.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>
#include <QtQml/qqmlextensionplugin.h>

namespace {
struct Passo
{
    int attesa;
    QString nome;
    std::function<void()> prima;
};

// Runs the steps one after the other, each after its wait, saving a PNG of
// the window; quits when done. Returns the number of images not saved.
int fotografa(QGuiApplication &app, QQuickWindow *finestra, const QString &uscita, const std::vector<Passo> &passi)
{
    int fallite = 0;
    int ritardo = 0;
    for (const auto &p : passi) {
        ritardo += p.attesa;
        QTimer::singleShot(ritardo, &app, [&fallite, finestra, uscita, p] {
            if (p.prima)
                p.prima();
        });
        ritardo += 400; // fades and bindings settle before the grab
        QTimer::singleShot(ritardo, &app, [&fallite, finestra, uscita, p] {
            const QString file = uscita + QLatin1Char('/') + p.nome + QStringLiteral(".png");
            if (!finestra->grabWindow().save(file))
                ++fallite;
            std::printf("%s\n", qPrintable(file));
        });
    }
    QTimer::singleShot(ritardo + 200, &app, &QGuiApplication::quit);
    app.exec();
    return fallite;
}

// One screen of the walk through the app: what to do, then what to wait for.
struct Tappa
{
    QString nome;
    std::function<void()> azione;
    std::function<bool()> pronta;
};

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

// Walks the stops in order, each once its condition holds (the municipality
// seed takes as long as it takes), saving a PNG of the window at each.
// Returns the number of images not saved.
int percorri(QQuickWindow *finestra, const QString &uscita, const std::vector<Tappa> &tappe)
{
    int fallite = 0;
    for (const auto &t : tappe) {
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
        attendi(600); // transitions and bindings settle before the grab
        const QString file = uscita + QLatin1Char('/') + t.nome + QStringLiteral(".png");
        if (!finestra->grabWindow().save(file))
            ++fallite;
        std::printf("%s\n", qPrintable(file));
    }
    return fallite;
}

int galleria(QGuiApplication &app, const QString &uscita, const QString &qml)
{
    // A fixed phone at 160 dpi and a fixed clock: the same pictures every run.
    FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("android 13"), 160, 480, 800});
    Orologio::fissa(QDateTime(QDate(2014, 3, 3), QTime(10, 30)).toMSecsSinceEpoch());
    Properties::checkProperties();
    Properties::aggiornaRisoluzione(QSize(480, 800));
    Scale::checkBigButtonSize();
    Scale::inizializza();
    Orvan orvan;
    QQmlApplicationEngine engine;
    Orvan::preparaMotore(engine);
    engine.load(QUrl::fromLocalFile(qml));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *finestra = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!finestra)
        return 1;
    const auto pagina = [finestra](int n) { return [finestra, n] { finestra->setProperty("pagina", n); }; };
    const auto oggetto = [finestra](const char *nome) { return finestra->property(nome).value<QObject *>(); };
    const std::vector<Passo> passi{
        {300, QStringLiteral("skin-bottoni"), pagina(0)},
        {0, QStringLiteral("skin-testi"), pagina(1)},
        {0, QStringLiteral("skin-liste"), pagina(2)},
        {0, QStringLiteral("icone-menu"), pagina(3)},
        {0, QStringLiteral("icone-bitmap"), pagina(4)},
        {0, QStringLiteral("popup-ok"), [=] {
             pagina(5)();
             PopUpOk::show(QStringLiteral("Salvataggio non riuscito: il numero della pratica è già usato"));
         }},
        {0, QStringLiteral("popup-sino"), [] {
             PopUpOk::getInstance().chiudi();
             PopUpSiNo::apri(nullptr, QStringLiteral("Vuoi salvare le modifiche?"), {});
         }},
        {0, QStringLiteral("pannello-callout"), [=] {
             CodaPopUpSiNo::getInstance().rispondi(false);
             if (auto *p = qobject_cast<CalloutModal *>(oggetto("pannello")->property("logica").value<QObject *>()))
                 p->open(oggetto("ancora"), true);
         }},
        {0, QStringLiteral("calloutdata-data"), [=] {
             if (auto *p = qobject_cast<CalloutModal *>(oggetto("pannello")->property("logica").value<QObject *>()))
                 p->close();
             if (auto *d = qobject_cast<CalloutData *>(oggetto("pannelloData")->property("logica").value<QObject *>())) {
                 d->setDataSelezionata(QDateTime(QDate(2014, 3, 30), QTime(9, 15)));
                 d->open(oggetto("ancora"), true);
             }
         }},
        {0, QStringLiteral("calloutdata-ora"), [=] {
             if (auto *d = qobject_cast<CalloutData *>(oggetto("pannelloData")->property("logica").value<QObject *>())) {
                 d->close();
                 d->setDisplayMode(CalloutData::MODO_ORA);
                 d->open(oggetto("ancora"), true);
             }
         }},
    };
    return fotografa(app, finestra, uscita, passi) == 0 ? 0 : 1;
}
} // namespace

// The app's QML module, linked in statically.
Q_IMPORT_QML_PLUGIN(OrvanPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc >= 4 && QLatin1String(argv[1]) == QLatin1String("--skin")) {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString uscita = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(uscita);
        QTemporaryDir dati;
        Cartelle::setCartellaDati(dati.path());
        return galleria(app, uscita, QString::fromLocal8Bit(argv[3]));
    }
    if (argc < 2) {
        std::fputs("uso: orvan_foto CARTELLA\n", stderr);
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    // The calculators' tables, built beside the app, go beside this tool too.
    for (const char *file : {"contributo.sqlite", "tariffe2014.sqlite", "dannobiologico.sqlite"}) {
        const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/tabelle");
        QDir().mkpath(cartella);
        QFile::remove(cartella + QLatin1Char('/') + QLatin1String(file));
        QFile::copy(QStringLiteral(ORVAN_TABELLE_DIR "/") + QLatin1String(file), cartella + QLatin1Char('/') + QLatin1String(file));
    }
    // On the Android phone of the tools the home menu shows its exit button too.
    AppFotografata foto;
    if (!foto.avvia(uscita))
        return 1;
    Orvan &orvan = foto.orvan;
    QQuickWindow *finestra = foto.finestra;

    Navigatore &nav = *orvan.getNavigatore();
    const auto su = [&nav](const char *nome) {
        return [&nav, nome] { return nav.getNomeCorrente() == QLatin1String(nome); };
    };
    auto *splash = finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
    // A control of the page on screen, to anchor a drop-down on.
    const auto elemento = [&](const char *nome) -> QObject * {
        auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
        auto *pagina = pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
        return pagina ? pagina->findChild<QQuickItem *>(QLatin1String(nome)) : nullptr;
    };
    auto backupFoto = std::make_shared<GestoreBackupFoto>();
    const std::vector<Tappa> tappe{
        {QStringLiteral("01-splash"), {}, {}},
        {QStringLiteral("02-login-primo-avvio"), {}, [&] { return su("LoginView")() && splash && !splash->isVisible(); }},
        {QStringLiteral("03-condizioni"), [&] { corrente<LoginView>(nav)->login(); }, su("EulaView")},
        {QStringLiteral("04-home"), [&] { QMetaObject::invokeMethod(nav.getSchermataCorrente(), "accetto"); },
         su("OrvanHomeView")},
        {QStringLiteral("05-home-uscita"),
         [&] { corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Esci")); }, {}},
        {QStringLiteral("06-strumenti"),
         [&] {
             CodaPopUpSiNo::getInstance().rispondi(false);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Strumenti"));
         },
         su("StrumentiView")},
        {QStringLiteral("07-impostazioni"), [&] { corrente<StrumentiView>(nav)->apriImpostazioni(); },
         su("ImpostazioniView")},
        {QStringLiteral("08-ripristino"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("RipristinoView"));
         },
         su("RipristinoView")},
        {QStringLiteral("09-ripristino-conferma"),
         [&] { corrente<RipristinoView>(nav)->premiEliminaPreferenze(); }, {}},
        {QStringLiteral("10-aggiornamento"),
         [&] {
             PopUpOk::getInstance().chiudi();
             nav.replaceView(QStringLiteral("AggiornamentoView"));
         },
         su("AggiornamentoView")},
        {QStringLiteral("11-diagnostica"),
         [&] {
             nav.replaceView(QStringLiteral("TestView"));
             if (auto *t = corrente<TestView>(nav)) {
                 t->setTesto(QStringLiteral("http://192.168.1.10:8080/orvansync"));
                 t->provaNotifier();
             }
         },
         su("TestView")},
        {QStringLiteral("11a-contatti-vuota"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Contatti"));
         },
         su("ContattiView")},
        {QStringLiteral("11b-contatto-nuovo"), [&] { corrente<ContattiView>(nav)->nuovo(); }, su("Contatto")},
        {QStringLiteral("11c-note-vuota"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             ContattoSelector::getInstance().resetOggettoDaAprire();
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Note"));
         },
         su("NoteView")},
        {QStringLiteral("11d-ricerca-vuota"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Ricerca"));
         },
         su("RicercaView")},
        {QStringLiteral("12-pratiche-vuota"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Pratiche"));
         },
         su("PraticheView")},
        {QStringLiteral("13-pratiche-classi"), [&] { corrente<PraticheView>(nav)->nuovo(elemento("btnNuovo")); }, {}},
        {QStringLiteral("14-pratica-prima-fase"), [&] { corrente<PraticheView>(nav)->scegliClasse(0); },
         su("PraticaView")},
        {QStringLiteral("15-pratica-dati"),
         [&] {
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->getCalloutNuovaFase()->scegli(1);
             dati->setNumero(QStringLiteral("128"));
             dati->setSerie(QStringLiteral("A"));
             dati->setOggetto(QStringLiteral("Risarcimento danni Rossi contro Assicurazioni Bianchi"));
             dati->setNumeroRuolo(QStringLiteral("4521"));
             dati->setAnnoRuolo(QStringLiteral("2013"));
         },
         {}},
        {QStringLiteral("16-pratica-fasi"),
         [&] {
             auto *dati = corrente<PraticaView>(nav)->getViewDatiPratica();
             dati->nuovaFase();
             dati->getCalloutNuovaFase()->scegli(2);
             dati->scegliFase(elemento("btnFase"));
         },
         {}},
        {QStringLiteral("17-pratica-soggetti"),
         [&] {
             auto *pv = corrente<PraticaView>(nav);
             pv->getViewDatiPratica()->sceltaFase(0);
             for (const auto &[cognome, nome, ruolo] :
                  {std::tuple{"Rossi", "Mario", Definizioni::RUOLOSOGGETTOCLIENTE},
                   std::tuple{"Assicurazioni Bianchi", "", Definizioni::RUOLOSOGGETTOCONTROPARTE},
                   std::tuple{"Verdi", "Anna", Definizioni::RUOLOSOGGETTOAVVOCATO}}) {
                 auto s = std::make_shared<Soggetto>();
                 s->setCognome(QString::fromUtf8(cognome));
                 s->setNome(QString::fromUtf8(nome));
                 s->setRuoloSoggetto(ruolo);
                 s->salva();
                 PraticaUtil::addContattoPratica(s.get());
             }
             pv->sposta(1);
         },
         {}},
        {QStringLiteral("18-pratica-eventi"),
         [&] {
             auto *pv = corrente<PraticaView>(nav);
             pv->salva(false);
             for (const auto &[descrizione, giorni, categoria] :
                  {std::tuple{"Prima udienza di comparizione", 20, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Deposito memoria istruttoria", 40, Appuntamento::CATEGORIA_ADEMPIMENTO}}) {
                 auto a = Agenda::getNuovoAppuntamento();
                 a->setDescrizione(QString::fromUtf8(descrizione));
                 a->setDataInizio(a->getDataInizio().addDays(giorni));
                 a->setOraFine(a->getDataInizio().addSecs(3600));
                 a->setCategoria(categoria);
                 PraticaUtil::addAppuntamentoPratica(a, pv->getPratica().get());
             }
             pv->sposta(2);
         },
         {}},
        {QStringLiteral("19-pratiche-piena"),
         [&] {
             for (int n : {7, 35}) {
                 auto p = std::make_shared<Pratica>();
                 p->setNumeroPratica(n);
                 p->setAnnoPratica(2013);
                 p->setClassePratica(Definizioni::CLASSEPENALE);
                 p->setOggetto(QStringLiteral("Procedimento penale a carico di Neri"));
                 p->salva();
             }
             corrente<PraticaView>(nav)->salva(true);
         },
         su("PraticheView")},
        {QStringLiteral("20-pratiche-ordina"),
         [&] { corrente<PraticheView>(nav)->apriOrdinamento(elemento("calloutOrdinamento")); }, {}},
        {QStringLiteral("21-tablet-pratiche"),
         [&] {
             corrente<PraticheView>(nav)->getCalloutOrdinamento()->close();
             finestra->resize(800, 1280);
         },
         {}},
        {QStringLiteral("22-tablet-pratica-dati"), [&] { corrente<PraticheView>(nav)->apri(0); }, su("PraticaView")},
        {QStringLiteral("22a-tablet-contatti"),
         [&] {
             PraticaUtil::reset();
             PraticaSelector::getInstance().resetOggettoDaAprire();
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Contatti"));
         },
         su("ContattiView")},
        {QStringLiteral("22b-contatti-piena"), [&] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("22c-contatto"), [&] { corrente<ContattiView>(nav)->apri(2); }, su("Contatto")},
        {QStringLiteral("22d-comuni"),
         [&] {
             ContattoSelector::getInstance().resetOggettoDaAprire();
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Strumenti"));
             corrente<StrumentiView>(nav)->apriComuni();
         },
         su("ComuniView")},
        {QStringLiteral("22e-comuni-filtro"),
         [&] {
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", QStringLiteral("Nard"));
         },
         {}},
        {QStringLiteral("22f-comune"), [&] { corrente<ComuniView>(nav)->apri(0); }, su("ComuneView")},
        {QStringLiteral("22g-note-piena"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             for (const auto &[titolo, testo] :
                  {std::pair{"Udienza Rossi", "Portare la perizia medico-legale e le ricevute delle spese mediche"},
                   std::pair{"Cliente Verdi", "Richiamare per la firma del mandato"}}) {
                 Nota n;
                 n.setTitolo(QString::fromUtf8(titolo));
                 n.setTesto(QString::fromUtf8(testo));
                 n.salva();
             }
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Note"));
         },
         su("NoteView")},
        {QStringLiteral("22h-nota"), [&] { corrente<NoteView>(nav)->apri(0); }, su("NotaView")},
        {QStringLiteral("22i-ricerca-risultati"),
         [&] {
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Ricerca"));
             if (auto *campo = elemento("testoRicerca"))
                 campo->setProperty("text", QStringLiteral("Rossi"));
         },
         su("RicercaView")},
        {QStringLiteral("22j-ricerca-categorie"),
         [&] { corrente<RicercaView>(nav)->apriCategorie(elemento("btnMostra")); }, {}},
        // The password screen in both modes and the backup screen with restore points.
        {QStringLiteral("22k-cifratura-crea"),
         [&] {
             corrente<RicercaView>(nav)->getCalloutCategorie()->close();
             finestra->resize(480, 800);
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Cifratura"));
         },
         su("CifraturaView")},
        {QStringLiteral("22l-cifratura-cambia"),
         [&] {
             ResolverGenerico::getInstance().ricifraDatabase(QStringLiteral("Studio2024x"), QString());
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Cifratura"));
             if (auto *campo = elemento("vecchiaPassword"))
                 campo->setProperty("text", QStringLiteral("Studio2024x"));
         },
         su("CifraturaView")},
        {QStringLiteral("22l2-tablet-cifratura"), [&] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("22m-backup"),
         [&] {
             finestra->resize(480, 800);
             nav.popToFirstView(Transizione::Nessuna);
             nav.pushView(QStringLiteral("BackupView"), QVariant::fromValue(PuntatoreGestoreBackup(backupFoto)),
                          Transizione::Nessuna);
             corrente<BackupView>(nav)->inizializzaAccesso();
         },
         su("BackupView")},
        {QStringLiteral("22n-backup-punti"), [&] { corrente<BackupView>(nav)->eseguiRipristino(); }, {}},
        {QStringLiteral("22o-tablet-backup"), [&] { finestra->resize(800, 1280); }, {}},
        // The sync screens; the run posts to a local peer that takes the first
        // message and never answers, so the screen stays mid-run with its log.
        {QStringLiteral("24-sync"),
         [&] {
             finestra->resize(480, 800);
             // The new size reaches the screen facts before the next screen reads them.
             QCoreApplication::processEvents();
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Sync"));
         },
         su("SyncView")},
        {QStringLiteral("24a-sync-in-corso"),
         [&] {
             static QTcpServer muto;
             muto.listen(QHostAddress::LocalHost);
             Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER,
                                             QStringLiteral("127.0.0.1:%1").arg(muto.serverPort()));
             auto *s = corrente<SyncView>(nav);
             s->setVerbose(true);
             s->sincronizza();
         },
         {}},
        {QStringLiteral("24b-sync-impostazioni"), [&] { corrente<SyncView>(nav)->apriImpostazioni(); },
         su("ImpostazioniSyncView")},
        {QStringLiteral("24c-tablet-sync-impostazioni"), [&] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("24d-tablet-sync-info"),
         [&] {
             nav.popView(Transizione::Nessuna);
             corrente<SyncView>(nav)->apriInfo();
         },
         su("SyncInfoView")},
        {QStringLiteral("24e-sync-info"), [&] { finestra->resize(480, 800); }, {}},
        // The calculators menu and both calculators with a result.
        {QStringLiteral("25a-calcoli"),
         [&] {
             finestra->resize(480, 800);
             // The new size reaches the screen facts before the next screen reads them.
             QCoreApplication::processEvents();
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Calcoli"));
         },
         su("CalcoliView")},
        {QStringLiteral("25b-contributo"), [&] { corrente<CalcoliView>(nav)->apriContributoUnificato(); },
         su("ContributoUnificatoView")},
        {QStringLiteral("25c-contributo-calcolato"),
         [&] {
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->scegliValore(cu->getValori().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
             cu->spunta(0, true);
             cu->calcola();
         },
         {}},
        {QStringLiteral("25d-contributo-classi"),
         [&] { corrente<ContributoUnificatoView>(nav)->getCalloutClasse()->open(elemento("calloutClasse"), true); },
         {}},
        {QStringLiteral("25e-tariffe"),
         [&] {
             corrente<ContributoUnificatoView>(nav)->getCalloutClasse()->close();
             corrente<ContributoUnificatoView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione")));
             t->scegliScaglione(t->getEtichetteScaglioni().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
         },
         su("TariffeView")},
        {QStringLiteral("25f-tablet-tariffe"), [&] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("25g-tablet-contributo"),
         [&] {
             corrente<TariffeView>(nav)->indietro();
             corrente<CalcoliView>(nav)->apriContributoUnificato();
             auto *cu = corrente<ContributoUnificatoView>(nav);
             cu->scegliClasse(cu->getClassi().indexOf(QStringLiteral("Civile - Lavoro e previdenza")));
             cu->calcola();
         },
         su("ContributoUnificatoView")},
        {QStringLiteral("25h-tablet-calcoli"), [&] { corrente<ContributoUnificatoView>(nav)->indietro(); },
         su("CalcoliView")},
        // The 2014 tariff of a penal authority and of the longest kind of
        // proceeding, on both phones and the tablet.
        {QStringLiteral("25i-tablet-tariffe-penale"),
         [&] {
             corrente<CalcoliView>(nav)->apriTariffe();
             auto *t = corrente<TariffeView>(nav);
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_PENALE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(QStringLiteral("Penale – Tribunale monocratico")));
             t->scegliScaglione(0);
         },
         su("TariffeView")},
        {QStringLiteral("25j-tariffe-penale"), [&] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("25k-alto-tariffe-penale"), [&] { finestra->resize(640, 1136); }, {}},
        {QStringLiteral("25l-alto-tariffe-procedimento-lungo"),
         [&] {
             auto *t = corrente<TariffeView>(nav);
             t->scegliClasse(t->getClassi().indexOf(Tariffa2014::GIUDIZIO_CIVILE));
             t->scegliDescrizione(t->getDescrizioni().indexOf(
                 QStringLiteral("Esecuzione presso terzi, per consegna e rilascio, in forma specifica")));
             t->scegliScaglione(0);
         },
         {}},
        {QStringLiteral("25m-tariffe-procedimento-lungo"), [&] { finestra->resize(480, 800); }, {}},
        {QStringLiteral("25n-tablet-tariffe-procedimento-lungo"), [&] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("25o-tariffe-procedimenti"),
         [&] {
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
         [&] {
             finestra->resize(480, 800);
             // The new size reaches the screen facts before the next screen reads them.
             QCoreApplication::processEvents();
             nav.popToFirstView(Transizione::Nessuna);
             const QDate oggi = Orologio::adessoData().date();
             for (const auto &[descrizione, giorni, ora, categoria] :
                  {std::tuple{"Udienza Rossi contro Bianchi", 0, 9, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Incontro con il cliente Verdi", 0, 15, Appuntamento::CATEGORIA_APPUNTAMENTO},
                   std::tuple{"Deposito comparsa conclusionale", 7, 12, Appuntamento::CATEGORIA_ADEMPIMENTO},
                   std::tuple{"Udienza di precisazione delle conclusioni", 11, 10, Appuntamento::CATEGORIA_UDIENZA},
                   std::tuple{"Convegno dell'Ordine", 17, 14, Appuntamento::CATEGORIA_EVENTOESTERNO}}) {
                 Appuntamento a;
                 a.setDescrizione(QString::fromUtf8(descrizione));
                 a.setDataInizio(QDateTime(oggi.addDays(giorni), QTime(ora, 0)));
                 a.setOraFine(QDateTime(oggi.addDays(giorni), QTime(ora + 1, 30)));
                 a.setCategoria(categoria);
                 a.salva();
             }
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Agenda"));
         },
         su("AgendaMeseView")},
        {QStringLiteral("26b-agenda-giorno"),
         [&] {
             auto *m = corrente<AgendaMeseView>(nav);
             const int cella = m->getMese()->getCellaOggi();
             const int lato = m->getMese()->getSquareSize();
             m->mouseDownHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
             m->mouseUpHandler((cella % 7) * lato + lato / 2, (cella / 7) * lato + lato / 2);
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26c-evento"), [&] { corrente<ListaAppuntamentiView>(nav)->changingHandler(0); },
         su("AppuntamentoView")},
        {QStringLiteral("26d-evento-rinvio-domanda"), [&] { corrente<AppuntamentoView>(nav)->rinvia(); }, {}},
        {QStringLiteral("26e-rinvio"), [&] { CodaPopUpSiNo::getInstance().rispondi(true); },
         su("RinviaAppuntamentoView")},
        {QStringLiteral("26f-agenda-elenco"),
         [&] {
             QMetaObject::invokeMethod(nav.getSchermataCorrente(), "rinvia");
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Agenda"));
             corrente<AgendaMeseView>(nav)->lista();
         },
         su("ListaAppuntamentiView")},
        {QStringLiteral("26g-evento-nuovo"), [&] { corrente<ListaAppuntamentiView>(nav)->nuovoAppuntamento(); },
         su("AppuntamentoView")},
        {QStringLiteral("26h-tablet-evento-nuovo"), [&] { finestra->resize(800, 1280); }, {}},
        {QStringLiteral("26i-tablet-agenda-mese"),
         [&] {
             AppuntamentoSelector::getInstance().resetOggettoDaAprire();
             nav.popToFirstView(Transizione::Nessuna);
             corrente<OrvanHomeView>(nav)->premi(QStringLiteral("Agenda"));
         },
         su("AgendaMeseView")},
        {QStringLiteral("26j-tablet-evento"),
         [&] {
             nav.replaceView(QStringLiteral("ListaAppuntamentiView"));
             corrente<ListaAppuntamentiView>(nav)->changingHandler(0);
         },
         su("AppuntamentoView")},
        {QStringLiteral("23-login-password"),
         [&] {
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
    const int fallite = percorri(finestra, uscita, tappe);
    return fallite == 0 ? 0 : 1;
}
