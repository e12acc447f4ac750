// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/DBObject.h"

#include "M.h"
#include "common/HelperNumber.h"
#include "common/HelperString.h"
#include "common/HelperXML.h"
#include "common/Log.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/ResolverGenerico.h"
#include "database/Transazione.h"
#include "objects/ListaDBObject.h"
#include "objects/Modifica.h"

#include <cmath>
#include <optional>

namespace {
// The largest qint64 is about 9.22e18; a double beyond it has no defined rounding to an integer,
// so millisecondi clamps to this bound first.
constexpr double MS_MASSIMI = 9.2e18; // inside qint64

QString tipoTesto(int tipo)
{
    return QString::number(tipo);
}

// The tables written while a RegistroDifferito is alive; none when none is.
std::optional<QStringList> &tabelleDifferite()
{
    // No value means that writes are logged at once; an empty list means that logging is deferred
    // and no table has been written yet.
    static std::optional<QStringList> tabelle;
    return tabelle;
}

void scriviModifica(const QString &tabella)
{
    // The change log takes the time of the write, never the forced one.
    Modifica modifica;
    modifica.setTabella(tabella);
    modifica.salva();
}

// Logs a written table, now or later. While logging is deferred each name is kept once, in order
// of first write: a hundred saves to one table leave one entry for scrivi() to log.
void registraModifica(const QString &tabella)
{
    if (auto &differite = tabelleDifferite()) {
        if (!differite->contains(tabella))
            differite->append(tabella);
        return;
    }
    scriviModifica(tabella);
}
} // namespace

// Only the object that finds no list becomes the outer one and creates it. Nested ones add to that
// same list and leave its life to the outer one.
DBObject::RegistroDifferito::RegistroDifferito() : m_esterno(!tabelleDifferite())
{
    if (m_esterno)
        tabelleDifferite().emplace();
}

// Names that scrivi() has not taken are dropped, so leaving the scope early, by an exception for
// instance, logs nothing for them.
DBObject::RegistroDifferito::~RegistroDifferito()
{
    if (m_esterno)
        tabelleDifferite().reset();
}

// Does nothing on a nested object: its tables wait for the outer one to write them.
void DBObject::RegistroDifferito::scrivi()
{
    if (!m_esterno)
        return;
    // The names are copied and the list emptied before the first write, so the loop walks a list
    // that a registration made meanwhile cannot alter.
    const QStringList tabelle = *tabelleDifferite();
    tabelleDifferite()->clear();
    for (const QString &t : tabelle)
        scriviModifica(t);
}

// ---- Identity

QString DBObject::getId() const
{
    // An empty id is shown as "0", the text that stands for no record.
    return _id.isEmpty() ? QStringLiteral("0") : _id;
}

QString DBObject::getIdProposto() const
{
    return _idProposto.isEmpty() ? QStringLiteral("0") : _idProposto;
}

// Ids are compared only between two saved records. Otherwise a record equals only itself, or two
// new ones, both with id "0", would pass for the same.
bool DBObject::equals(const DBObject *altro) const
{
    if (!altro)
        return false;
    if (!isSalvato() || !altro->isSalvato())
        return altro == this;
    return getId() == altro->getId();
}

// ---- Save and delete

double DBObject::getNuovoTimestamp() const
{
    // A forced time of 0 means none, and the clock is used. salva() clears the forced time, so it
    // serves one save.
    return _tsObbligato != 0 ? _tsObbligato : double(Orologio::adesso());
}

