// SPDX-License-Identifier: LicenseRef-Proprietary
#include "backup/DriveFinto.h"
#include "SupportoDrive.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "common/FileId.h"
#include "common/HelperFile.h"
#include "common/HelperURL.h"
#include "drive/AccessoDrive.h"
#include "drive/GestoreDrive.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QTest>

namespace {
int richiesteA(ServerHttpProva &s, const QString &percorso)
{
    int n = 0;
    for (const RichiestaHttp &r : s.richieste())
        n += r.soloPercorso() == percorso ? 1 : 0;
    return n;
}
} // namespace

// The drive adapter against the local fake of the sign-in and the API.
class TestDrive : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<DriveFinto> drive;
    std::unique_ptr<GestoreDrive> gd;
    std::unique_ptr<ListenerProva> l;
    std::unique_ptr<Traccia> traccia;
    int aperture = 0; // consent pages opened in the browser

    void nuovoAdattatore()
    {
        gd = std::make_unique<GestoreDrive>();
        l = std::make_unique<ListenerProva>();
        gd->setConfigurazione(drive->configurazione());
        gd->impostaAPI(QStringLiteral("studio-app"), QStringLiteral("segreto-cliente"), QStringLiteral("http://127.0.0.1"),
                       QStringLiteral("drive drive.file"));
        gd->setListener(l.get());
    }
    // Signs in and forgets the reports of the sign-in.
    void accedi()
    {
        gd->inizializza(nullptr);
        QVERIFY(attendiEsito(*l));
        QCOMPARE(esiti(*l), QStringList{QStringLiteral("completato")});
        l->eventi.clear();
    }
    QStringList esegui(const std::function<void()> &operazione) { return ::esegui(*l, operazione); }

