// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "M.h"
#include "eccezioni/GestoreEccezioni.h"
#include "listeners/RiferimentoListener.h"
#include "views/common/PopUpOk.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Collects every debug-trace line written while it lives.
class Traccia
{
public:
    // The replaced handler is kept for the destructor to reinstate. The list is static and
    // outlives each Traccia, so it is emptied here to drop the lines of an earlier test.
    Traccia() { m_precedente = qInstallMessageHandler(&Traccia::gestore); righe().clear(); }
    ~Traccia() { qInstallMessageHandler(m_precedente); }
    static QStringList &righe()
    {
        static QStringList r;
        return r;
    }

private:
    // Type and category are ignored: a Qt warning is collected too, so the tests that compare the
    // whole list also fail on a message they did not expect.
    static void gestore(QtMsgType, const QMessageLogContext &, const QString &testo) { righe() << testo; }
    QtMessageHandler m_precedente;
};

// A translating table, as another language would install.
class MInglese : public M
{
protected:
    // Only two entries are filled in, so a lookup of any other text takes the untranslated path
    // that tabellaTradotta checks.
    void inizializza() override
    {
        h.insert(LINGUA, EN);
        h.insert(DATA_NULLA, QStringLiteral("Null date"));
    }
};

// Records each call as its name plus, where useful, its argument, so that one list comparison
// checks calls, arguments and order together.
class ListenerRegistra : public ProgressListener
{
public:
    QStringList eventi;
    void completato() override { eventi << QStringLiteral("completato"); }
    void errore(const EccezioneUtente &e) override { eventi << QStringLiteral("errore:") + e.getMessage(); }
    void percentuale(quint32 v) override { eventi << QStringLiteral("percentuale:") + QString::number(v); }
    void info(const QString &t) override { eventi << QStringLiteral("info:") + t; }
    void popupOk(const QString &t) override { eventi << QStringLiteral("popupOk:") + t; }
    void richiedi(const QString &d, Risposta r) override
    {
        eventi << QStringLiteral("richiedi:") + d;
        // Answers no at once, inside the call, so the asker is not left waiting.
        r(false);
    }
    void setDati(const QVariant &) override { eventi << QStringLiteral("setDati"); }
};
} // namespace