// Inserts a record not saved yet, updates a modified one and skips the statement for an unchanged
// one. In all three cases it goes on to the sublists, since a child may have changed while its
// parent did not.
void DBObject::salva()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    resolver.getConnection();
    controllaSalvataggio();

    const int tipo = getTipoBean();
    bool scritto = false;
    if (!isSalvato()) {
        const QString proposto = getIdProposto();
        // A proposed id, such as one received by XML, wins over a generated one.
        const QString id = proposto != QStringLiteral("0") ? proposto : resolver.generaID();
        const QString sql = getQueryInsert();
        // The text is empty for a class without a field table that does not supply its own
        // statement.
        if (sql.isEmpty())
            throw EccezioneUtente(QStringLiteral("Salvataggio non supportato per il tipo ") + tipoTesto(tipo));
        try {
            // Values are bound anew at each attempt, so the change time is read anew too.
            _id = resolver.inserisciConIdNuovo(sql, id, [this] {
                QVariantList parametri;
                setCampiStatement(parametri);
                return parametri;
            });
        } catch (const std::exception &e) {
            // Back to no id, so the record still counts as new and a later salva() tries the
            // insert again.
            _id = QStringLiteral("0");
            qCDebug(logOggetti).noquote() << QStringLiteral("Oggetto ") + tipoTesto(tipo) + QStringLiteral(" con id ") + id
                                                 + QStringLiteral(": ") + EccezioneUtente::da(e).getMessage();
            throw;
        }
        scritto = true;
    } else if (!isModificato()) {
        qCDebug(logOggetti).noquote() << QStringLiteral("Oggetto di tipo ") + tipoTesto(tipo)
                                             + QStringLiteral(" non modificato, salto il salvataggio");
    } else {
        qCDebug(logOggetti).noquote() << QStringLiteral("Oggetto di tipo ") + tipoTesto(tipo) + QStringLiteral(" modificato");
        const QString sql = getQueryUpdate();
        if (sql.isEmpty())
            throw EccezioneUtente(QStringLiteral("Salvataggio non supportato per il tipo ") + tipoTesto(tipo));
        QVariantList parametri;
        setCampiStatement(parametri);
        // The id is bound last, after the change time and the fields that setCampiStatement
        // appends.
        parametri.append(getId());
        resolver.eseguiQueryUpdate(sql, parametri);
        scritto = true;
    }
    _tsObbligato = 0;

    if (tipo == DefinizioniCommon::UNDEFINED)
        throw EccezioneUtente(M::m(ERRORE_TIPO_NON_DEFINITO));
    // A skipped save leaves no trace in the change log.
    if (scritto && resolver.isRegistraModifiche())
        registraModifica(resolver.getTabella(tipo));
    // Comes after the insert, so the record already has its final id when its sublists are saved.
    salvaSottoliste();
    // Cleared last: if saving a sublist throws, the flag stays as it was and the next salva()
    // writes a modified record again.
    _modificato = false;
}

// Both checks come before any statement, so a refused delete leaves the database untouched.
void DBObject::elimina()
{
    if (!isSalvato())
        throw EccezioneUtente(M::m(ERRORE_SENZA_ID));
    if (!isEliminabile())
        throw EccezioneUtente(M::m(ERRORE_NON_ELIMINABILE));
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    // Covers the sublists and the row together; conferma() is reached only when both deletes have
    // gone through.
    Transazione transazione(resolver);
    // Children go first, while the row they belong to is still there.
    eliminaSottoliste();
    resolver.eseguiQueryUpdate(QStringLiteral("DELETE FROM ") + resolver.getTabella(getTipoBean())
                                   + QStringLiteral(" WHERE id = ?"),
                               {getId()});
    transazione.conferma();
}

// ---- Statements

QString DBObject::getQueryInsert() const
{
    // Without a field table the result is a null text, which salva() turns into an "unsupported"
    // error.
    const TabellaCampi *campi = tabellaCampi();
    return campi ? campi->queryInsert() : QString();
}

QString DBObject::getQueryUpdate() const
{
    const TabellaCampi *campi = tabellaCampi();
    return campi ? campi->queryUpdate() : QString();
}

// Appends the change time, then the fields in the order of the table's columns; the statement's
// placeholders must follow the same order. The id is not among them: the insert gets it apart and
// the update appends it.
void DBObject::setCampiStatement(QVariantList &parametri) const
{
    const TabellaCampi *campi = tabellaCampi();
    if (!campi)
        return;
    parametri << millisecondi(getTsScrittura());
    campi->lega(*this, parametri);
}

// ---- Rows

void DBObject::getFromRS(const Riga &riga)
{
    _id = getTestoId(riga, u"id");
    _ts = tempoValido(double(getMillisecondi(riga, u"ts")));
    if (const TabellaCampi *campi = tabellaCampi()) {
        campi->leggiRiga(*this, riga);
        // The row has just filled the members, so nothing is left to save. A class without a field
        // table has to manage the flag itself.
        _modificato = false;
    }
}

