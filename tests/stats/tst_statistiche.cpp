// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/ServerHttpProva.h"

#include "ImpostazioniBuild.h"
#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/DefinizioniCommon.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "stats/GestoreStatistiche.h"
#include "stats/PiwikTracker.h"
#include "stats/Stats.h"
#include "views/common/PopUpOk.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <memory>

namespace {
// The product's hooks with the statistics endpoint pointed at the test server.
class HooksProva : public OperazioniPianificateOrvan
{
public:
    // Takes both addresses from the test, so that an empty, unreachable or malformed one can be
    // tried without touching the product's settings.
    HooksProva(QString server, QString app) : m_server(std::move(server)), m_app(std::move(app)) {}

    // The reference is taken before the pointer is moved, because h is null afterwards. It lets a
    // test read the counter and stays good only while these hooks are the installed ones.
    static HooksProva &installa(const QString &server, const QString &app)
    {
        auto h = std::make_unique<HooksProva>(server, app);
        HooksProva &r = *h;
        setInstance(std::move(h));
        return r;
    }

    QString getStatisticheServer() const override
    {
        ++richiesteServer;
        return m_server;
    }
    QString getStatisticheAppId() const override { return m_app; }

    // Counts how often the address is asked for, which shows whether the manager has given up for
    // the run or tries again. It is mutable because the getter that increments it is const.
    mutable int richiesteServer = 0;

private:
    QString m_server;
    QString m_app;
};

const QString APP = QStringLiteral("http://app.prova/");

// 5 March 2024, 14:07:09.250 in Rome (CET, UTC+1).
constexpr qint64 ADESSO = 1709644029250;

// Every page the app records, with the name the statistics server receives.
void righePagine()
{
    // Shared by two tests: one checks that each constant is an allowed page, the other that it
    // reaches the server under the expected name. The names are written out here and not taken
    // from Stats, so a changed constant makes a row fail.
    QTest::addColumn<QString>("costante");
    QTest::addColumn<QString>("atteso");
    const QList<QPair<QString, QString>> tabella = {
        {Stats::APERTURA_PROGRAMMA, "programma/apertura"},
        {Stats::USCITA, "programma/uscita"},
        {Stats::LOGIN, "programma/login"},
        {Stats::AGENDA, "agenda/apertura"},
        {Stats::AGENDA_MESE, "agenda/mese"},
        {Stats::AGENDA_ELENCO, "agenda/elenco"},
        {Stats::NUOVO_APPUNTAMENTO, "agenda/nuovo_appuntamento"},
        {Stats::TIPO_APPUNTAMENTO, "agenda/tipo_appuntamento/"},
        {Stats::ASSOCIA_PRATICA, "agenda/associa_pratica_ad_appuntamento"},
        {Stats::ASSOCIA_LUOGO, "agenda/associa_luogo_ad_appuntamento"},
        {Stats::RINVIA, "agenda/rinvia_appuntamento"},
        {Stats::CONTATTI, "contatti/contatti_apertura"},
        {Stats::NUOVO_CONTATTO, "contatti/nuovo_contatto"},
        {Stats::CHIAMA_CONTATTO, "contatti/chiama_contatto"},
        {Stats::SMS_CONTATTO, "contatti/sms_contatto"},
        {Stats::MAIL_CONTATTO, "contatti/mail_contatto"},
        {Stats::PRATICHE, "pratica/apertura"},
        {Stats::NUOVA_PRATICA, "pratica/nuova_pratica"},
        {Stats::CLASSE_PRATICA, "pratica/classe/"},
        {Stats::NUOVA_FASE, "pratica/nuova_fase"},
        {Stats::NUOVO_EVENTO, "pratica/nuovo_evento"},
        {Stats::AGGIUNGI_CONTATTO_PRATICA, "pratica/aggiungi_contatto"},
        {Stats::RICERCA, "ricerca/apertura"},
        {Stats::RICERCA_RICERCA, "ricerca/ricerca"},
        {Stats::CONTRIBUTO_UNIFICATO, "calcoli/contributo_unificato"},
        {Stats::TARIFFE_2014, "calcoli/tariffe_2014"},
        {Stats::NOTE, "note/apertura"},
        {Stats::NUOVA_NOTA, "note/nuova_nota"},
        {Stats::SYNC, "sync/apertura"},
        {Stats::SINCRONIZZA, "sync/sincronizza"},
        {Stats::CIFRATURA, "cifratura/apertura"},
        {Stats::CREA_PASSWORD, "cifratura/crea_password"},
        {Stats::COMUNI, "strumenti/comuni_apertura"},
        {Stats::TEMI, "strumenti/temi_apertura"},
        {Stats::IMPOSTAZIONI, "strumenti/impostazioni_apertura"},
        {Stats::BACKUP, "strumenti/backup_apertura"},
        {Stats::IMPOSTAZIONI_VISTA_MENSILE, "impostazioni/agenda/vista_mensile"},
        {Stats::IMPOSTAZIONI_VISTA_ELENCO, "impostazioni/agenda/vista_elenco"},
        {Stats::IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO, "impostazioni/agenda/colore_udienze"},
    };
    // Kept equal to the number of pages that pagineTutteDiverse expects, so a page added to Stats
    // has to be added to this table as well.
    QCOMPARE(tabella.size(), 39);
    for (const auto &[c, a] : tabella)
        QTest::newRow(qPrintable(a)) << c << a;
}

// Physical pixels, not logical ones, each side cut to a whole number: a screen of 1366 by 768 at a
// ratio of 1.25 gives 1707x960, from 1707.5 and 960.
QString risoluzioneAttesa()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return QStringLiteral("%1x%2").arg(int(s->size().width() * s->devicePixelRatio()))
        .arg(int(s->size().height() * s->devicePixelRatio()));
}
} // namespace

