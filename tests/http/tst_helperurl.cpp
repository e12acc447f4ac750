// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/ServerHttpProva.h"
#include "testlib/Traccia.h"

#include "ListenerProva.h"

#include "M.h"
#include "common/HelperFile.h"
#include "common/HelperURL.h"
#include "common/HelperXML.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Modo = RispostaHttp::Modo;

namespace {
// The accented letter is there on purpose: it takes two bytes in UTF-8, so a wrong encoding of the
// request shows up in the bodies the tests compare.
QDomDocument messaggio()
{
    QDomDocument doc;
    QDomElement r = doc.createElement(QStringLiteral("orvansync1"));
    QDomElement v = doc.createElement(QStringLiteral("ver"));
    v.appendChild(doc.createTextNode(QStringLiteral("20140405 è")));
    r.appendChild(v);
    doc.appendChild(r);
    return doc;
}

// Well-formed XML of 38911 bytes: 2000 records of 16 bytes of tags each, 6890 digits, and 21 bytes
// for the root. It is large enough to travel in several pieces, and the count of 2000 is checked
// again after parsing.
QByteArray rispostaGrande()
{
    QByteArray corpo = "<risposta>";
    for (int i = 0; i < 2000; ++i)
        corpo += "<r><id>" + QByteArray::number(i) + "</id></r>";
    return corpo + "</risposta>";
}

// Makes the reply go out in pieces with short pauses. With 4096 bytes apiece, the body of
// rispostaGrande() takes ten pieces, the last one partial, which gives the client time to report
// progress in between.
RispostaHttp aBlocchi(RispostaHttp r)
{
    r.blocco = 4096;
    r.pausaMs = 5;
    return r;
}

// The cut-off length matters to the rows with Modo::Troncata; the others leave it at 0.
RispostaHttp conModo(Modo modo, const QByteArray &corpo, qsizetype tronca = 0)
{
    RispostaHttp r = RispostaHttp::inModo(modo, corpo);
    r.troncaDopo = tronca;
    return aBlocchi(r);
}

// Waits for the instance to be gone, which it does after its last report.
bool attendiFine(const QPointer<HelperURL> &h)
{
    // The QPointer turns null when the object is destroyed. qWaitFor keeps the event loop running
    // meanwhile, which the request needs to advance, and gives false after 15 seconds.
    return QTest::qWaitFor([&] { return h.isNull(); }, 15000);
}

// The two SERVER texts lack the "errore:" prefix that the listener's reports carry, so the rows
// add it. TRASMISSIONE and PARSE already include it.
const QString SERVER_500 = M::HELPERURL_ERRORE_SERVER + QStringLiteral(": 500");
const QString SERVER_404 = M::HELPERURL_ERRORE_SERVER + QStringLiteral(": 404");
const QString TRASMISSIONE = QStringLiteral("errore:") + HelperURL::ERRORE_TRASMISSIONE;
// The reason follows this text and a closing bracket ends the report, which is why rows that
// compare it whole append ")".
const QString PARSE = QStringLiteral("errore:") + M::HELPERURL_ERRORE_PARSE_XML + QStringLiteral(": ");
} // namespace

// Drives one HelperURL at a time against a local server and checks what its listener hears: which
// reports arrive, in what order and with what progress.
class TestHelperURLEsiti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Made anew for each test and data row, so replies left in the queue and requests already
    // counted don't reach the next one.
    std::unique_ptr<ServerHttpProva> server;