// Gives at most n UTF-16 units, and "" for a null text, so the result is never null.
QString DBObject::limita(const QString &testo, int n)
{
    if (testo.isNull())
        return QStringLiteral("");
    // Never half a surrogate pair, neither one handed over (a field cut at
    // its limit) nor one made by the cut: the engine would store "?" for it,
    // and the row would differ from the record in memory.
    const QString intero = HelperString::caratteriInteri(testo);
    // Returns the cleaned text rather than the one received: a short text can hold a lone
    // surrogate too.
    if (intero.size() <= n)
        return intero;
    // With n = 2, a letter followed by an emoji takes three units, and the unit at index 1 is a
    // high surrogate; the cut moves back to 1 and only the letter stays. The test on n keeps the
    // index from going below 0.
    const qsizetype fine = n > 0 && intero.at(n - 1).isHighSurrogate() ? n - 1 : n;
    return intero.left(fine);
}

QString DBObject::getStringa(const QVariant &valore)
{
    // The row's own text, shared rather than converted (a variant holding a
    // text is never null).
    if (valore.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(valore.constData());
    if (!valore.isValid() || valore.isNull())
        return QStringLiteral("");
    // A number found where a text is expected becomes its digits: the integer 20121 gives "20121".
    return getTestoId(valore);
}

// True only for exactly 1: the integer 1, the real 1.0 or the text "1". A 2, a -1, "true" or " 1"
// with a space all give false.
bool DBObject::getBoolean(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull())
        return false;
    switch (valore.typeId()) {
    case QMetaType::Bool:
        return valore.toBool();
    case QMetaType::QString:
        return valore.toString() == QLatin1String("1");
    case QMetaType::Double:
        return valore.toDouble() == 1.0;
    default:
        return valore.canConvert<qlonglong>() && valore.toLongLong() == 1;
    }
}

QString DBObject::getTestoId(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull())
        return QStringLiteral("");
    switch (valore.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(valore.toLongLong());
    // Kept apart from the signed case, as a value above the qint64 range would come out negative
    // there.
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QString::number(valore.toULongLong());
    case QMetaType::Double:
        // A wide number the engine keeps as a real: plain digits, no exponent.
        return Preferenze::testoNumero(valore.toDouble());
    case QMetaType::QString:
        return *static_cast<const QString *>(valore.constData());
    default:
        return valore.toString();
    }
}

// NaN and infinities become 0, so a change time can be compared and written as a number.
double DBObject::tempoValido(double ms)
{
    return std::isfinite(ms) ? ms : 0;
}

// Rounds to the nearest whole millisecond, halves away from zero: 1499.5 gives 1500. The tests
// come first because llround has no defined result for NaN or for values out of range.
qint64 DBObject::millisecondi(double ms)
{
    if (!std::isfinite(ms))
        return 0;
    if (ms >= MS_MASSIMI)
        return qint64(MS_MASSIMI);
    if (ms <= -MS_MASSIMI)
        return -qint64(MS_MASSIMI);
    return qint64(std::llround(ms));
}

// No date and the first instant of 1970 both give 0, so they cannot be told apart once stored.
qint64 DBObject::millisecondi(const QDateTime &data)
{
    return data.isValid() ? data.toMSecsSinceEpoch() : 0;
}

QDateTime DBObject::dataDa(double ms)
{
    return QDateTime::fromMSecsSinceEpoch(millisecondi(ms));
}

// Reads a time from whatever kind the column holds; null, unreadable text and other kinds give 0.
qint64 DBObject::getMillisecondi(const QVariant &valore)
{
    // What rows hold, read in place.
    if (valore.typeId() == QMetaType::LongLong)
        return *static_cast<const qlonglong *>(valore.constData());
    if (!valore.isValid() || valore.isNull())
        return 0;
    switch (valore.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return valore.toLongLong();
    case QMetaType::Double:
        return millisecondi(valore.toDouble());
    case QMetaType::QString: {
        const QString t = valore.toString().trimmed();
        bool ok = false;
        // Whole numbers are tried first because a double keeps only 53 bits and could change the
        // last digits of a long one. A text such as "1.7e12" fails here and is read as a real,
        // giving 1700000000000.
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            return v;
        const double d = t.toDouble(&ok);
        return ok ? millisecondi(d) : 0;
    }
    default:
        return 0;
    }
}