// Checks the page names and the random text on their own, with neither server nor tracker. What
// counts as an allowed page here is what decides, in the tests further down, whether a hit leaves
// at all.
class TestStats : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void ogniPagina_data() { righePagine(); }
    // The two prefixes that end in a slash are among the constants, so they are allowed even with
    // no suffix.
    void ogniPagina()
    {
        QFETCH(QString, costante);
        QVERIFY(Stats::pagine().contains(costante));
        QVERIFY(Stats::isPaginaAmmessa(costante));
    }

    void pagineTutteDiverse()
    {
        const QStringList p = Stats::pagine();
        QCOMPARE(p.size(), 39);
        // A set drops duplicates, so a smaller size would mean that two pages share one name and
        // could not be told apart in the statistics.
        QCOMPARE(QSet<QString>(p.begin(), p.end()).size(), 39);
    }

    // The suffix comes only from the vocabularies, never from what the user typed.
    void suffissiDalVocabolario_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("tipo udienza") << Stats::paginaTipoAppuntamento("Udienza") << "agenda/tipo_appuntamento/Udienza";
        QTest::newRow("tipo con spazio") << Stats::paginaTipoAppuntamento("Evento Esterno")
                                         << "agenda/tipo_appuntamento/Evento Esterno";
        QTest::newRow("tipo adempimento") << Stats::paginaTipoAppuntamento("Adempimento")
                                          << "agenda/tipo_appuntamento/Adempimento";
        QTest::newRow("tipo appuntamento") << Stats::paginaTipoAppuntamento("Appuntamento")
                                           << "agenda/tipo_appuntamento/Appuntamento";
        // A word outside the vocabulary gives an empty page and not the bare prefix. The match is
        // exact: "udienza" with a small letter is refused although "Udienza" is accepted.
        QTest::newRow("tipo scritto a mano") << Stats::paginaTipoAppuntamento("Cena con Rossi") << "";
        QTest::newRow("tipo minuscolo") << Stats::paginaTipoAppuntamento("udienza") << "";
        QTest::newRow("classe civile") << Stats::paginaClassePratica("Civile") << "pratica/classe/Civile";
        QTest::newRow("classe contabile") << Stats::paginaClassePratica("Contabile") << "pratica/classe/Contabile";
        QTest::newRow("classe generale non offerta") << Stats::paginaClassePratica("Generale") << "";
        QTest::newRow("classe scritta a mano") << Stats::paginaClassePratica("Rossi c/ Bianchi") << "";
    }

    void suffissiDalVocabolario()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, attesa);
        QCOMPARE(pagina, attesa);
    }

    void pagineAmmesse_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<bool>("ammessa");
        QTest::newRow("costante") << "agenda/mese" << true;
        QTest::newRow("prefisso e tipo") << "agenda/tipo_appuntamento/Udienza" << true;
        QTest::newRow("prefisso e classe") << "pratica/classe/Penale" << true;
        QTest::newRow("prefisso e testo libero") << "agenda/tipo_appuntamento/Mario Rossi" << false;
        // Each prefix has a vocabulary of its own: Civile is a valid class but not a valid
        // appointment type, so it is refused here.
        QTest::newRow("classe di altro prefisso") << "agenda/tipo_appuntamento/Civile" << false;
        QTest::newRow("sconosciuta") << "agenda/nuova" << false;
        QTest::newRow("vuota") << "" << false;
    }

    void pagineAmmesse()
    {
        QFETCH(QString, pagina);
        QFETCH(bool, ammessa);
        QCOMPARE(Stats::isPaginaAmmessa(pagina), ammessa);
    }

    // The text is the digits after the decimal point, cut to six and not rounded: 0.123456789
    // gives 123456. Leading zeros are kept, so 0.0000001 gives six zeros, while exactly 0 has no
    // decimals and gives an empty text.
    void testoRand_data()
    {
        QTest::addColumn<double>("frazione");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("sei cifre") << 0.123456789 << "123456";
        QTest::newRow("una cifra") << 0.5 << "5";
        QTest::newRow("zeri iniziali") << 0.0000001 << "000000";
        QTest::newRow("zero") << 0.0 << "";
    }

    void testoRand()
    {
        QFETCH(double, frazione);
        QFETCH(QString, atteso);
        QCOMPARE(PiwikTracker::testoRand(frazione), atteso);
    }
};

