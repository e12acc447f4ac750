// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoSync.h"

#include "DesktopFinto.h"

#include "OperazioniPianificateOrvan.h"
#include "database/Resolver.h"
#include "sync/GestoreSync.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QPointer>
#include <QTest>

namespace SupportoSync {
void apriDatabase()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    Resolver::setFabbricaSeedComuni({});
    Resolver::inizializza(QString());
}

bool esegui(const QString &url, ListenerSync &listener, const Opzioni &opzioni, int timeoutMs)
{
    QPointer<GestoreSync> sync = new GestoreSync();
    sync->setListener(&listener);
    sync->setUrl(url);
    sync->setSimulazione(opzioni.simulazione);
    sync->setVerbose(opzioni.verbose);
    // An event loop that ends when the instance goes: no polling between the steps.
    QEventLoop ciclo;
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    QObject::connect(sync.data(), &QObject::destroyed, &ciclo, &QEventLoop::quit);
    QElapsedTimer trascorso;
    trascorso.start();
    sync->iniziaSync(opzioni.password);
    if (!sync.isNull()) {
        scadenza.start(timeoutMs);
        ciclo.exec();
    }
    const int resto = qMax(0, timeoutMs - int(trascorso.elapsed()));
    return QTest::qWaitFor([&] { return sync.isNull(); }, qMax(resto, 1));
}

QStringList registroModifiche()
{
    QStringList r = valori(QStringLiteral("SELECT tabella || '=' || ts FROM modifiche"));
    r.sort();
    return r;
}

QStringList istantanea()
{
    QStringList r = registroModifiche();
    for (const Mappa &m : mappe()) {
        QString colonne = QStringLiteral("id || '|' || IFNULL(ts, '')");
        for (const auto &[figlio, colonna] : m.campi)
            colonne += QStringLiteral(" || '|' || IFNULL(") + colonna + QStringLiteral(", '')");
        QStringList righe = valori(QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ") + m.tabella);
        righe.sort();
        for (const QString &riga : righe)
            r << m.tabella + QLatin1Char(':') + riga;
    }
    r << valori(QStringLiteral("SELECT id || '|' || ts || '|' || titolo FROM annotazioni"));
    return r;
}

QByteArray fixture(const QString &nome)
{
    QFile f(QStringLiteral(ORVAN_TEST_SOURCE_DIR "/sync/fixtures/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Fixture mancante: %s", qPrintable(nome));
    const QByteArray testo = f.readAll();
    const qsizetype inizio = testo.indexOf("<record>");
    const qsizetype fine = testo.lastIndexOf("</record>");
    if (inizio < 0 || fine < inizio)
        qFatal("Fixture senza <record>: %s", qPrintable(nome));
    return testo.mid(inizio + 8, fine - inizio - 8);
}

const QList<Mappa> &mappe()
{
    using C = QList<QPair<QString, QString>>;
    static const QList<Mappa> m{
        {QStringLiteral("xc"), QStringLiteral("comuni"),
         C{{"cit", "citta"}, {"cap", "cap"}, {"pro", "provincia"}, {"cf", "codicefiscale"}}},
        {QStringLiteral("xa"), QStringLiteral("appuntamenti"),
         C{{"des", "descrizione"}, {"com", "completato"}, {"dai", "datainizio"}, {"daf", "datafine"},
           {"dap", "datapreavviso"}, {"dac", "datacompletamento"}, {"aut", "autorita"}, {"luo", "luogo"},
           {"cat", "categoria"}, {"pra", "pratica"}, {"rin", "rinviato"}}},
        {QStringLiteral("xs"), QStringLiteral("soggetti"),
         C{{"ruo", "ruolosoggetto"}, {"cog", "cognome"}, {"nom", "nome"}, {"cf", "codicefiscale"},
           {"iva", "partitaiva"}, {"int", "indirizzo"}, {"com", "comune"}, {"tel", "telefono"}, {"fax", "fax"},
           {"cel", "cellulare"}, {"ema", "email"}, {"pec", "pec"}, {"dan", "datanascita"}, {"lun", "luogonascita"},
           {"gen", "genere"}}},
        {QStringLiteral("xp"), QStringLiteral("pratiche"),
         C{{"num", "numeropratica"}, {"ann", "annopratica"}, {"ogg", "oggetto"}, {"val", "valorecausa"},
           {"dac", "datacreazione"}, {"ubi", "ubicazione"}, {"cla", "classepratica"}, {"dan", "datanomina"},
           {"inc", "incaricato"}, {"sta", "stato"}, {"ser", "serie"}}},
        {QStringLiteral("xsp"), QStringLiteral("soggettipratiche"),
         C{{"sog", "soggetto"}, {"pra", "pratica"}, {"vei", "veicolo"}, {"dif", "difensore"}}},
        {QStringLiteral("xf"), QStringLiteral("fasi"),
         C{{"tip", "tipofase"}, {"pra", "pratica"}, {"dat", "datainizio"}, {"nrg", "numeroruolo"},
           {"arg", "annoruolo"}, {"aut", "autorita"}, {"lua", "luogoautorita"}}},
    };
    return m;
}

namespace {
// Two values are the same when equal as texts or, both being numbers, as numbers.
bool uguali(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB && x == y;
}
} // namespace

QStringList differenze(const DesktopFinto &desktop)
{
    QStringList diff;
    for (const Mappa &m : mappe()) {
        QString colonne = QStringLiteral("id, ts");
        for (const auto &c : m.campi)
            colonne += QStringLiteral(", ") + c.second;
        IstruzioneDB istruzione = ResolverGenerico::getInstance().getConnection().prepara(
            QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ") + m.tabella);
        QHash<QString, Riga> righe;
        while (istruzione.passo()) {
            const Riga r = istruzione.riga();
            righe.insert(DBObject::getTestoId(r.value(QStringLiteral("id"))), r);
        }
        const auto registro = desktop.archivio().value(m.radice);
        if (righe.size() != registro.size())
            diff << QStringLiteral("%1: %2 righe, %3 record del desktop").arg(m.tabella).arg(righe.size()).arg(registro.size());
        for (const DesktopFinto::Record &rec : registro) {
            auto it = righe.constFind(rec.id);
            if (it == righe.constEnd()) {
                diff << m.tabella + QStringLiteral(": manca ") + rec.id;
                continue;
            }
            auto testo = [&](const QString &colonna) { return DBObject::getStringa(it->value(colonna)); };
            if (!uguali(testo(QStringLiteral("ts")), rec.campo(QStringLiteral("ts"))))
                diff << m.tabella + QLatin1Char('/') + rec.id + QStringLiteral(" ts: ") + testo(QStringLiteral("ts"))
                            + QStringLiteral(" <> ") + rec.campo(QStringLiteral("ts"));
            for (const auto &[figlio, colonna] : m.campi)
                if (!uguali(testo(colonna), rec.campo(figlio)))
                    diff << m.tabella + QLatin1Char('/') + rec.id + QLatin1Char(' ') + colonna + QStringLiteral(": ")
                                + testo(colonna) + QStringLiteral(" <> ") + rec.campo(figlio);
        }
        for (auto it = righe.constBegin(); it != righe.constEnd(); ++it)
            if (!registro.contains(it.key()))
                diff << m.tabella + QStringLiteral(": il desktop non ha ") + it.key();
    }
    return diff;
}
} // namespace SupportoSync
