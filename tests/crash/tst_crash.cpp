// SPDX-License-Identifier: LicenseRef-Proprietary
// The app killed at many points of its work on the database: the next start
// must find a consistent file that opens at once, with every record whose
// save had returned, and no failed upgrade to ask about.
//
// The killed app is this program started again as a child (the class
// FiglioCrash, which is no test of its own), with the scenario, the folder
// and the point to die at in its environment. It dies at the N-th write of
// the database or its journal (VfsGuasto); a second child then starts the app
// in the same folder and reports what it finds.
#include "VfsGuasto.h"
#include "SchemaVecchio.h"
#include "DesktopFinto.h"
#include "SupportoSync.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Definizioni.h"
#include "database/AggiornamentoOrvan.h"
#include "database/ComuniBundle.h"
#include "database/FileDatabase.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// The child's environment.
const char *const FASE = "ORVAN_CRASH_FASE"; // "corsa" (the killed run) or "verifica" (the next start)
const char *const SCENARIO = "ORVAN_CRASH_SCENARIO";
const char *const PUNTO = "ORVAN_CRASH_PUNTO";
const char *const CARTELLA = "ORVAN_CRASH_CARTELLA";

// In a run's folder: the data folder, what the killed run had stored when it
// died (one claim a line), what the next start found.
const QString DATI = QStringLiteral("/dati");
const QString SALVATI = QStringLiteral("/salvati.txt");
const QString ESITO = QStringLiteral("/esito.txt");
const QString OPERAZIONI = QStringLiteral("/operazioni.txt");

// Points a scenario is killed at: every one up to TUTTI_FINO_A, then evenly
// spread over the rest, at most MASSIMO_PUNTI in all.
constexpr qint64 TUTTI_FINO_A = 60;
constexpr qint64 MASSIMO_PUNTI = 140;
// A guard against a child that hangs, far above any normal run.
constexpr int ATTESA_MASSIMA_MS = 240000;

ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

QByteArray chiave()
{
    return GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT);
}

// What the next start must report, and nothing else.
const QStringList ESITO_ATTESO{QStringLiteral("apertura:ok"), QStringLiteral("integrita:ok"),
                               QStringLiteral("versione:") + QString::number(AggiornamentoOrvan::ULTIMA_VERSIONE),
                               QStringLiteral("salvataggio:ok")};

// ---- The child

// What the open reports; the questions are left unanswered, as a user who
// has not yet touched the upgrade screen leaves them.
class ListenerApertura : public ProgressListener
{
public:
    bool finito = false;
    QStringList domande;
    void completato() override { finito = true; }
    void errore(const EccezioneUtente &e) override { domande << QStringLiteral("errore:") + e.getMessage(); }
    void percentuale(quint32) override {}
    void info(const QString &) override {}
    void popupOk(const QString &t) override { domande << QStringLiteral("popupOk:") + t; }
    void richiedi(const QString &d, Risposta) override { domande << QStringLiteral("richiedi:") + d; }
    void setDati(const QVariant &) override {}
};

class Figlio
{
public:
    explicit Figlio(const QString &cartella) : m_cartella(cartella)
    {
        Cartelle::setCartellaDati(cartella + DATI);
        QDir().mkpath(cartella + DATI);
    }

    // A claim goes to the file before the next write can kill us.
    void dichiara(const QString &riga)
    {
        QFile f(m_cartella + SALVATI);
        if (!f.open(QIODevice::Append))
            qFatal("salvati.txt non scrivibile");
        f.write(riga.toUtf8() + '\n');
    }

    // The start as the login makes it: hooks, open, the seed when it runs.
    void apri(ListenerApertura &ascolto)
    {
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        resolver().setListener(&ascolto);
        AggiornamentoGenerico::getInstance().setListener(&ascolto);
        Resolver::inizializza(QString());
        if (!QTest::qWaitFor([&] { return ascolto.finito; }, ATTESA_MASSIMA_MS))
            qFatal("apertura senza fine");
    }

    QString salvaAppuntamento(const QString &descrizione)
    {
        Appuntamento a;
        a.setDescrizione(descrizione);
        a.setDataInizio(QDateTime::fromMSecsSinceEpoch(1700000000000));
        a.salva();
        return a.getId();
    }