// Values beyond 32 bits wrap instead of being clamped: the integer 4294967297, which is 2^32 + 1,
// gives 1. Null, unreadable text and other kinds give 0.
qint32 DBObject::getIntero(const QVariant &valore)
{
    if (valore.typeId() == QMetaType::LongLong)
        return qint32(*static_cast<const qlonglong *>(valore.constData())); // modular, as C++20 defines it
    if (!valore.isValid() || valore.isNull())
        return 0;
    double v = 0;
    switch (valore.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return qint32(valore.toLongLong()); // modular, as C++20 defines it
    case QMetaType::Double:
        v = valore.toDouble();
        break;
    case QMetaType::QString: {
        bool ok = false;
        v = valore.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0;
        break;
    }
    default:
        return 0;
    }
    if (!std::isfinite(v))
        return 0;
    return qint32(HelperNumber::avvolgi32(v));
}

// Text is trimmed before parsing. Whatever does not convert, or is not finite, gives 0.
double DBObject::getReale(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull())
        return 0;
    bool ok = false;
    const double v = valore.typeId() == QMetaType::QString ? valore.toString().trimmed().toDouble(&ok)
                                                          : valore.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// A column of the kind the typed read expects skips the QVariant; any other
// goes through the conversions above.
namespace {
// Tries the direct integer read and falls back to the QVariant when leggiIntero refuses the
// column. The two functions passed in must agree on integers, or a value would depend on the path
// by which it was read.
template <class T, class DaIntero, class DaValore>
T daColonnaIntera(const Riga &riga, QStringView colonna, DaIntero daIntero, DaValore daValore)
{
    qint64 v = 0;
    if (riga.leggiIntero(colonna, v))
        return daIntero(v);
    return daValore(riga.value(colonna));
}
} // namespace

bool DBObject::getBoolean(const Riga &riga, QStringView colonna)
{
    // Only integer columns are decided here; a text "1" or a real 1.0 reaches the QVariant
    // overload.
    return daColonnaIntera<bool>(
        riga, colonna, [](qint64 v) { return v == 1; }, [](const QVariant &v) { return getBoolean(v); });
}

qint64 DBObject::getMillisecondi(const Riga &riga, QStringView colonna)
{
    return daColonnaIntera<qint64>(
        riga, colonna, [](qint64 v) { return v; }, [](const QVariant &v) { return getMillisecondi(v); });
}

qint32 DBObject::getIntero(const Riga &riga, QStringView colonna)
{
    // Modular, as C++20 defines it.
    return daColonnaIntera<qint32>(
        riga, colonna, [](qint64 v) { return qint32(v); }, [](const QVariant &v) { return getIntero(v); });
}

double DBObject::getReale(const Riga &riga, QStringView colonna)
{
    double v = 0;
    // A column that cannot be read directly as a real goes through the QVariant conversion. Both
    // paths turn NaN and infinities into 0.
    if (riga.leggiReale(colonna, v))
        return std::isfinite(v) ? v : 0;
    return getReale(riga.value(colonna));
}

QString DBObject::testoNumero(double valore)
{
    // The comparison also catches negative zero, which would otherwise risk being written with its
    // sign.
    if (!std::isfinite(valore) || valore == 0)
        return QStringLiteral("0");
    return Preferenze::testoNumero(valore);
}

// ---- Changes

void DBObject::controllaModifica(const QString &vecchio, const QString &nuovo)
{
    // Qt holds a null and an empty text equal, so the second test is what makes passing from one
    // to the other a change. These overloads only raise the flag: a value changed and then put
    // back still counts as modified.
    if (vecchio != nuovo || vecchio.isNull() != nuovo.isNull())
        _modificato = true;
}

void DBObject::controllaModifica(qint64 vecchio, qint64 nuovo)
{
    if (vecchio != nuovo)
        _modificato = true;
}

void DBObject::controllaModifica(double vecchio, double nuovo)
{
    if (vecchio != nuovo)
        _modificato = true;
}

void DBObject::controllaModifica(bool vecchio, bool nuovo)
{
    if (vecchio != nuovo)
        _modificato = true;
}

void DBObject::controllaModifica(const QDateTime &vecchio, const QDateTime &nuovo)
{
    // Two invalid dates count as equal, and valid ones are compared as instants, so the same
    // moment in another time zone is no change.
    if (vecchio.isValid() != nuovo.isValid()
        || (vecchio.isValid() && vecchio.toMSecsSinceEpoch() != nuovo.toMSecsSinceEpoch()))
        _modificato = true;
}

// ---- Lists