private slots:
    // The timeout and the size limit that some tests change are static settings of HelperURL. They
    // are reset here so that they don't carry over into the next test.
    void init()
    {
        ambiente.azzera();
        HelperURL::resetPerTest();
        server = std::make_unique<ServerHttpProva>();
    }
    void cleanup() { server.reset(); }

    // Each reply of the server and the reports it must give, progress apart.
    // "=" compares a report whole, "^" its beginning.
    void esiti_data()
    {
        QTest::addColumn<RispostaHttp>("risposta");
        QTest::addColumn<QStringList>("attesi");
        QTest::addColumn<QString>("progresso"); // "100": up to 100; "0": only 0; "*": any
        const QStringList dati{"=setDati"};
        const QByteArray grande = rispostaGrande();
        // A percentage needs a known total. Only this one of the three large replies announces its
        // length, so it alone climbs to 100, while the next two stay at 0 although their data
        // arrives in full.
        QTest::newRow("xml con lunghezza") << aBlocchi(RispostaHttp::xml(grande)) << dati << "100";
        QTest::newRow("xml chunked") << conModo(Modo::Chunked, grande) << dati << "0";
        QTest::newRow("xml senza lunghezza") << conModo(Modo::SenzaLunghezza, grande) << dati << "0";
        // An empty body has an error text of its own and is not reported as a parse error, with a
        // length or chunked.
        QTest::newRow("corpo vuoto") << RispostaHttp::xml("")
                                     << QStringList{"=errore:" + M::HELPERURL_RISPOSTA_VUOTA} << "0";
        QTest::newRow("corpo vuoto chunked") << conModo(Modo::Chunked, "")
                                             << QStringList{"=errore:" + M::HELPERURL_RISPOSTA_VUOTA} << "0";
        // The unclosed br makes the page malformed XML. Progress still reaches 100, because the
        // body arrives whole before the parser rejects it.
        QTest::newRow("pagina html") << RispostaHttp::testo(200, "<html><body>Errore<br></body></html>", "text/html")
                                     << QStringList{"^" + PARSE} << "100";
        QTest::newRow("testo qualsiasi") << RispostaHttp::testo(200, "OK") << QStringList{"^" + PARSE} << "100";
        // The document is well formed, yet its DTD alone gets it refused. The whole report is
        // compared, so the entities must not have been expanded into data.
        QTest::newRow("dtd con entita") << RispostaHttp::xml("<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\">]><a>&x;&x;</a>")
                                        << QStringList{"=" + PARSE + HelperXML::ERRORE_DTD + ")"} << "100";
        // The root and 400 nested elements make 401 levels. The row holds as long as
        // PROFONDITA_MASSIMA stays below that, and the expected text takes the limit from the
        // constant.
        QTest::newRow("annidamento eccessivo")
            << RispostaHttp::xml("<a>" + QByteArray("<b>").repeated(400) + QByteArray("</b>").repeated(400) + "</a>")
            << QStringList{"=" + PARSE + HelperXML::ERRORE_PROFONDITA.arg(HelperXML::PROFONDITA_MASSIMA) + ")"} << "100";
        // A bad status gives two reports in this order: the status itself, then the transmission
        // error. The body of the error reply still counts for progress.
        QTest::newRow("stato 500") << RispostaHttp::xml("<errore/>", 500)
                                   << QStringList{"=errore:" + SERVER_500, "^" + TRASMISSIONE} << "100";
        QTest::newRow("stato 404 senza corpo") << RispostaHttp::testo(404, "")
                                               << QStringList{"=errore:" + SERVER_404, "^" + TRASMISSIONE} << "0";
        // The connection ends after 19455 of 38911 bytes. How far the progress got by then is left
        // open; what matters is that the partial body is not delivered as data.
        QTest::newRow("corpo troncato") << conModo(Modo::Troncata, grande, grande.size() / 2)
                                        << QStringList{"^" + TRASMISSIONE} << "*";
        QTest::newRow("chiusura senza risposta") << RispostaHttp::inModo(Modo::Chiusura)
                                                 << QStringList{"^" + TRASMISSIONE} << "0";
    }

    void esiti()
    {
        QFETCH(RispostaHttp, risposta);
        QFETCH(QStringList, attesi);
        QFETCH(QString, progresso);
        server->setPredefinita(risposta); // the client may try again on a connection closed at once
        ListenerProva l;
        // The instance deletes itself when it has finished, so the test never does. It keeps a
        // QPointer, which notices the deletion instead of dangling.
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(QStringLiteral("/sync")), messaggio());
        // The call only starts the request. No report may reach the listener before control
        // returns to the event loop.
        QVERIFY(l.eventi.isEmpty());
        QVERIFY(attendiFine(h));

        const QStringList esiti = l.esiti();
        // The sizes are compared first: this catches extra reports and keeps the index in the loop
        // below within range.
        QCOMPARE(esiti.size(), attesi.size());
        for (qsizetype i = 0; i < attesi.size(); ++i) {
            // Drops the marker: "=setDati" must equal the report "setDati", while "^errore:..."
            // only has to be its beginning.
            const QString a = attesi.at(i).mid(1);
            const bool ok = attesi.at(i).startsWith(QLatin1Char('=')) ? esiti.at(i) == a : esiti.at(i).startsWith(a);
            QVERIFY2(ok, qPrintable(esiti.at(i) + QStringLiteral(" <> ") + attesi.at(i)));
        }
        // A failure is never preceded by data, and data closes the reports.
        if (attesi.constLast() == QLatin1String("=setDati"))
            QCOMPARE(l.eventi.constLast().tipo, QStringLiteral("setDati"));

        // Progress may repeat a value but never fall back. The loop starts at the second value, so
        // an empty list passes.
        const QList<quint32> p = l.percentuali();
        for (qsizetype i = 1; i < p.size(); ++i)
            QVERIFY(p.at(i) >= p.at(i - 1));
        if (progresso == QLatin1String("100")) {
            QVERIFY(!p.isEmpty());
            QCOMPARE(p.constLast(), quint32(100));
        } else if (progresso == QLatin1String("0")) {
            // An empty list is accepted too: a reply of unknown length need not report any
            // progress.
            for (quint32 v : p)
                QCOMPARE(v, quint32(0));
        }
        // Counting the records shows that the pieces were joined without loss, which the report's
        // name alone would not tell.
        if (attesi.constLast() == QLatin1String("=setDati")) {
            const QDomDocument doc = l.ultimiDati().value<QDomDocument>();
            QCOMPARE(doc.documentElement().tagName(), QStringLiteral("risposta"));
            QCOMPARE(HelperXML::getListaElementi(0, doc.documentElement(), QStringLiteral("r")).size(), 2000);
        }
    }

    void progressoIntermedio()
    {
        // The pauses between the pieces matter here: a body that came in one go could jump
        // straight from 0 to 100.
        server->accoda(aBlocchi(RispostaHttp::xml(rispostaGrande())));
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(attendiFine(h));
        const QList<quint32> p = l.percentuali();
        QVERIFY2(std::any_of(p.begin(), p.end(), [](quint32 v) { return v > 0 && v < 100; }), "nessun valore intermedio");
    }

    // What the listener hears of a failure is Italian; Qt's and the
    // parser's own words go to the trace.
    void testiInItaliano_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("dettaglio");
        QTest::newRow("connessione rifiutata") << 0 << TRASMISSIONE + ": connessione rifiutata dal server"
                                               << "orvan.rete" << "Connection refused";
        QTest::newRow("pagina html") << 1 << PARSE + HelperXML::ERRORE_SINTASSI.arg(1).arg(29) + ")" << "orvan.xml"
                                     << "Opening and ending tag mismatch";
        QTest::newRow("testo qualsiasi") << 2 << PARSE + HelperXML::ERRORE_SINTASSI.arg(1).arg(1) + ")" << "orvan.xml"
                                         << "Start tag expected";
        // The listener is told only the file's name, while the full path goes to the trace.
        QTest::newRow("file scaricato non scrivibile") << 3 << "errore:" + HelperFile::ERRORE_SCRITTURA + "dati.bin"
                                                       << "orvan.file" << "/occupato/dati.bin";
    }
    void testiInItaliano()
    {
        QFETCH(int, caso);
        QFETCH(QString, atteso);
        QFETCH(QString, categoria);
        QFETCH(QString, dettaglio);
        // Created before the request starts, so that what is logged while it runs can be looked up
        // at the end.
        const Traccia traccia;
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        switch (caso) {
        case 0:
            // Nothing listens on this port, so the connection is refused without the test server
            // taking part.
            h->getXMLdaXML(QStringLiteral("http://127.0.0.1:%1/").arg(ServerHttpProva::portaChiusa()), messaggio());
            break;
        case 1:
            server->accoda(RispostaHttp::testo(200, "<html><body>Errore<br></body></html>", "text/html"));
            h->getXMLdaXML(server->indirizzo(), messaggio());
            break;
        case 2:
            server->accoda(RispostaHttp::testo(200, "OK"));
            h->getXMLdaXML(server->indirizzo(), messaggio());
            break;
        case 3: {
            // The folder of the file is a file.
            const QString occupato = Ambiente::scriviFile(ambiente.cartellaDati() + QStringLiteral("/occupato"), "x");
            server->accoda(RispostaHttp::testo(200, "dati"));
            h->downloadFile(occupato + QStringLiteral("/dati.bin"), server->indirizzo(QStringLiteral("/dati.bin")));
            break;
        }
        }
        QVERIFY(attendiFine(h));
        // One report and no more: here a failure must not be told twice.
        QCOMPARE(l.esiti(), QStringList{atteso});
        QVERIFY2(Traccia::contiene(categoria, dettaglio), qPrintable(Traccia::righe().join(u'|')));
    }

    // A certificate the client does not trust: an Italian text of its own, and
    // not the 2032 code, which would send the user after the firewall.
    void rifiutoDiSicurezza()
    {
        QTemporaryDir cartella;
        const QString chiave = cartella.filePath(QStringLiteral("chiave.pem"));
        const QString certificato = cartella.filePath(QStringLiteral("cert.pem"));
        // Makes a throwaway self-signed certificate, which no authority known to the client
        // vouches for. The result is also non-zero when the program can't be started, so a machine
        // without openssl skips the test instead of failing it.
        const int esito = QProcess::execute(QStringLiteral("openssl"),
                                            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                                             "-days", "1", "-keyout", chiave, "-out", certificato});
        if (esito != 0)
            QSKIP("openssl non disponibile");
        QFile fc(certificato);
        QFile fk(chiave);
        QVERIFY(fc.open(QIODevice::ReadOnly) && fk.open(QIODevice::ReadOnly));
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(fc.readAll()));
        conf.setPrivateKey(QSslKey(fk.readAll(), QSsl::Rsa));
        QSslServer tls;
        // The configuration is in place before listening, so the first connection already finds
        // the certificate. Port 0 lets the system pick a free port, which serverPort() gives back
        // below.
        tls.setSslConfiguration(conf);
        QVERIFY(tls.listen(QHostAddress::LocalHost, 0));

        const Traccia traccia;
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(QStringLiteral("https://127.0.0.1:%1/").arg(tls.serverPort()), messaggio());
        QVERIFY(attendiFine(h));
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("errore:") + HelperURL::ERRORE_CONNESSIONE_SICURA});
        QVERIFY(!HelperURL::ERRORE_CONNESSIONE_SICURA.contains(QLatin1String("2032")));
        // The refusal's own words are for whoever looks into it.
        QVERIFY2(Traccia::contiene(QStringLiteral("orvan.rete"), QStringLiteral("certificate")),
                 qPrintable(Traccia::righe().join(u'|')));
    }

    void serverSilenzioso()
    {
        // Short, so that the silent server is given up long before the 15 seconds attendiFine()
        // waits.
        HelperURL::setTimeout(300);
        server->accoda(RispostaHttp::inModo(Modo::Silenzio));
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(attendiFine(h));
        QCOMPARE(l.esiti().size(), 1);
        // The 300 milliseconds appear as 1 in the text: a timeout below one second is not shown as
        // 0.
        QCOMPARE(l.esiti().constFirst(), TRASMISSIONE + QStringLiteral(": ") + HelperURL::ERRORE_TEMPO_SCADUTO.arg(1));
    }

    // A reply over the limit is cut off, announced or not, so a peer cannot fill the memory.
    void rispostaTroppoGrande_data()
    {
        QTest::addColumn<RispostaHttp>("risposta");
        // 8007 bytes in all, well over the limit of 1024 that the test sets.
        const QByteArray corpo = "<a>" + QByteArray(8000, 'x') + "</a>";
        QTest::newRow("lunghezza annunciata") << RispostaHttp::xml(corpo);
        // With no length announced, the excess can only be noticed while the data comes in, yet
        // the report must be the same.
        QTest::newRow("chunked") << conModo(Modo::Chunked, corpo);
    }

    void rispostaTroppoGrande()
    {
        QFETCH(RispostaHttp, risposta);
        HelperURL::setLimiteRisposta(1024);
        server->accoda(risposta);
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(attendiFine(h));
        // The text gives the limit in units of 1024 * 1024 bytes. The divisor is a floating-point
        // number because 1024 / 1048576 would be 0 in integers, instead of about 0.00098.
        QCOMPARE(l.esiti(),
                 QStringList{"errore:" + HelperURL::ERRORE_RISPOSTA_TROPPO_GRANDE.arg(1024 / (1024.0 * 1024.0))});
    }
};