    void corsa(const QString &scenario)
    {
        ListenerApertura ascolto;
        apri(ascolto);
        if (scenario == QLatin1String("primoAvvio")) {
            const quint32 comuni = resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI);
            if (comuni == quint32(ComuniBundle::righe().size()))
                dichiara(QStringLiteral("conteggio:comuni:") + QString::number(comuni));
        } else if (scenario == QLatin1String("salvataggio")) {
            for (int i = 0; i < 5; ++i)
                dichiara(QStringLiteral("riga:appuntamenti:") + salvaAppuntamento(QStringLiteral("Udienza %1").arg(i)));
        } else if (scenario == QLatin1String("sincronizzazione")) {
            dichiara(QStringLiteral("riga:appuntamenti:") + salvaAppuntamento(QStringLiteral("Prima della sincronizzazione")));
            DesktopFinto desktop;
            for (const QString &radice : {QStringLiteral("xc"), QStringLiteral("xp"), QStringLiteral("xs"), QStringLiteral("xa")})
                desktop.genera(radice, 15, 1600000000000);
            ListenerSync esito;
            if (SupportoSync::esegui(desktop.indirizzo(), esito, {}, ATTESA_MASSIMA_MS)
                && esito.esiti() == QStringList{QStringLiteral("completato")}) {
                for (auto radice = desktop.archivio().cbegin(); radice != desktop.archivio().cend(); ++radice)
                    for (const QString &id : radice.value().keys())
                        dichiara(QStringLiteral("riga:") + DesktopFinto::tabellaDi(radice.key()) + QLatin1Char(':') + id);
            }
        }
        // aggiornamento: the open itself is the work; the fixture's rows are claimed already.
        scriviRighe(m_cartella + OPERAZIONI, {QString::number(VfsGuasto::operazioni())});
    }

    void verifica()
    {
        QStringList esito;
        ListenerApertura ascolto;
        try {
            apri(ascolto);
            esito << QStringLiteral("apertura:ok");
            esito << QStringLiteral("integrita:") + resolver().getValoriCampoQuery(QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char(' '));
            esito << QStringLiteral("versione:")
                         + resolver().getValoriCampoQuery(QStringLiteral("SELECT versione FROM informazioni")).join(QLatin1Char(','));
            esito << mancanti();
            if (AggiornamentoGenerico::getInstance().isRichiestaGUI())
                esito << QStringLiteral("domanda di aggiornamento fallito");
            esito << ascolto.domande;
            try {
                (void)salvaAppuntamento(QStringLiteral("Dopo il riavvio"));
                esito << QStringLiteral("salvataggio:ok");
            } catch (const std::exception &e) {
                esito << QStringLiteral("salvataggio:") + EccezioneUtente::da(e).getMessage();
            }
        } catch (const std::exception &e) {
            esito << QStringLiteral("apertura:") + EccezioneUtente::da(e).getMessage();
        }
        // The dated copy this start made stands alone as a whole database.
        const QString copia = m_cartella + DATI + QLatin1Char('/') + FileDatabase::NOME_COPIA_DATATA;
        if (QFileInfo::exists(copia)) {
            try {
                auto c = ConnessioneDB::apri(copia, ConnessioneDB::Modo::SolaLettura, chiave());
                IstruzioneDB i = c->prepara(QStringLiteral("PRAGMA integrity_check"));
                if (!i.passo() || i.valore(0).toString() != QLatin1String("ok"))
                    esito << QStringLiteral("copia datata:") + i.valore(0).toString();
            } catch (const std::exception &e) {
                esito << QStringLiteral("copia datata:") + EccezioneUtente::da(e).getMessage();
            }
        }
        scriviRighe(m_cartella + ESITO, esito);
    }

    static void scriviRighe(const QString &file, const QStringList &righe)
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("%s non scrivibile", qPrintable(file));
        for (const QString &r : righe)
            f.write(r.toUtf8() + '\n');
    }

private:
    // Every claim of the killed run (and of its starting folder) not found.
    QStringList mancanti()
    {
        QStringList r;
        QFile f(m_cartella + SALVATI);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QString &riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parti = riga.split(QLatin1Char(':'));
            if (parti.size() != 3)
                r << QStringLiteral("dichiarazione illeggibile: ") + riga;
            else if (parti[0] == QLatin1String("riga")
                     && resolver().getValoriCampoQuery(QStringLiteral("SELECT count(*) FROM ") + parti[1] + QStringLiteral(" WHERE id = ?"),
                                                       {parti[2]})
                            != QStringList{QStringLiteral("1")})
                r << QStringLiteral("mancante: ") + riga;
            else if (parti[0] == QLatin1String("conteggio")
                     && resolver().getNumeroOggetti(parti[1]) != parti[2].toUInt())
                r << QStringLiteral("mancante: ") + riga + QStringLiteral(" (") + QString::number(resolver().getNumeroOggetti(parti[1]))
                         + QLatin1Char(')');
        }
        return r;
    }

    QString m_cartella;
};