private slots:
    void init()
    {
        ambiente.azzera();
        traccia = std::make_unique<Traccia>(Traccia::Categorie::Tutte);
        drive = std::make_unique<DriveFinto>();
        PortachiaviMemoria::installa();
        aperture = 0;
        AccessoDrive::setApriBrowser([this](const QUrl &url) {
            ++aperture;
            DriveFinto::apriNelBrowser(url);
        });
        nuovoAdattatore();
    }
    void cleanup()
    {
        // No token, code or client secret in anything traced.
        const QString testo = Traccia::righe().join(u'\n');
        for (const QString &s : drive->segreti + QStringList{QStringLiteral("segreto-cliente")})
            QVERIFY2(!testo.contains(s), qPrintable(s));
        gd.reset();
        l.reset();
        traccia.reset();
        AccessoDrive::setApriBrowser({});
        Portachiavi::setFabbrica({});
        drive.reset();
    }

    // The first sign-in goes through the browser with PKCE; the next one
    // renews the kept sign-in without it.
    void accessoConservato()
    {
        accedi();
        QCOMPARE(aperture, 1);
        QCOMPARE(PortachiaviMemoria::valori().value(AccessoDrive::NOME_CONSERVATO), drive->refreshValido());
        QVERIFY(Traccia::contiene(QStringLiteral("orvan.rete"), QStringLiteral("DRIVE: accesso concesso"))); // the trace is caught
        nuovoAdattatore();
        accedi();
        QCOMPARE(aperture, 1);
    }

    // A kept sign-in the provider refuses is forgotten; the user is asked again.
    void accessoConservatoRifiutato()
    {
        PortachiaviMemoria::valori().insert(AccessoDrive::NOME_CONSERVATO, QStringLiteral("rt-revocato"));
        accedi();
        QCOMPARE(aperture, 1);
        QCOMPARE(PortachiaviMemoria::valori().value(AccessoDrive::NOME_CONSERVATO), drive->refreshValido());
    }

    void accessoAnnullato()
    {
        AccessoDrive::setApriBrowser([this](const QUrl &) { ++aperture; });
        gd->inizializza(nullptr);
        QVERIFY(QTest::qWaitFor([this] { return gd->isAccessoInterattivo(); }, 5000));
        gd->annullaAccesso();
        QCOMPARE(esiti(*l), QStringList{QStringLiteral("errore:") + GestoreDrive::ERRORE_AUTENTICAZIONE + "\n"
                                        + AccessoDrive::ANNULLATO + " " + AccessoDrive::TESTO_ANNULLATO});
        QVERIFY(!gd->isAccessoInterattivo());
    }

    void ricerca_data()
    {
        QTest::addColumn<int>("perPagina");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("attesi");
        // Root folders: Orvan (id-1), orvan, Orvan in the trash, Orvan of another owner, Orvan again.
        QTest::newRow("one page") << 100 << "Orvan" << QStringList{"Orvan", "Orvan"};
        QTest::newRow("one per page: every page is followed") << 1 << "Orvan" << QStringList{"Orvan", "Orvan"};
        QTest::newRow("letter case counts") << 2 << "orvan" << QStringList{"orvan"};
        QTest::newRow("quote and backslash in the title") << 100 << "L'\\Orvan" << QStringList{"L'\\Orvan"};
        QTest::newRow("none") << 100 << "Altro" << QStringList{};
    }
    void ricerca()
    {
        QFETCH(int, perPagina);
        QFETCH(QString, nome);
        QFETCH(QStringList, attesi);
        drive->aggiungiCartella(QStringLiteral("Orvan"));
        drive->aggiungiCartella(QStringLiteral("orvan"));
        DriveFinto::File cestinata;
        cestinata.titolo = QStringLiteral("Orvan");
        cestinata.mimeType = GestoreDrive::MIMETYPECARTELLA;
        cestinata.genitore = QStringLiteral("root");
        DriveFinto::File altrui = cestinata;
        cestinata.cestinato = true;
        drive->aggiungi(cestinata);
        altrui.proprietario = QStringLiteral("altri");
        drive->aggiungi(altrui);
        drive->aggiungiCartella(QStringLiteral("L'\\Orvan"));
        drive->aggiungiCartella(QStringLiteral("Orvan"));
        drive->perPagina = perPagina;
        accedi();
        QCOMPARE(esegui([&] { gd->cercaFile(GestoreDrive::TIPORICERCAUGUALE, nome, QString()); }),
                 QStringList{QStringLiteral("setDati")});
        QCOMPARE(titoli(l->ultimiDati()), attesi);
    }

    // Inside a folder, in the drive's order, titles containing the text.
    void ricercaNellaCartella()
    {
        const QString cartella = drive->aggiungiCartella(QStringLiteral("Orvan"));
        for (const char *t : {"b.sqlite", "note.txt", "a.sqlite.bak", "Orvan Mobile Backup 2024-01-01.SQLITE"})
            drive->aggiungiFile(QString::fromUtf8(t), cartella);
        drive->aggiungiFile(QStringLiteral("fuori.sqlite"), QStringLiteral("root"));
        drive->perPagina = 2;
        accedi();
        esegui([&] { gd->cercaFile(GestoreDrive::TIPORICERCACOMPRENDE, QStringLiteral(".sqlite"), cartella); });
        QCOMPARE(titoli(l->ultimiDati()), (QStringList{"b.sqlite", "a.sqlite.bak"}));
    }

    void cartellaECaricamento()
    {
        accedi();
        QCOMPARE(esegui([&] { gd->creaCartella(QStringLiteral("Orvan")); }), QStringList{"completato"});
        QCOMPARE(drive->cartelleCreate, 1);
        const DriveFinto::File cartella = drive->file().last();
        QCOMPARE(cartella.genitore, QStringLiteral("root"));
        QCOMPARE(cartella.mimeType, GestoreDrive::MIMETYPECARTELLA);

        QByteArray dati(4096, Qt::Uninitialized);
        for (int i = 0; i < dati.size(); ++i)
            dati[i] = char(i * 7);
        const QString locale = Ambiente::scriviFile(ambiente.cartellaDati() + "/su.sqlite", dati);
        QCOMPARE(esegui([&] { gd->uploadFile(locale, "Orvan Mobile Backup 2024-05-07.sqlite", cartella.id,
                                             GestoreDrive::MIMETYPEOCTET); }),
                 QStringList{"completato"});
        QCOMPARE(drive->figli(cartella.id).size(), 1);
        QCOMPARE(drive->figli(cartella.id).first().contenuto, dati);
        QCOMPARE(drive->figli(cartella.id).first().titolo, QStringLiteral("Orvan Mobile Backup 2024-05-07.sqlite"));
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("esito");
        const QByteArray dati(3072, 'x');
        QTest::newRow("whole file") << dati << "" << "completato";
        QTest::newRow("zero bytes") << QByteArray() << "" << "completato";
        QTest::newRow("truncated") << dati << "tronca" << "errore:" + GestoreDrive::ERRORE_DOWNLOAD;
        QTest::newRow("unknown id") << dati << "404"
                                    << "errore:" + GestoreDrive::ERRORE_API + ": 404 " + GestoreDrive::descrizioneStato(404);
        QTest::newRow("no download address") << dati << "senzaUrl" << "errore:" + GestoreDrive::ERRORE_SENZA_INDIRIZZO;
        QTest::newRow("local file cannot be written") << dati << "scrittura" << "errore:" + GestoreDrive::ERRORE_SCRITTURA + ": ";
    }
    void download()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, caso);
        QFETCH(QString, esito);
        const QString id = drive->aggiungiFile(QStringLiteral("b.sqlite"), QStringLiteral("x"), contenuto);
        drive->troncaDownload = caso == QLatin1String("tronca");
        drive->senzaDownloadUrl = caso == QLatin1String("senzaUrl");
        QString locale = ambiente.cartellaDati() + "/giu.sqlite";
        if (caso == QLatin1String("scrittura"))
            locale = ambiente.cartellaDati() + "/manca/ancora/giu.sqlite/.";
        accedi();
        const QStringList r = esegui([&] { gd->downloadFile(locale, caso == QLatin1String("404") ? QStringLiteral("nessuno") : id); });
        QCOMPARE(r.size(), 1);
        QVERIFY2(r.first().startsWith(esito), qPrintable(r.first()));
        if (esito == QLatin1String("completato")) {
            QFile f(locale);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contenuto);
            QVERIFY(l->esiti().first().startsWith(QStringLiteral("info:DRIVE: Metadata file ok, dimensione ")
                                                  + QString::number(contenuto.size()) + " id " + id));
        } else if (caso != QLatin1String("scrittura")) {
            QVERIFY(!QFile::exists(locale));
        }
    }

    // The token goes to the API host only: a download address elsewhere gets none.
    void downloadAltroveSenzaToken()
    {
        const QString id = drive->aggiungiFile(QStringLiteral("b.sqlite"), QStringLiteral("x"), QByteArray(1024, 'y'));
        drive->downloadAltrove = true;
        accedi();
        QCOMPARE(esegui([&] { gd->downloadFile(ambiente.cartellaDati() + "/giu.sqlite", id); }), QStringList{"completato"});
        QCOMPARE(drive->altrove().numeroRichieste(), 1);
        QVERIFY(drive->altrove().richieste().first().intestazione("Authorization").isEmpty());
        QVERIFY(GestoreDrive::citaQuery("a'b\\c") == QStringLiteral("'a\\'b\\\\c'"));
    }

    void rinnovo_data()
    {
        QTest::addColumn<bool>("rifiuta");
        QTest::newRow("401, renewed, retried") << false;
        QTest::newRow("401, renewal refused with invalid_grant") << true;
    }
    void rinnovo()
    {
        QFETCH(bool, rifiuta);
        drive->aggiungiCartella(QStringLiteral("Orvan"));
        accedi();
        drive->prossimaApi401 = true;
        drive->rifiutaRefresh = rifiuta;
        const int tokenPrima = richiesteA(drive->server(), QStringLiteral("/token"));
        const QStringList r = esegui([&] { gd->cercaFile(GestoreDrive::TIPORICERCAUGUALE, QStringLiteral("Orvan"), QString()); });
        QCOMPARE(richiesteA(drive->server(), QStringLiteral("/token")), tokenPrima + 1);
        if (!rifiuta) {
            QCOMPARE(r, QStringList{"setDati"});
            QCOMPARE(titoli(l->ultimiDati()), QStringList{"Orvan"});
        } else {
            QCOMPARE(r, QStringList{"errore:" + GestoreDrive::ERRORE_AUTENTICAZIONE + "\ninvalid_grant "
                                    + AccessoDrive::ACCESSO_NON_VALIDO});
            QVERIFY(!PortachiaviMemoria::valori().contains(AccessoDrive::NOME_CONSERVATO));
        }
    }

    void erroreServizio()
    {
        accedi();
        drive->statoLista = 500;
        QCOMPARE(esegui([&] { gd->cercaFile(GestoreDrive::TIPORICERCAUGUALE, QStringLiteral("Orvan"), QString()); }),
                 QStringList{"errore:" + GestoreDrive::ERRORE_API + ": 500 " + GestoreDrive::descrizioneStato(500)});
        // The adapter stays usable.
        drive->statoLista = 200;
        QCOMPARE(esegui([&] { gd->creaCartella(QStringLiteral("Orvan")); }), QStringList{"completato"});
    }

    // What the user reads of a failure is Italian; the service's and Qt's
    // own words reach the trace.
    void testiInItaliano_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("dettaglio");
        const QString accesso = "errore:" + GestoreDrive::ERRORE_AUTENTICAZIONE + "\n";
        const QString api = "errore:" + GestoreDrive::ERRORE_API + ": ";
        const QString rifiutata = HelperURL::descrizioneErrore(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("token endpoint refuses the code")
            << 0 << accesso + "invalid_grant " + AccessoDrive::ACCESSO_NON_VALIDO << "Bad Request";
        QTest::newRow("token endpoint unreachable")
            << 1 << accesso + QString::number(QNetworkReply::ConnectionRefusedError) + " " + rifiutata << "Connection refused";
        QTest::newRow("token endpoint answers a page, not JSON")
            << 2 << accesso + "200 " + AccessoDrive::RISPOSTA_NON_VALIDA << "illegal value";
        QTest::newRow("API unreachable") << 3 << api + rifiutata << "Connection refused";
        QTest::newRow("error reply of the API")
            << 4 << api + "403 " + GestoreDrive::descrizioneStato(403) << "User Rate Limit Exceeded";
        QTest::newRow("error page of the API, not JSON")
            << 5 << api + "HTTP 502 " + GestoreDrive::descrizioneStato(502) << "Bad Gateway";
        QTest::newRow("listing that is not JSON") << 6 << api + GestoreDrive::RISPOSTA_NON_VALIDA << "illegal value";
        QTest::newRow("upload of a file that cannot be read")
            << 7 << "errore:onUploadError\n: " + HelperFile::ERRORE_LETTURA + "manca.sqlite" << "No such file or directory";
        QTest::newRow("upload refused by the service")
            << 8 << "errore:onUploadError error code: 403 - error message: " + GestoreDrive::descrizioneStato(403)
            << "Insufficient Permission";
        QTest::newRow("file content refused")
            << 9 << "errore:" + GestoreDrive::ERRORE_DOWNLOAD + ": 503 " + GestoreDrive::descrizioneStato(503)
            << "Service Unavailable";
    }
    void testiInItaliano()
    {
        QFETCH(int, caso);
        QFETCH(QString, atteso);
        QFETCH(QString, dettaglio);
        const auto erroreGoogle = [](int stato, const QByteArray &messaggio) {
            return RispostaHttp::testo(stato, "{\"error\":{\"code\":" + QByteArray::number(stato) + ",\"message\":\"" + messaggio + "\"}}",
                                       "application/json");
        };
        const RispostaHttp pagina = RispostaHttp::testo(caso == 5 ? 502 : 200, "<html><body>Accedi</body></html>", "text/html");
        ConfigurazioneDrive c = drive->configurazione();
        const QString chiusa = QStringLiteral("http://127.0.0.1:%1").arg(ServerHttpProva::portaChiusa());
        if (caso == 1)
            c.token = QUrl(chiusa + "/token");
        if (caso == 3)
            c.api = QUrl(chiusa);
        gd->setConfigurazione(c);
        if (caso == 1 || caso == 2)
            PortachiaviMemoria::valori().insert(AccessoDrive::NOME_CONSERVATO, QStringLiteral("rt-conservato"));
        drive->rifiutaCodice = caso == 0;
        if (caso >= 3)
            accedi();
        const QString locale = Ambiente::scriviFile(ambiente.cartellaDati() + "/su.sqlite", QByteArray(1024, 'x'));
        const QString id = drive->aggiungiFile(QStringLiteral("b.sqlite"), QStringLiteral("x"), QByteArray(1024, 'y'));
        drive->downloadAltrove = true;
        switch (caso) {
        case 2:
        case 5:
        case 6: drive->server().accoda(pagina); break;
        case 4: drive->server().accoda(erroreGoogle(403, "User Rate Limit Exceeded")); break;
        case 8: drive->server().accoda(erroreGoogle(403, "Insufficient Permission")); break;
        case 9: drive->altrove().accoda(RispostaHttp::testo(503, "Service Unavailable")); break;
        default: break;
        }
        const QStringList r = esegui([&] {
            if (caso < 3)
                gd->inizializza(nullptr);
            else if (caso == 7)
                gd->uploadFile(ambiente.cartellaDati() + "/manca.sqlite", "b.sqlite", "x", GestoreDrive::MIMETYPEOCTET);
            else if (caso == 8)
                gd->uploadFile(locale, "b.sqlite", "x", GestoreDrive::MIMETYPEOCTET);
            else if (caso == 9)
                gd->downloadFile(ambiente.cartellaDati() + "/giu.sqlite", id);
            else
                gd->cercaFile(GestoreDrive::TIPORICERCAUGUALE, QStringLiteral("Orvan"), QString());
        });
        QCOMPARE(r, QStringList{atteso});
        QVERIFY2(Traccia::contiene(QStringLiteral("orvan.rete"), dettaglio), qPrintable(Traccia::righe().join(u'|')));
    }
};