// Looks at the other end of the exchange: what the server receives for each way of asking, and how
// an instance ends when its listener or the instance itself goes away early.
class TestHelperURLRichieste : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<ServerHttpProva> server;

    // Waits for the first request and returns it. QVERIFY can't be used in a function that returns
    // a value, so a missing request ends the whole run through qFatal.
    RichiestaHttp unaRichiesta()
    {
        if (!server->attendiRichieste(1))
            qFatal("nessuna richiesta ricevuta");
        return server->richieste().constFirst();
    }

private slots:
    void init()
    {
        ambiente.azzera();
        HelperURL::resetPerTest();
        server = std::make_unique<ServerHttpProva>();
        // A small well-formed reply to any request, so tests that only care about what was sent
        // still end with setDati.
        server->setPredefinita(RispostaHttp::xml("<ok/>"));
    }
    void cleanup() { server.reset(); }

    void postDelDocumento()
    {
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(QStringLiteral("/orvan/?a=1")), messaggio());
        QVERIFY(attendiFine(h));
        const RichiestaHttp r = unaRichiesta();
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.percorso, QByteArray("/orvan/?a=1"));
        // The document goes out with no XML declaration and no indentation, in UTF-8.
        QCOMPARE(r.corpo, QByteArray("<orvansync1><ver>20140405 \xc3\xa8</ver></orvansync1>"));
        // The length counts bytes, not characters: this body has 46 characters but 47 bytes.
        QCOMPARE(r.intestazione("Content-Length"), QByteArray::number(r.corpo.size()));
        QCOMPARE(l.esiti(), QStringList{"setDati"});
    }

    void postDiUnElemento()
    {
        const QDomDocument doc = messaggio();
        QPointer<HelperURL> h = new HelperURL();
        // Only the given element is sent, without the root that contains it.
        h->getXMLdaXML(server->indirizzo(), doc.documentElement().firstChildElement());
        QVERIFY(attendiFine(h));
        QCOMPARE(unaRichiesta().corpo, QByteArray("<ver>20140405 \xc3\xa8</ver>"));
    }

    void senzaDocumentoNienteInviato()
    {
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), QDomDocument());
        QVERIFY(attendiFine(h));
        QCOMPARE(l.esiti(), QStringList{"errore:" + HelperURL::ERRORE_DOCUMENTO_MANCANTE});
        // Leaves time for a request sent by mistake to reach the server, so that the zero below
        // means something.
        QTest::qWait(50);
        QCOMPARE(server->numeroRichieste(), 0);
    }

    void senzaListenerFinisceInSilenzio()
    {
        // With a listener this reply would give two error reports. Without one the instance must
        // still reach its end and delete itself.
        server->setPredefinita(RispostaHttp::xml("", 500));
        QPointer<HelperURL> h = new HelperURL();
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(attendiFine(h));
        QCOMPARE(server->numeroRichieste(), 1);
    }

    void listenerDistruttoPrimaDellaFine()
    {
        server->accoda(aBlocchi(RispostaHttp::xml(rispostaGrande())));
        // On the heap, so that it can be destroyed while the instance still points to it.
        auto l = std::make_unique<ListenerProva>();
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(l.get());
        h->getXMLdaXML(server->indirizzo(), messaggio());
        // The listener goes only once the request has arrived, with the reply still on its way in
        // pieces, so later reports find nobody to receive them.
        QVERIFY(server->attendiRichieste(1));
        l.reset();
        QVERIFY(attendiFine(h));
    }

    void eliminatoPrimaDellaFineNonRiferisce()
    {
        // The server never answers, so the instance is surely still waiting when it is deleted
        // below.
        server->accoda(RispostaHttp::inModo(Modo::Silenzio));
        ListenerProva l;
        auto *h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(server->attendiRichieste(1));
        delete h;
        // Events still queued at the deletion get their chance to run, and none of them may
        // produce a report.
        QTest::qWait(50);
        QVERIFY(l.eventi.isEmpty());
    }

    void unaRichiestaAllaVolta()
    {
        // The silence keeps the first request open while the second is asked for, and the short
        // timeout then ends it.
        server->accoda(RispostaHttp::inModo(Modo::Silenzio));
        HelperURL::setTimeout(300);
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaXML(server->indirizzo(), messaggio());
        h->getXMLdaXML(server->indirizzo(), messaggio());
        QVERIFY(attendiFine(h));
        QCOMPARE(l.esiti().size(), 2);
        // The refusal of the second request comes first and leaves the first one running, which
        // ends later with its own timeout. The server sees a single request.
        QCOMPARE(l.esiti().at(0), QStringLiteral("errore:") + HelperURL::ERRORE_RICHIESTA_IN_CORSO);
        QVERIFY(l.esiti().at(1).startsWith(TRASMISSIONE));
        QCOMPARE(server->numeroRichieste(), 1);
    }

    void testoPerTesto()
    {
        server->setPredefinita(RispostaHttp::testo(200, "pronto è"));
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getStringdaString(server->indirizzo(), QStringLiteral("ciao è"));
        QVERIFY(attendiFine(h));
        QCOMPARE(h.isNull(), true);
        QCOMPARE(unaRichiesta().corpo, QByteArray("ciao \xc3\xa8"));
        QCOMPARE(l.esiti(), QStringList{"setDati"});
        // This text is not XML and would fail the parser: asking through getStringdaString makes
        // the reply arrive as plain text.
        QCOMPARE(l.ultimiDati().toString(), QStringLiteral("pronto è"));
    }

    void campiDelForm_data()
    {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QStringList>("valori");
        QTest::addColumn<QByteArray>("corpo");
        // A space becomes %20 and not a plus sign, and separators inside a value are escaped, so
        // "x&y=è" can't be taken for two fields.
        QTest::newRow("coppie") << QStringList{"a", "b c"} << QStringList{"1", "x&y=è"}
                                << QByteArray("a=1&b%20c=x%26y%3D%C3%A8");
        // Names and values are paired by position, and "c", which has no value, is left out.
        QTest::newRow("liste di lunghezza diversa") << QStringList{"a", "b", "c"} << QStringList{"1", "2"}
                                                    << QByteArray("a=1&b=2");
        // The repeated name keeps its first place but takes the last value: a=1, b=2, a=3 gives
        // a=3&b=2.
        QTest::newRow("nome ripetuto tiene l'ultimo") << QStringList{"a", "b", "a"} << QStringList{"1", "2", "3"}
                                                      << QByteArray("a=3&b=2");
        QTest::newRow("liste vuote") << QStringList{} << QStringList{} << QByteArray();
    }

    void campiDelForm()
    {
        QFETCH(QStringList, nomi);
        QFETCH(QStringList, valori);
        QFETCH(QByteArray, corpo);
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->getXMLdaParametriPOST(server->indirizzo(), nomi, valori);
        QVERIFY(attendiFine(h));
        const RichiestaHttp r = unaRichiesta();
        QCOMPARE(r.corpo, corpo);
        QCOMPARE(r.intestazione("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(l.esiti(), QStringList{"setDati"}); // XML is the reply kind of a new instance
    }

    void campiMultipart()
    {
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        // Three names and two values: "x" has no partner and must not appear in the body.
        h->getXMLdaParametriPOST2(server->indirizzo(), {"nome", "città", "x"}, {"Mario \"R\"", "Bari"});
        QVERIFY(attendiFine(h));
        const RichiestaHttp r = unaRichiesta();
        QVERIFY(r.intestazione("Content-Type").startsWith("multipart/form-data; boundary="));
        // The quotes in the value travel as they are, and an empty line divides the part's header
        // from its value.
        QVERIFY(r.corpo.contains("Content-Disposition: form-data; name=\"nome\"\r\n\r\nMario \"R\"\r\n"));
        QVERIFY(r.corpo.contains("name=\"citt\xc3\xa0\"\r\n\r\nBari\r\n"));
        QVERIFY(!r.corpo.contains("name=\"x\""));
        QCOMPARE(l.esiti(), QStringList{"setDati"});
    }

    void scaricaFile_data()
    {
        QTest::addColumn<RispostaHttp>("risposta");
        QTest::addColumn<bool>("conFile");
        QTest::addColumn<QString>("esito");
        // The size is given because the data begins with a zero byte, which would end a C string.
        // The literal is split so that the "da" of "dati" is not read as part of the hexadecimal
        // escape before it.
        QTest::newRow("su file") << RispostaHttp::testo(200, QByteArray("\x00\x01" "dati", 6), "application/octet-stream")
                                 << true << "completato";
        QTest::newRow("senza file") << RispostaHttp::testo(200, "dati") << false << "completato";
        // A download reports a bad status once, as a transmission error, unlike the XML requests,
        // which report the status first.
        QTest::newRow("stato 404") << RispostaHttp::testo(404, "no") << true << TRASMISSIONE;
        QTest::newRow("troncato") << conModo(Modo::Troncata, QByteArray(10000, 'd'), 100) << true << TRASMISSIONE;
    }

    void scaricaFile()
    {
        QFETCH(RispostaHttp, risposta);
        QFETCH(bool, conFile);
        QFETCH(QString, esito);
        server->accoda(risposta);
        // The row's name serves as file name inside the folder that init() clears.
        const QString file =
            conFile ? ambiente.cartellaDati() + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) : QString();
        ListenerProva l;
        QPointer<HelperURL> h = new HelperURL();
        h->setListener(&l);
        h->downloadFile(file, server->indirizzo(QStringLiteral("/file.bin")));
        QVERIFY(attendiFine(h));
        QCOMPARE(unaRichiesta().metodo, QByteArray("GET"));
        QCOMPARE(l.esiti().size(), 1);
        QVERIFY2(l.esiti().constFirst().startsWith(esito), qPrintable(l.esiti().constFirst()));
        // Downloads report no progress, not even when they succeed.
        QVERIFY(l.percentuali().isEmpty());
        if (conFile && esito == QLatin1String("completato")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), risposta.corpo);
        } else if (conFile) {
            // After a failure no file may remain, not even the 100 bytes received in the truncated
            // row.
            QVERIFY(!QFile::exists(file));
        }
    }

    void richiestaPreparata()
    {
        RichiestaPreparata p;
        p.richiesta = QNetworkRequest(QUrl(server->indirizzo(QStringLiteral("/preparata"))));
        p.richiesta.setRawHeader("X-Prova", "1");
        p.metodo = "PUT";
        p.corpo = "<a/>";
        QPointer<HelperURL> h = new HelperURL();
        // The address passed here must be ignored in favour of the one inside the prepared
        // request. Its .invalid domain is reserved and never resolves, so using it would make the
        // test fail.
        h->getXMLdaRequest(QStringLiteral("http://non.letto.invalid/"), std::move(p));
        QVERIFY(attendiFine(h));
        const RichiestaHttp r = unaRichiesta();
        QCOMPARE(r.metodo, QByteArray("PUT"));
        QCOMPARE(r.percorso, QByteArray("/preparata"));
        // Looked up in lower case although it was set as "X-Prova", since header names don't
        // depend on case.
        QCOMPARE(r.intestazione("x-prova"), QByteArray("1"));
    }
};

ORVAN_TEST(TestHelperURLEsiti)
ORVAN_TEST(TestHelperURLRichieste)
#include "tst_helperurl.moc"
