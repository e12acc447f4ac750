// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDB.h"

#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/RegistroOggetti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Loads rows into small record classes, puts those classes in the record factory, and prepares or
// inspects database files for the tests. A row reaches a record through getFromRS, where the base
// class reads its part first; FaseProva also writes itself back through the shared resolver. The
// SupportoDB functions go past the resolver: they open a connection with the given key, or use the
// one handed in.
int ComuneProva::getTipoBean() const
{
    return Definizioni::COMUNE;
}

void ComuneProva::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    citta = riga.value(QStringLiteral("citta")).toString();
}

int AppuntamentoProva::getTipoBean() const
{
    return Definizioni::APPUNTAMENTO;
}

void AppuntamentoProva::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    descrizione = riga.value(QStringLiteral("descrizione")).toString();
    datainizio = riga.value(QStringLiteral("datainizio")).toLongLong();
}

int SoggettoProva::getTipoBean() const
{
    return Definizioni::SOGGETTO;
}

void SoggettoProva::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    // The names are kept as well, since an empty cognome alone would not tell a column left out of
    // the query from a blank one.
    colonne = riga.keys();
    colonne.sort(); // a row has no column order
    cognome = riga.value(QStringLiteral("cognome")).toString();
    nome = riga.value(QStringLiteral("nome")).toString();
}

int FaseProva::getTipoBean() const
{
    return Definizioni::FASE;
}

void FaseProva::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    pratica = riga.value(QStringLiteral("pratica")).toString();
    tipofase = riga.value(QStringLiteral("tipofase")).toLongLong();
}

// Inserts or updates depending on isSalvato. The insert writes ts 1 and the update ts 2, so the
// stored row shows which path was last taken.
void FaseProva::salva()
{
    auto &r = ResolverGenerico::getInstance();
    if (!isSalvato()) {
        // The lambda gives three values for four placeholders; the id, in first place, comes from
        // inserisciConIdNuovo, whose result becomes this record's id.
        setId(r.inserisciConIdNuovo(QStringLiteral("INSERT INTO fasi (id, ts, tipofase, pratica) VALUES (?, ?, ?, ?)"),
                                    r.generaID(), [this] { return QVariantList{1, tipofase, pratica}; }));
        return;
    }
    r.eseguiQueryUpdate(QStringLiteral("UPDATE fasi SET ts = ?, tipofase = ?, pratica = ? WHERE id = ?"),
                        {2, tipofase, pratica, getId()});
}

// Removes the row only: the object keeps its id and fields. An id with no row deletes nothing.
void FaseProva::elimina()
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("DELETE FROM fasi WHERE id = ?"), {getId()});
}

void registraOggettiProva()
{
    // The stand-ins take the place of the real classes the start-up hook
    // registered; the real classes fill the other codes again.
    Definizioni::resetRegistroPerTest();
    Definizioni::registraTipo(Definizioni::COMUNE, [] { return std::make_shared<ComuneProva>(); });
    Definizioni::registraTipo(Definizioni::APPUNTAMENTO, [] { return std::make_shared<AppuntamentoProva>(); });
    Definizioni::registraTipo(Definizioni::SOGGETTO, [] { return std::make_shared<SoggettoProva>(); });
    // Two codes build the same class, yet its getTipoBean answers SOGGETTO for both.
    Definizioni::registraTipo(Definizioni::SOGGETTODESCRIPTOR, [] { return std::make_shared<SoggettoProva>(); });
    Definizioni::registraTipo(Definizioni::FASE, [] { return std::make_shared<FaseProva>(); });
    registraOggettiOrvan();
}

// Answers inside the call itself, before the asker goes on. With Nessuna the callback is never
// called and the question stays open, while No calls it with false.
void ListenerRegistro::richiedi(const QString &d, ProgressListener::Risposta r)
{
    eventi << QStringLiteral("richiedi:") + d;
    if (risposta != Risposta::Nessuna && r)
        r(risposta == Risposta::Si);
}