std::shared_ptr<ListaDBObject> DBObject::caricaSottolista(const QString &sql, int tipo) const
{
    // A record without an id can have no stored children, so it gets an empty list without a
    // query. Otherwise its id is bound as the single parameter of the statement.
    if (!isSalvato())
        return ListaDBObject::crea();
    return ListaDBObject::crea(ResolverGenerico::getInstance().getListaQuerySync(sql, tipo, nullptr, {getId()}));
}

std::shared_ptr<ListaDBObject> DBObject::getSottolistaCache(const std::shared_ptr<ListaDBObject> &cache,
                                                            const QString &sql, int tipo) const
{
    // A list loaded here is not kept: the caller has to store it, or the next call runs the query
    // again.
    return cache ? cache : caricaSottolista(sql, tipo);
}

std::shared_ptr<DBObject> DBObject::getDBObjectCache(const std::shared_ptr<DBObject> &cache, const QString &id, int tipo)
{
    // The id is not checked against the cached object, so the caller must empty its cache when the
    // id it refers to changes.
    if (cache)
        return cache;
    return ResolverGenerico::getInstance().getOggetto(id, tipo);
}

// ---- XML

QString DBObject::radiceXML() const
{
    const TabellaCampi *campi = tabellaCampi();
    // Empty for a class without a field table; toXML then returns a null element and scriviXML
    // writes nothing.
    return campi ? campi->radiceXML() : QString();
}

// Both toXML and scriviXML send the fields through here, so the two forms have the same children
// in the same order: id, change time, then the table's fields.
void DBObject::campiXML(DestinazioneXML &destinazione) const
{
    destinazione.campo(XML_ID, getId());
    destinazione.campo(XML_TS, testoNumero(_ts));
    if (const TabellaCampi *campi = tabellaCampi())
        campi->scriviXML(*this, destinazione);
}

QDomElement DBObject::toXML(QDomDocument &documento) const
{
    const QString radice = radiceXML();
    if (radice.isEmpty())
        return {};
    // Adapts the DOM to DestinazioneXML: each field received becomes a child of the element. The
    // element belongs to the caller's document but is not attached to it.
    struct Elemento final : DestinazioneXML
    {
        QDomDocument &documento;
        QDomElement e;
        Elemento(QDomDocument &d, const QString &nome) : documento(d), e(d.createElement(nome)) {}
        void campo(const QString &nome, const QString &testo) override { HelperXML::aggiungi(documento, e, nome, testo); }
    } elemento(documento, radice);
    campiXML(elemento);
    return elemento.e;
}

void DBObject::scriviXML(ScrittoreXML &scrittore) const
{
    const QString radice = radiceXML();
    if (radice.isEmpty())
        return;
    // The same adapter for the text writer, which needs no DOM tree in between. The root has to be
    // opened before campiXML and closed after it.
    struct Testo final : DestinazioneXML
    {
        ScrittoreXML &s;
        explicit Testo(ScrittoreXML &s) : s(s) {}
        void campo(const QString &nome, const QString &testo) override { s.aggiungi(nome, testo); }
    } testo(scrittore);
    scrittore.apri(radice);
    campiXML(testo);
    scrittore.chiudi();
}

QDomDocument DBObject::toXMLDocumento() const
{
    QDomDocument documento;
    const QDomElement e = toXML(documento);
    // A record without an XML root leaves the document empty.
    if (!e.isNull())
        documento.appendChild(e);
    return documento;
}

void DBObject::getFromXML(const QDomElement &elemento)
{
    // Held in a local so that the converted document lives until the reading of its root has
    // ended.
    const auto documento = DocumentoXML::daDom(elemento);
    getFromXML(documento->radice());
}

// Fills the record from a received element. A saved record keeps its own id, and an id already
// proposed is not replaced.
void DBObject::getFromXML(const ElementoXML &elemento)
{
    // Only a new record takes the sender's id, and only as the id to propose.
    if (!isSalvato() && getIdProposto() == QStringLiteral("0"))
        setIdProposto(HelperXML::getString(elemento, XML_ID));
    _ts = tempoValido(HelperXML::getNumber(elemento, XML_TS));
    // Set by hand because leggiXML writes straight into the members, past controllaModifica;
    // without it, salva() could skip a saved record that has just received new values.
    _modificato = true;
    if (const TabellaCampi *campi = tabellaCampi())
        campi->leggiXML(*this, elemento);
}