// Follows a page from registra to the request that arrives at a local server. The manager keeps
// its tracker and its on or off decision for the whole run, so each test starts from a reset
// manager, a fixed clock and a fixed random source, which together make every parameter
// predictable.
class TestGestoreStatistiche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<ServerHttpProva> server;

    // Ends with a slash; the hits then arrive at /piwik/piwik.php.
    QString base() const { return server->indirizzo(QStringLiteral("/piwik/")); }

    // Waits for the hits; then a request of our own, so that hits still on
    // their way have had the time to arrive as well.
    QList<RichiestaHttp> colpi(int attesi)
    {
        // When too few hits arrive, those received are returned as they are, so the caller's size
        // check fails with the real number.
        if (!server->attendiRichieste(attesi))
            return server->richieste();
        QNetworkAccessManager rete;
        // The outcome of the wait is not checked, because this request only buys time. It matters
        // most when no hit is expected: without it, a list read at once would be empty even if a
        // hit were on its way.
        QNetworkReply *r = rete.get(QNetworkRequest(QUrl(server->indirizzo(QStringLiteral("/sentinella")))));
        (void)QTest::qWaitFor([r] { return r->isFinished(); }, 10000);
        delete r;
        QList<RichiestaHttp> hit;
        for (const RichiestaHttp &x : server->richieste())
            if (x.soloPercorso() != QLatin1String("/sentinella"))
                hit << x;
        return hit;
    }