ORVAN_TEST(TestDrive)

// The kept sign-in in the system's credential store (run with a keyring by
// the ".keyring" entry; skipped without one).
class TestPortachiaviSistema : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static QString leggi(Portachiavi &p, const QString &nome)
    {
        QString letto;
        bool fatto = false;
        p.leggi(nome, [&](const QString &v) {
            letto = v;
            fatto = true;
        });
        (void)QTest::qWaitFor([&] { return fatto; }, 5000);
        return letto;
    }

private slots:
    void init()
    {
        if (qEnvironmentVariableIsEmpty("ORVAN_PORTACHIAVI"))
            QSKIP("nessun portachiavi di sistema in questa esecuzione");
        ambiente.azzera();
        Portachiavi::setFabbrica({});
    }
    void cleanup() { AccessoDrive::setApriBrowser({}); }

    void accessoConservatoNelPortachiavi()
    {
        DriveFinto drive;
        int aperture = 0;
        AccessoDrive::setApriBrowser([&aperture](const QUrl &url) {
            ++aperture;
            DriveFinto::apriNelBrowser(url);
        });
        for (int volta = 0; volta < 2; ++volta) {
            GestoreDrive gd;
            ListenerProva l;
            gd.setConfigurazione(drive.configurazione());
            gd.impostaAPI(QStringLiteral("studio-app"), QStringLiteral("s"), QStringLiteral("http://127.0.0.1"),
                          QStringLiteral("drive"));
            gd.setListener(&l);
            gd.inizializza(nullptr);
            QVERIFY(attendiEsito(l));
            QCOMPARE(esiti(l), QStringList{QStringLiteral("completato")});
            QTest::qWait(200); // the store's write lands
        }
        QCOMPARE(aperture, 1);
        PortachiaviSistema p;
        QCOMPARE(leggi(p, AccessoDrive::NOME_CONSERVATO), drive.refreshValido());
        p.elimina(AccessoDrive::NOME_CONSERVATO);
        QTest::qWait(200);
        QCOMPARE(leggi(p, AccessoDrive::NOME_CONSERVATO), QString());
    }
};

ORVAN_TEST(TestPortachiaviSistema)
#include "tst_drive.moc"