void SupportoDB::svuota(const QString &cartella)
{
    QDir d(cartella);
    // Without NoDotAndDotDot the list would hold "..", and the recursive removal would climb out
    // of the folder.
    for (const QFileInfo &voce : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (voce.isDir())
            QDir(voce.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(voce.absoluteFilePath());
    }
}

// Runs the statements in list order with no transaction around them, so SQLite commits each one by
// itself unless the list holds its own BEGIN.
void SupportoDB::creaDatabase(const QString &file, const QByteArray &chiave, const QStringList &istruzioni)
{
    auto c = ConnessioneDB::apri(file, ConnessioneDB::Modo::LetturaScrittura, chiave);
    for (const QString &sql : istruzioni)
        c->esegui(sql);
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray SupportoDB::leggiFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Starts a large change on a working copy, then copies the half-written file and its journal over
// the original while the transaction is still open.
void SupportoDB::lasciaGiornaleCaldo(const QString &file, const QByteArray &chiave)
{
    const QString lavoro = file + QStringLiteral(".lavoro");
    // QFile::copy refuses to overwrite, so a leftover from an earlier run must go first.
    QFile::remove(lavoro);
    QVERIFY(QFile::copy(file, lavoro));
    {
        auto c = ConnessioneDB::apri(lavoro, ConnessioneDB::Modo::LetturaScrittura, chiave);
        // A tiny cache spills changed pages into the file before the commit.
        c->esegui(QStringLiteral("PRAGMA cache_size = 1"));
        c->esegui(QStringLiteral("BEGIN"));
        c->esegui(QStringLiteral("CREATE TABLE sospesa (x)"));
        // About 90,000 random bytes against a one-page cache: most of them must reach the disk
        // while the transaction is open.
        for (int i = 0; i < 100; ++i)
            c->esegui(QStringLiteral("INSERT INTO sospesa VALUES (randomblob(900))"));
        // Fails if the engine keeps its journal in memory or uses a write-ahead log, since there
        // would then be nothing to copy.
        QVERIFY(QFileInfo::exists(lavoro + QStringLiteral("-journal")));
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-journal"));
        QVERIFY(QFile::copy(lavoro, file));
        QVERIFY(QFile::copy(lavoro + QStringLiteral("-journal"), file + QStringLiteral("-journal")));
        // Undoes the change in the working copy only; the pair just copied keeps its unfinished
        // state.
        c->esegui(QStringLiteral("ROLLBACK"));
    }
    QFile::remove(lavoro);
}

// The copy has a name with no journal beside it, so SQLite cannot repair it on opening and the
// answer describes the file's own pages.
QStringList SupportoDB::statoDaSolo(const QString &file, const QByteArray &chiave)
{
    const QString solo = file + QStringLiteral(".solo");
    QFile::remove(solo);
    QFile::remove(solo + QStringLiteral("-journal"));
    if (!QFile::copy(file, solo))
        return {QStringLiteral("<file mancante>")};
    QStringList stato;
    try {
        stato << valori(solo, chiave, QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char(' '));
        QStringList tabelle = valori(solo, chiave, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        tabelle.sort();
        stato << tabelle;
    } catch (const std::exception &e) {
        // The error text joins what was already read, so a damaged file gives a list to compare
        // instead of a failed call.
        stato << EccezioneUtente::da(e).getMessage();
    }
    QFile::remove(solo);
    return stato;
}

// Returns the first column of every row. No rows give an empty list; a NULL gives an empty string.
QStringList SupportoDB::valori(const QString &file, const QByteArray &chiave, const QString &sql)
{
    auto c = ConnessioneDB::apri(file, ConnessioneDB::Modo::SolaLettura, chiave);
    IstruzioneDB i = c->prepara(sql);
    QStringList v;
    while (i.passo())
        v << i.valore(0).toString();
    return v;
}

QMap<QString, QStringList> SupportoDB::schema(ConnessioneDB &connessione)
{
    QMap<QString, QStringList> mappa;
    IstruzioneDB tabelle = connessione.prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    QStringList nomi;
    while (tabelle.passo())
        nomi << tabelle.valore(0).toString().toLower();
    for (const QString &nome : std::as_const(nomi)) {
        IstruzioneDB info = connessione.prepara(QStringLiteral("PRAGMA table_info(") + nome + QLatin1Char(')'));
        QStringList colonne;
        while (info.passo()) {
            const Riga r = info.riga();
            // SQLite's pk is 0 outside the key and otherwise the position in it, so every column
            // of a composite key is marked. A text key column id reads "id TEXT PK".
            colonne << r.value(QStringLiteral("name")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("type")).toString()
                           + (r.value(QStringLiteral("pk")).toInt() ? QStringLiteral(" PK") : QString());
        }
        mappa.insert(nome, colonne);
    }
    return mappa;
}

// The fixed order lets two databases be compared as plain text, whatever order their objects were
// created in.
QString SupportoDB::oggettiSchema(ConnessioneDB &connessione)
{
    IstruzioneDB oggetti =
        connessione.prepara(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    QString testo;
    while (oggetti.passo()) {
        QStringList campi;
        for (int i = 0; i < 4; ++i)
            campi << oggetti.valore(i).toString();
        testo += campi.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return testo;
}