private slots:
    void init()
    {
        ambiente.azzera();
        GestoreStatistiche::resetPerTest();
        // The visitor id lives in this file and outlasts a reset of the manager, so without the
        // removal a test would find the id made by the one before it.
        QFile::remove(GestoreStatistiche::getFileStorage()); // a new installation
        server = std::make_unique<ServerHttpProva>();
        server->setPredefinita(RispostaHttp::testo(200, "GIF89a", "image/gif"));
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, true);
        HooksProva::installa(base(), APP);
        // The visitor id comes from the clock and the random source, and the time parameters from
        // the clock, so both are fixed before anything asks for them.
        Orologio::fissa(ADESSO);
        GestoreStatistiche::setFonteCasuale([] { return 0.5; });
    }

    void cleanup()
    {
        server.reset();
        // Drops the tracker and the fixed random source, so that neither reaches the next test.
        GestoreStatistiche::resetPerTest();
    }

    void unColpoConOgniParametro()
    {
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        const auto hit = colpi(1);
        QCOMPARE(hit.size(), 1);
        const RichiestaHttp &r = hit.constFirst();
        QCOMPARE(r.metodo, QByteArray("GET"));
        QCOMPARE(r.soloPercorso(), QStringLiteral("/piwik/piwik.php"));
        QCOMPARE(r.corpo, QByteArray());
        QCOMPARE(r.intestazione("Content-Type"), QByteArray("application/x-www-form-urlencoded"));

        // ADESSO * 0.5 * 10000 = 8548220146250000 (16 digits, exact in a double).
        const QList<QPair<QString, QString>> attesi = {
            {"_id", "8548220146250000"}, {"_idn", "0"}, {"_idts", "1709644029"}, {"_refts", "0"},
            {"_viewts", "1709644029"}, {"idsite", "4"}, {"rec", "1"}, {"apiv", "1"}, {"cookie", "1"},
            {"fla", "1"}, {"res", risoluzioneAttesa()}, {"url", APP + "agenda/mese"},
            {"action_name", "agenda/mese"}, {"rand", "5"}, {"_idvc", "1"}, {"h", "14"}, {"m", "7"}, {"s", "9"},
        };
        // The number of parameters is compared before their values, so an extra one fails the test
        // even when all the expected ones are right. The hour is local time, and h, m and s carry
        // no leading zero: 14:07:09 is sent as 14, 7 and 9.
        const QUrlQuery q = r.query();
        QCOMPARE(q.queryItems().size(), attesi.size()); // nothing else is sent
        for (const auto &[nome, valore] : attesi)
            QCOMPARE(q.queryItemValue(nome, QUrl::FullyDecoded), valore);
        QCOMPARE(GestoreStatistiche::getUUID(), QStringLiteral("8548220146250000"));
    }

    // Each page reaches the server under its own name.
    void ogniPaginaArrivaAlServer_data() { righePagine(); }
    void ogniPaginaArrivaAlServer()
    {
        QFETCH(QString, costante);
        QFETCH(QString, atteso);
        GestoreStatistiche::registra(costante);
        const auto hit = colpi(1);
        QCOMPARE(hit.size(), 1);
        const QUrlQuery q = hit.constFirst().query();
        QCOMPARE(q.queryItemValue(QStringLiteral("action_name"), QUrl::FullyDecoded), atteso);
        QCOMPARE(q.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded), APP + atteso);
    }

    // Two pages in one run belong to the same visitor: id, first visit and resolution stay the
    // same, while the visit number, the time and the random text change.
    void ilSecondoColpoContaLaVisita()
    {
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        Orologio::fissa(ADESSO + 3600 * 1000 + 61 * 1000); // an hour and a minute later
        GestoreStatistiche::setFonteCasuale([] { return 0.25; });
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        const auto hit = colpi(2);
        QCOMPARE(hit.size(), 2);
        QUrlQuery primo = hit.at(0).query();
        QUrlQuery secondo = hit.at(1).query();
        // The two requests run side by side and may arrive in either order, so they are sorted by
        // visit number before being compared.
        if (primo.queryItemValue("_idvc") == QLatin1String("2"))
            std::swap(primo, secondo);
        QCOMPARE(primo.queryItemValue("_idvc"), QStringLiteral("1"));
        QCOMPARE(secondo.queryItemValue("_idvc"), QStringLiteral("2"));
        for (const char *fisso : {"_id", "_idts", "_viewts", "res", "idsite"})
            QCOMPARE(secondo.queryItemValue(fisso), primo.queryItemValue(fisso));
        QCOMPARE(secondo.queryItemValue("_idts"), QStringLiteral("1709644029"));
        // 14:07:09 plus 3661 seconds is 15:08:10, so all three parts of the time differ from the
        // first hit.
        QCOMPARE(secondo.queryItemValue("h"), QStringLiteral("15"));
        QCOMPARE(secondo.queryItemValue("m"), QStringLiteral("8"));
        QCOMPARE(secondo.queryItemValue("s"), QStringLiteral("10"));
        QCOMPARE(secondo.queryItemValue("rand"), QStringLiteral("25"));
        // The tracker holds the number of the next hit: it starts at 1, sends 1 and 2, and is left
        // at 3.
        QCOMPARE(GestoreStatistiche::getTracker()->getVisitCount(), 3);
    }

    void spazioCodificatoNelTipo()
    {
        GestoreStatistiche::registra(Stats::paginaTipoAppuntamento(Stats::TIPO_APPUNTAMENTO_EVENTO_ESTERNO));
        const auto hit = colpi(1);
        QCOMPARE(hit.size(), 1);
        // The raw request is examined because a decoded query would hide how the space was sent:
        // it must travel as %20 and the slashes as %2F.
        const QByteArray grezzo = hit.constFirst().percorso;
        QVERIFY(!grezzo.contains(' '));
        QVERIFY2(grezzo.contains("action_name=agenda%2Ftipo_appuntamento%2FEvento%20Esterno"), grezzo.constData());
        QCOMPARE(hit.constFirst().query().queryItemValue("url", QUrl::FullyDecoded),
                 APP + "agenda/tipo_appuntamento/Evento Esterno");
    }

    // The first page is a valid prefix with free text glued on, the second is already empty when
    // it reaches registra. Both must be dropped in silence, and the valid page after them must
    // still go out, so exactly one hit arrives.
    void testoLiberoNonParte()
    {
        GestoreStatistiche::registra(Stats::TIPO_APPUNTAMENTO + QStringLiteral("Cena con l'avv. Rossi"));
        GestoreStatistiche::registra(Stats::paginaClassePratica(QStringLiteral("Rossi c/ Bianchi")));
        GestoreStatistiche::registra(Stats::NOTE);
        const auto hit = colpi(1);
        QCOMPARE(hit.size(), 1);
        QCOMPARE(hit.constFirst().query().queryItemValue("action_name", QUrl::FullyDecoded), Stats::NOTE);
    }

    // The preference is read at the first page and the answer holds for the run. Turning it on
    // afterwards changes nothing, and no tracker is ever made.
    void preferenzaFalsaAlPrimoUso()
    {
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, false);
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, true);
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        QVERIFY(!GestoreStatistiche::isRegistra());
        QCOMPARE(colpi(0).size(), 0);
        QVERIFY(GestoreStatistiche::getTracker() == nullptr);
    }

    void preferenzaMancanteVale0()
    {
        // Cleared under the plain hooks, which write nothing back.
        OperazioniPianificate::resetPerTest();
        Preferenze::eliminaPreferenze();
        // Installed again only after the clearing, since the product's hooks write the preference
        // back as soon as the preferences are deleted. A missing preference must then count as
        // off.
        HooksProva::installa(base(), APP);
        QVERIFY(Preferenze::getPreferenzaString(DefinizioniCommon::STATISTICHE_ATTIVE).isEmpty());
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        QCOMPARE(colpi(0).size(), 0);
    }

    void indirizziVuotiSpengonoLaSessione_data()
    {
        QTest::addColumn<bool>("serverVuoto");
        QTest::newRow("server vuoto") << true;
        QTest::newRow("indirizzo app vuoto") << false;
    }

    // One missing address is enough to switch recording off. The second page finds it already off
    // and does not ask for the server again, hence a count of 1.
    void indirizziVuotiSpengonoLaSessione()
    {
        QFETCH(bool, serverVuoto);
        HooksProva &hooks = HooksProva::installa(serverVuoto ? QString() : base(), serverVuoto ? APP : QString());
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        GestoreStatistiche::registra(Stats::NOTE);
        QCOMPARE(hooks.richiesteServer, 1); // not asked again in the run
        QVERIFY(!GestoreStatistiche::isRegistra());
        QCOMPARE(colpi(0).size(), 0);
    }

    // The base hooks give no endpoint; the product's give the one of the
    // build's statistics host, none where it is empty (the test build's).
    void senzaIndirizzoNonRegistrano_data()
    {
        QTest::addColumn<bool>("prodotto");
        QTest::newRow("hooks di base") << false;
        QTest::newRow("hooks del prodotto") << true;
    }

    void senzaIndirizzoNonRegistrano()
    {
        QFETCH(bool, prodotto);
        OperazioniPianificate::resetPerTest();
        // The returned object is not used: the call is there to put the product's hooks in place
        // before the base class is asked for its instance.
        if (prodotto)
            OperazioniPianificateOrvan::getInstance();
        const QString host = prodotto ? QString::fromLatin1(ImpostazioniBuild::HOST_STATISTICHE) : QString();
        const QString server = OperazioniPianificate::getInstance().getStatisticheServer();
        if (!host.isEmpty()) {
            // A build with a host records there: the test stops short of reaching it.
            QCOMPARE(server, QStringLiteral("https://") + host + QStringLiteral(":8083/piwik/"));
            return;
        }
        QVERIFY(server.isEmpty());
        GestoreStatistiche::registra(Stats::APERTURA_PROGRAMMA);
        QVERIFY(!GestoreStatistiche::isRegistra());
        QCOMPARE(colpi(0).size(), 0);
    }

    // A tracker that could not be made is tried again at the next page.
    void indirizzoNonValidoRiprova()
    {
        // The ftp scheme is not accepted, so no tracker is made. Unlike an empty address this does
        // not switch recording off: the second page asks for the server again, which brings the
        // count to 2.
        HooksProva &hooks = HooksProva::installa(QStringLiteral("ftp://127.0.0.1/"), APP);
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        QVERIFY(GestoreStatistiche::getTracker() == nullptr);
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        QCOMPARE(hooks.richiesteServer, 2);
        QVERIFY(GestoreStatistiche::isRegistra());
    }

    // Nobody listens on the chosen port, so both requests fail. The failure must show only in the
    // number of requests in progress going back to 0, with no pop-up for the user and recording
    // still on.
    void serverCheRifiutaNonDisturba()
    {
        HooksProva::installa(QStringLiteral("http://127.0.0.1:%1/piwik/").arg(ServerHttpProva::portaChiusa()), APP);
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        GestoreStatistiche::registra(Stats::NOTE);
        // Both hits were started and registra came back before either ended.
        PiwikTracker *t = GestoreStatistiche::getTracker();
        QVERIFY(t);
        QCOMPARE(t->getRichiesteInCorso(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(t->getRichiesteInCorso(), 0, 10000);
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QVERIFY(GestoreStatistiche::isRegistra());
    }

    void serverCheRispondeErroreNonDisturba()
    {
        // Here the server is reached but answers 500. Both pages must still be sent, so an error
        // on one hit does not stop the next.
        server->setPredefinita(RispostaHttp::testo(500, "no"));
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        GestoreStatistiche::registra(Stats::NOTE);
        QCOMPARE(colpi(2).size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(GestoreStatistiche::getTracker()->getRichiesteInCorso(), 0, 10000);
        QVERIFY(!PopUpOk::getInstance().isAperto());
    }

    // The id has a file of its own in the data folder, apart from the preferences. After the
    // reset, the source at 0.75 would make a different id, 1282233021937500, so finding the old
    // one proves that it was read from the file.
    void visitatoreSopravviveAllePreferenze()
    {
        const QString id = GestoreStatistiche::getUUID();
        QCOMPARE(QFileInfo(GestoreStatistiche::getFileStorage()).absolutePath(),
                 QFileInfo(Cartelle::getCartellaDati()).absoluteFilePath());
        QVERIFY(GestoreStatistiche::getFileStorage() != Preferenze::getFile());
        Preferenze::eliminaPreferenze();
        GestoreStatistiche::resetPerTest(); // a new run
        GestoreStatistiche::setFonteCasuale([] { return 0.75; });
        QCOMPARE(GestoreStatistiche::getUUID(), id);
    }

    // The id is the clock in milliseconds times the fraction times 10000, written as text and cut
    // to 16 characters. With 0.9 the product is 15386796263250000, 17 digits, and the last is
    // dropped. With 1e-9 it is 17096440.2925, where the point is kept and takes one of the 16
    // places.
    void formaDelVisitatore_data()
    {
        QTest::addColumn<double>("frazione");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("sedici cifre") << 0.5 << "8548220146250000";
        QTest::newRow("tagliato a sedici") << 0.9 << "1538679626325000";
        QTest::newRow("frazione piccola con punto") << 1e-9 << "17096440.2925";
        QTest::newRow("frazione nulla") << 0.0 << "0";
    }

    void formaDelVisitatore()
    {
        QFETCH(double, frazione);
        QFETCH(QString, atteso);
        GestoreStatistiche::setFonteCasuale([frazione] { return frazione; });
        const QString id = GestoreStatistiche::getUUID();
        QVERIFY(id.size() <= 16);
        QCOMPARE(id, atteso);
    }

    // A second process of the same installation reads the id the first one made.
    void visitatoreUgualeInUnAltroProcesso()
    {
        // Starts this same test program, asking for the one class that prints the id, and passes
        // the data folder through the environment. A timeout, an exit code other than zero or a
        // missing line all give an empty text.
        auto lancia = [this] {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORVAN_STATS_DATI"), ambiente.cartellaDati());
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("ProcessoVisitatore")});
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                return QString();
            const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
            // The test framework writes to the same output, so the id is searched for by its mark:
            // five characters for "UUID=", then up to the end of the line. Trimming also removes a
            // carriage return.
            const qsizetype i = uscita.indexOf(QLatin1String("UUID="));
            return i < 0 ? QString() : uscita.mid(i + 5).section(QLatin1Char('\n'), 0, 0).trimmed();
        };
        const QString primo = lancia();
        QVERIFY(!primo.isEmpty());
        // The first launch finds no storage file and makes the id, the second has to read it. This
        // process then resets its manager and must find the same id too, despite a random source
        // of its own.
        QCOMPARE(lancia(), primo);
        GestoreStatistiche::resetPerTest();
        GestoreStatistiche::setFonteCasuale([] { return 0.3; });
        QCOMPARE(GestoreStatistiche::getUUID(), primo);
    }
};

// Run by visitatoreUgualeInUnAltroProcesso as a separate process; skipped otherwise.
class ProcessoVisitatore : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void stampaVisitatore()
    {
        // Without the variable there is no shared folder to look at, so in an ordinary run the
        // test is skipped.
        const QString dati = qEnvironmentVariable("ORVAN_STATS_DATI");
        if (dati.isEmpty())
            QSKIP("solo come processo separato");
        // The folder is set before the id is asked for, because the storage file is looked up
        // there; the reset makes sure that no id already in memory is printed instead.
        Cartelle::setCartellaDati(dati);
        GestoreStatistiche::resetPerTest();
        std::printf("UUID=%s\n", qPrintable(GestoreStatistiche::getUUID()));
        std::fflush(stdout);
    }
};

ORVAN_TEST(TestStats)
ORVAN_TEST(TestGestoreStatistiche)
ORVAN_TEST(ProcessoVisitatore)
#include "tst_statistiche.moc"