QStringList leggiRighe(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nessun file ") + QFileInfo(file).fileName() + QLatin1Char('>')};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void copiaCartella(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    for (const QFileInfo &voce : QDir(da).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (voce.isDir())
            copiaCartella(voce.absoluteFilePath(), a + QLatin1Char('/') + voce.fileName());
        else if (!QFile::copy(voce.absoluteFilePath(), a + QLatin1Char('/') + voce.fileName()))
            qFatal("copia di %s non riuscita", qPrintable(voce.absoluteFilePath()));
    }
}

// Child runs, as many at a time as there are cores (at most 8).
struct Figli
{
    // One child run and how it ended.
    struct Corsa
    {
        QString cartella;
        QString fase;
        QString scenario;
        qint64 punto = 0;
        bool ucciso = false;
        bool finito = false;
        int codice = 0;
    };

    static void esegui(QList<Corsa> &corse)
    {
        const int insieme = qBound(1, QThread::idealThreadCount(), 8);
        for (qsizetype inizio = 0; inizio < corse.size(); inizio += insieme) {
            std::vector<std::unique_ptr<QProcess>> processi;
            for (qsizetype i = inizio; i < qMin(corse.size(), inizio + insieme); ++i) {
                const Corsa &c = corse.at(i);
                auto p = std::make_unique<QProcess>();
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QString::fromLatin1(FASE), c.fase);
                env.insert(QString::fromLatin1(SCENARIO), c.scenario);
                env.insert(QString::fromLatin1(PUNTO), QString::number(c.punto));
                env.insert(QString::fromLatin1(CARTELLA), c.cartella);
                p->setProcessEnvironment(env);
                p->setStandardOutputFile(QProcess::nullDevice());
                p->setStandardErrorFile(c.cartella + QStringLiteral("/stderr-") + c.fase + QStringLiteral(".txt"));
                p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("FiglioCrash")});
                processi.push_back(std::move(p));
            }
            for (std::size_t k = 0; k < processi.size(); ++k) {
                Corsa &c = corse[inizio + qsizetype(k)];
                QProcess &p = *processi[k];
                c.finito = p.waitForFinished(ATTESA_MASSIMA_MS);
                if (!c.finito) {
                    p.kill();
                    p.waitForFinished();
                }
                c.ucciso = p.exitStatus() == QProcess::CrashExit;
                c.codice = p.exitCode();
            }
        }
    }
};

// The points to kill a run of `operazioni` counted operations at.
QList<qint64> punti(qint64 operazioni)
{
    QList<qint64> r;
    for (qint64 n = 1; n <= qMin(operazioni, TUTTI_FINO_A); ++n)
        r << n;
    const qint64 resto = operazioni - TUTTI_FINO_A;
    if (resto <= 0)
        return r;
    const qint64 altri = MASSIMO_PUNTI - TUTTI_FINO_A;
    const qint64 passo = qMax<qint64>(1, (resto + altri - 1) / altri);
    for (qint64 n = TUTTI_FINO_A + passo; n <= operazioni; n += passo)
        r << n;
    if (r.last() != operazioni)
        r << operazioni;
    return r;
}
} // namespace

class FiglioCrash : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void figlio()
    {
        const QString fase = qEnvironmentVariable(FASE);
        if (fase.isEmpty())
            QSKIP("solo come processo figlio di TestCrash");
        Figlio figlio(qEnvironmentVariable(CARTELLA));
        if (fase == QLatin1String("corsa")) {
            VfsGuasto::installa(qEnvironmentVariable(PUNTO).toLongLong());
            figlio.corsa(qEnvironmentVariable(SCENARIO));
        } else {
            figlio.verifica();
        }
    }
};

// Not a test of its own: no CTest entry, only started by TestCrash.
static const bool figlioRegistrato = RegistroTest::aggiungi("FiglioCrash", [] { return std::make_unique<FiglioCrash>(); });