// Covers the text table, the listener that does nothing and the reference that falls back to it,
// the exception handlers and the OK box. These share process-wide objects, which the fixture
// resets before each test; a table or box left by one test must not reach the next.
class TestMessaggi : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void chiaveRestituita_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("costante") << M::DATA_NULLA;
        QTest::newRow("testo qualsiasi") << QStringLiteral("Un testo che non è una costante");
        QTest::newRow("vuoto") << QString();
        QTest::newRow("lingua") << M::LINGUA;
    }
    void chiaveRestituita()
    {
        QFETCH(QString, chiave);
        Traccia traccia;
        QCOMPARE(M::m(chiave), chiave);
        // With the default table a text is its own key, so even an unknown or empty one comes back
        // unchanged and is not reported as untranslated.
        QVERIFY2(traccia.righe().isEmpty(), qPrintable(traccia.righe().join(u'|')));
    }

    void linguaItaliana()
    {
        QCOMPARE(M::m(M::LINGUA), QStringLiteral("IT"));
    }

    void tabellaTradotta()
    {
        // The table is handed over with its ownership and stays installed after this test ends,
        // until the next reset puts the default back.
        M::setInstance(std::make_unique<MInglese>());
        Traccia traccia;
        QCOMPARE(M::m(M::DATA_NULLA), QStringLiteral("Null date"));
        QCOMPARE(M::m(M::LINGUA), QStringLiteral("EN"));
        QVERIFY(traccia.righe().isEmpty());
        // A text the translation lacks is shown as it is and traced.
        QCOMPARE(M::m(M::O), QStringLiteral("o"));
        // The whole list is compared, so this also proves that the missing text was traced once
        // and not repeated.
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("STRINGA NON TRADOTTA: o")});
    }

    void testiAccentati()
    {
        QCOMPARE(M::LUNEDI, QStringLiteral("Lunedì"));
        QCOMPARE(M::m(M::BACKUP_FILE_RIPRISTINATO_NON_TROVATO), QStringLiteral("Il file ripristinato non è stato trovato"));
        // The final space belongs to the constant; trimming it would fail here.
        QVERIFY(M::GESTOREDRIVE_ERRORE_SCRITTURA_FILE.endsWith(QLatin1Char(' ')));
    }

    void listenerVuotoTraccia()
    {
        Traccia traccia;
        auto &v = ProgressListenerVuoto::istanza();
        bool risposto = false;
        v.completato();
        v.errore(EccezioneUtente(QStringLiteral("Guasto")));
        v.percentuale(40);
        v.info(QStringLiteral("Passo"));
        v.popupOk(QStringLiteral("Avviso"));
        v.richiedi(QStringLiteral("Procedo?"), [&](bool) { risposto = true; });
        v.setDati(QVariant(3));
        // Seven calls leave five lines: completato and setDati trace nothing, and the percentage
        // gets its sign, so 40 becomes "40%".
        QCOMPARE(traccia.righe(), (QStringList{"Guasto", "40%", "Passo", "Avviso", "Procedo?"}));
        QVERIFY(!risposto); // never answers
    }

    void riferimentoSopravviveAlListener()
    {
        // Declared outside the block so that it outlives the listener it refers to.
        RiferimentoListener rif;
        {
            ListenerRegistra l;
            rif = RiferimentoListener(&l);
            QVERIFY(rif.isVivo());
            rif->info(QStringLiteral("a"));
            QCOMPARE(l.eventi, QStringList{QStringLiteral("info:a")});
        }
        // The listener is gone: reports fall to the no-op listener, nothing crashes.
        QVERIFY(!rif.isVivo());
        // QCOMPARE needs both sides to have the same type, hence the cast to the base pointer.
        QCOMPARE(&rif.get(), static_cast<ProgressListener *>(&ProgressListenerVuoto::istanza()));
        // These would reach a destroyed object if the reference still held the old address.
        rif->completato();
        rif->errore(EccezioneUtente(QStringLiteral("tardi")));
    }

    void riferimentoNulloEVuoto()
    {
        RiferimentoListener nessuno;
        QVERIFY(!nessuno.isVivo());
        QCOMPARE(&nessuno.get(), static_cast<ProgressListener *>(&ProgressListenerVuoto::istanza()));
        RiferimentoListener nullo(nullptr);
        QVERIFY(!nullo.isVivo());
    }

    void eccezioneUtente()
    {
        const EccezioneUtente e(QStringLiteral("Errore di eliminazione dalla tabella pratiche"), 7);
        QCOMPARE(e.getMessage(), QStringLiteral("Errore di eliminazione dalla tabella pratiche"));
        QCOMPARE(e.getErrorID(), 7);
        // what() carries the message as UTF-8, so it has to be decoded as such to compare equal.
        QCOMPARE(QString::fromUtf8(e.what()), e.getMessage());
        const EccezioneUtente vuota;
        QCOMPARE(vuota.getMessage(), QString());
        QCOMPARE(vuota.getErrorID(), 0);
        // The conversion reads what() as UTF-8: the two bytes of the accented letter must come
        // back as one character.
        QCOMPARE(EccezioneUtente::da(std::runtime_error("città")).getMessage(), QStringLiteral("città"));
    }

    void gestoreGuiMostraEtraccia()
    {
        Traccia traccia;
        // The spy has to exist before the exception is handled, or the box's signal would be
        // missed. isValid then rules out a spy that is not connected, whose count would stay 0.
        QSignalSpy cambiato(&PopUpOk::getInstance(), &PopUpOk::cambiato);
        QVERIFY(cambiato.isValid());
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Salvataggio non riuscito")));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Salvataggio non riuscito"));
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Salvataggio non riuscito")});
        QCOMPARE(cambiato.count(), 1);
    }

    void gestoreGuiMessaggioVuoto()
    {
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente());
        QVERIFY(PopUpOk::getInstance().isAperto());
        // An empty message still opens the box; it is not taken as nothing to show.
        QCOMPARE(PopUpOk::getInstance().getTesto(), QString());
    }

    void gestoreGuiUsaLAvvisoInstallato()
    {
        // The core shows nothing itself: what the frame installed gets the
        // message and the container.
        QString testo;
        QObject *ricevuto = nullptr;
        // The callback holds references to locals of this test, so it must not stay installed
        // after the test returns; the empty one set further down replaces it.
        GestoreEccezioni::setAvviso([&](const QString &t, QObject *c) {
            testo = t;
            ricevuto = c;
        });
        QObject contenitore;
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Dati non validi")), &contenitore);
        QCOMPARE(testo, QStringLiteral("Dati non validi"));
        QCOMPARE(ricevuto, &contenitore);
        // The installed callback takes the place of the box, so the box must stay closed.
        QVERIFY(!PopUpOk::getInstance().isAperto());

        // None installed: the message only reaches the trace.
        GestoreEccezioni::setAvviso({});
        Traccia traccia;
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Senza avviso")));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Senza avviso")});
    }

    void gestoreNascostoSoloTraccia()
    {
        Traccia traccia;
        GestoreEccezioni::gestisciEccezioneNascosta(EccezioneUtente(QStringLiteral("Dettaglio interno")));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Dettaglio interno")});
    }

    void popUpInCoda()
    {
        // A second box waits and keeps its own text; it never relabels the first.
        PopUpOk::show(QStringLiteral("primo"));
        PopUpOk::show(QStringLiteral("secondo"));
        auto &p = PopUpOk::getInstance();
        QCOMPARE(p.getTesto(), QStringLiteral("primo"));
        // The count includes the box on screen: one open plus one waiting gives 2.
        QCOMPARE(p.inAttesa(), 2);
        // Closing the first brings up the second at once, so isAperto turns false only after the
        // second close.
        p.chiudi();
        QCOMPARE(p.getTesto(), QStringLiteral("secondo"));
        p.chiudi();
        QVERIFY(!p.isAperto());
        p.chiudi(); // nothing open: nothing happens
        QVERIFY(!p.isAperto());
    }

    void proteggiFerma_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("errore nostro") << 0;
        QTest::newRow("errore di libreria") << 1;
        QTest::newRow("oggetto non standard") << 2;
    }
    void proteggiFerma()
    {
        QFETCH(int, caso);
        // proteggi returns true when the callable ends normally and false when anything escapes
        // from it; the exception itself must not come out, or the test would end here.
        const bool ok = GestoreEccezioni::proteggi([caso] {
            if (caso == 0)
                throw EccezioneUtente(QStringLiteral("x"));
            if (caso == 1)
                throw std::out_of_range("y");
            // An int does not derive from std::exception, so only a catch-all handler can stop it.
            throw 42;
        });
        QVERIFY(!ok);
        // Without this check a proteggi that returned false for everything would pass.
        QVERIFY(GestoreEccezioni::proteggi([] {}));
    }
};

ORVAN_TEST(TestMessaggi)
#include "tst_messaggi.moc"