class TestCrash : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    QTemporaryDir m_radice;
    QString m_seminato; // a folder after a whole first start

    QString base(const QString &scenario)
    {
        const QString cartella = m_radice.path() + QStringLiteral("/base-") + scenario;
        QDir().mkpath(cartella + DATI);
        if (scenario == QLatin1String("salvataggio") || scenario == QLatin1String("sincronizzazione")) {
            copiaCartella(m_seminato, cartella);
        } else if (scenario == QLatin1String("aggiornamento")) {
            // Older than the version table, with the municipalities already in.
            auto c = ConnessioneDB::apri(cartella + DATI + QStringLiteral("/orvan.sqlite"), ConnessioneDB::Modo::LetturaScrittura, chiave());
            for (const QString &sql : SchemaVecchio::primaDelleVersioni())
                c->esegui(sql);
            c->esegui(QStringLiteral("CREATE TABLE comuni ") + Comune::getQueryTabella());
            c->esegui(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('C1', 0, 'Aosta')"));
            Figlio::scriviRighe(cartella + SALVATI, {QStringLiteral("riga:appuntamenti:A1"), QStringLiteral("riga:soggetti:S1"),
                                                     QStringLiteral("riga:soggettipratiche:SP1")});
        }
        return cartella;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_radice.isValid());
        m_seminato = m_radice.path() + QStringLiteral("/seminato");
        QList<Figli::Corsa> corse{{m_seminato, QStringLiteral("corsa"), QStringLiteral("primoAvvio")}};
        QDir().mkpath(m_seminato);
        Figli::esegui(corse);
        QVERIFY(corse.first().finito && !corse.first().ucciso && corse.first().codice == 0);
        QCOMPARE(leggiRighe(m_seminato + SALVATI).size(), 1);
    }

    void uccisoANPunti_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("primo avvio con i comuni") << QStringLiteral("primoAvvio");
        QTest::newRow("salvataggio di record") << QStringLiteral("salvataggio");
        QTest::newRow("aggiornamento dello schema") << QStringLiteral("aggiornamento");
        QTest::newRow("sincronizzazione") << QStringLiteral("sincronizzazione");
    }

    void uccisoANPunti()
    {
        QFETCH(QString, scenario);
        const QString origine = base(scenario);

        // A whole run counts the points there are.
        const QString intera = m_radice.path() + QLatin1Char('/') + scenario + QStringLiteral("-intera");
        copiaCartella(origine, intera);
        QList<Figli::Corsa> conta{{intera, QStringLiteral("corsa"), scenario}};
        Figli::esegui(conta);
        QVERIFY(conta.first().finito && !conta.first().ucciso && conta.first().codice == 0);
        const qint64 operazioni = leggiRighe(intera + OPERAZIONI).value(0).toLongLong();
        QVERIFY2(operazioni > 0, qPrintable(leggiRighe(intera + QStringLiteral("/stderr-corsa.txt")).join(QLatin1Char('\n'))));

        QList<Figli::Corsa> uccise;
        for (qint64 n : punti(operazioni)) {
            const QString cartella = m_radice.path() + QLatin1Char('/') + scenario + QLatin1Char('-') + QString::number(n);
            copiaCartella(origine, cartella);
            uccise << Figli::Corsa{cartella, QStringLiteral("corsa"), scenario, n};
        }
        Figli::esegui(uccise);
        QList<Figli::Corsa> verifiche;
        QStringList problemi;
        for (const Figli::Corsa &c : std::as_const(uccise)) {
            if (!c.finito || (!c.ucciso && c.codice != 0))
                problemi << QStringLiteral("punto %1: la corsa non è finita bene").arg(c.punto);
            verifiche << Figli::Corsa{c.cartella, QStringLiteral("verifica"), scenario, c.punto};
        }
        QVERIFY2(uccise.first().ucciso, "il primo punto non ha ucciso la corsa");
        Figli::esegui(verifiche);
        for (const Figli::Corsa &c : std::as_const(verifiche)) {
            const QStringList esito = leggiRighe(c.cartella + ESITO);
            if (!c.finito || c.ucciso || c.codice != 0 || esito != ESITO_ATTESO)
                problemi << QStringLiteral("punto %1: %2").arg(c.punto).arg(esito.join(QStringLiteral(" | ")))
                                + leggiRighe(c.cartella + QStringLiteral("/stderr-verifica.txt")).mid(0, 5).join(QLatin1Char('\n'));
            else
                QDir(c.cartella).removeRecursively();
        }
        QCOMPARE(problemi, QStringList{});
    }
};

ORVAN_TEST(TestCrash)
#include "tst_crash.moc"
