// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// Where the data layer begins (database/, objects/, coerenza/): it knows the
// core and nothing above it. Inside it, records and the resolver know each
// other by design: a record loads and saves itself through the Resolver, and
// the resolver makes records through the factory the record classes fill.

#include "common/DefinizioniCommon.h"
#include "common/ElementoXML.h"
#include "database/IstruzioneDB.h"
#include "objects/TabellaCampi.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// A record's date as rows give it: its milliseconds, made into a local
// QDateTime only when first asked for. Making a local date-time consults the
// time-zone rules, which costs more than reading the rest of the row, and a
// list reads thousands of rows but shows few of their dates.
class DataRiga
{
public:
    explicit DataRiga(qint64 ms = 0) : m_ms(ms) {}
    DataRiga &operator=(const QDateTime &data)
    {
        m_data = data;
        m_daFare = false;
        return *this;
    }
    // The date of those milliseconds, as QDateTime::fromMSecsSinceEpoch gives it.
    void setMillisecondi(qint64 ms)
    {
        m_ms = ms;
        m_daFare = true;
        m_data = QDateTime();
    }
    [[nodiscard]] const QDateTime &data() const
    {
        if (m_daFare) {
            m_data = QDateTime::fromMSecsSinceEpoch(m_ms);
            m_daFare = false;
        }
        return m_data;
    }
    operator const QDateTime &() const { return data(); } // NOLINT(google-explicit-constructor)
    [[nodiscard]] bool isValid() const { return data().isValid(); }
    // No date gives 0.
    [[nodiscard]] qint64 millisecondi() const
    {
        if (m_daFare)
            return m_ms;
        return m_data.isValid() ? m_data.toMSecsSinceEpoch() : 0;
    }

private:
    mutable QDateTime m_data;
    qint64 m_ms = 0;
    mutable bool m_daFare = true;
};

class ScrittoreXML;

// Where a record writes the fields of its XML form, in order: an element of a
// document, or text.
class DestinazioneXML
{
public:
    virtual ~DestinazioneXML() = default;
    virtual void campo(const QString &nome, const QString &testo) = 0;
};

class DBObject;
using ListaOggetti = QList<std::shared_ptr<DBObject>>;
class ListaDBObject;

// The base of every record: identity, change time, changed flag, the one save
// and delete algorithm, the row helpers and the conventions of the XML form.
// Records are shared objects (std::shared_ptr), never copied.
class DBObject
{
public:
    static inline const QString XML_ID = QStringLiteral("id");
    static inline const QString XML_TS = QStringLiteral("ts");

    static inline const QString ERRORE_SENZA_ID = QStringLiteral("Tentata eliminazione di un oggetto tipo senza ID");
    static inline const QString ERRORE_NON_ELIMINABILE = QStringLiteral("Oggetto non eliminabile");
    static inline const QString ERRORE_TIPO_NON_DEFINITO =
        QStringLiteral("Impossibile registrare la modifica in quanto il tipo bean non è definito");

    DBObject() = default;
    virtual ~DBObject() = default;
    DBObject(const DBObject &) = delete;
    DBObject &operator=(const DBObject &) = delete;

    // Validates, inserts (new) or updates (changed) the row, records the
    // table's change, then saves the children. Failures are thrown.
    virtual void salva();
    // Deletes the children and the row, in a transaction of its own unless
    // one is open already.
    virtual void elimina();

    // While one is alive, saves note the tables they write instead of writing
    // the change log after every save; scrivi writes one entry per table, in
    // the order the tables were first written, with the time of that write.
    // Meant for many saves in one transaction: what is not written when it
    // goes is dropped, as a rollback would drop it. One inside another adds
    // nothing: the outer one writes.
    class RegistroDifferito
    {
    public:
        RegistroDifferito();
        ~RegistroDifferito();
        RegistroDifferito(const RegistroDifferito &) = delete;
        RegistroDifferito &operator=(const RegistroDifferito &) = delete;
        void scrivi();

    private:
        bool m_esterno;
    };

    [[nodiscard]] bool isSalvato() const { return getId() != QStringLiteral("0"); }
    [[nodiscard]] virtual bool isModificato() const { return true; }
    [[nodiscard]] virtual bool isEliminabile() const { return true; }
    void setModificato(bool modificato) { _modificato = modificato; }

    // "0" while the record is not stored (also when empty).
    [[nodiscard]] QString getId() const;
    void setId(const QString &id) { _id = id; }
    [[nodiscard]] double getTs() const { return _ts; }
    // Junk (NaN, infinities) counts as no time.
    void setTs(double ts) { _ts = tempoValido(ts); }
    void setTsObbligato(double ts) { _tsObbligato = tempoValido(ts); }
    [[nodiscard]] double getTsObbligato() const { return _tsObbligato; }
    // "0" when unset or empty.
    [[nodiscard]] QString getIdProposto() const;
    void setIdProposto(const QString &id) { _idProposto = id; }

    [[nodiscard]] bool isApertoGUI() const { return apertoGUI; }
    void setApertoGUI(bool aperto) { apertoGUI = aperto; }

    // The name of the record's XML element, from its table of fields; none
    // for a record that is not exchanged.
    [[nodiscard]] virtual QString radiceXML() const;
    // The children of the element, in order: `id`, `ts`, then the fields.
    virtual void campiXML(DestinazioneXML &destinazione) const;
    // The record's XML element, made in the given document; a null element
    // for a record with no element name.
    [[nodiscard]] QDomElement toXML(QDomDocument &documento) const;
    // The same element written to text.
    void scriviXML(ScrittoreXML &scrittore) const;
    // A document whose root is the record's element.
    [[nodiscard]] QDomDocument toXMLDocumento() const;
    // Fills the record from its XML element: proposed id, ts and the changed
    // flag, then the fields. A document model element is read as the sync
    // reads the elements it receives.
    void getFromXML(const QDomElement &elemento);
    virtual void getFromXML(const ElementoXML &elemento);

    [[nodiscard]] bool equals(const DBObject *altro) const;
    // Fills the record from a row: `id` (as text) and `ts`, then the fields,
    // after which a record with a table of fields is unchanged.
    virtual void getFromRS(const Riga &riga);

    [[nodiscard]] virtual int getTipoBean() const { return DefinizioniCommon::UNDEFINED; }
    // The text form lists and pickers show.
    [[nodiscard]] virtual QString toString() const { return getId(); }
    // The end of the text form that a list row keeps in view however long
    // the rest is (a case file's state); empty for none.
    [[nodiscard]] virtual QString getCodaRiga() const { return {}; }

    // ---- Helpers shared by the record classes
    // The first n UTF-16 units, one fewer when the cut would halve a
    // surrogate pair, after dropping any half that stands alone; no text
    // gives "".
    [[nodiscard]] static QString limita(const QString &testo, int n);
    [[nodiscard]] static QString getStringa(const QVariant &valore);
    [[nodiscard]] static bool getBoolean(const QVariant &valore);
    // An id column's value as text, exactly as the engine holds it (numbers
    // in plain digits); NULL gives "".
    [[nodiscard]] static QString getTestoId(const QVariant &valore);
    // Milliseconds of a row's date or time column; NULL and junk give 0.
    [[nodiscard]] static qint64 getMillisecondi(const QVariant &valore);
    // A whole number column; NULL and junk give 0, wide values wrap to 32 bits.
    [[nodiscard]] static qint32 getIntero(const QVariant &valore);
    // A real column; NULL and junk give 0.
    [[nodiscard]] static double getReale(const QVariant &valore);
    // The same, straight from a row's column: what records read in lists.
    [[nodiscard]] static QString getStringa(const Riga &riga, QStringView colonna)
    {
        QString testo;
        if (riga.leggiTesto(colonna, testo))
            return testo;
        return getStringa(riga.value(colonna));
    }
    [[nodiscard]] static QString getTestoId(const Riga &riga, QStringView colonna) { return getStringa(riga, colonna); }
    [[nodiscard]] static bool getBoolean(const Riga &riga, QStringView colonna);
    [[nodiscard]] static qint64 getMillisecondi(const Riga &riga, QStringView colonna);
    [[nodiscard]] static qint32 getIntero(const Riga &riga, QStringView colonna);
    [[nodiscard]] static double getReale(const Riga &riga, QStringView colonna);
    // NaN and infinities as 0.
    [[nodiscard]] static double tempoValido(double ms);
    // A time in milliseconds as a bindable whole number (junk as 0).
    [[nodiscard]] static qint64 millisecondi(double ms);
    // A date's milliseconds; no date gives 0.
    [[nodiscard]] static qint64 millisecondi(const QDateTime &data);
    [[nodiscard]] static qint64 millisecondi(const DataRiga &data) { return data.millisecondi(); }
    // A date from a number of milliseconds; junk gives the date 0.
    [[nodiscard]] static QDateTime dataDa(double ms);
    // Numbers as the XML form writes them: plain digits, junk as "0".
    [[nodiscard]] static QString testoNumero(double valore);

protected:
    // The record's fields (see TabellaCampi); none for a record that is
    // neither stored nor exchanged through the base.
    [[nodiscard]] virtual const TabellaCampi *tabellaCampi() const { return nullptr; }
    // From the table of fields; "" without one.
    [[nodiscard]] virtual QString getQueryInsert() const;
    [[nodiscard]] virtual QString getQueryUpdate() const;
    // Appends the field values in column order, `ts` first.
    virtual void setCampiStatement(QVariantList &parametri) const;
    virtual void salvaSottoliste() {}
    virtual void eliminaSottoliste() {}
    virtual void controllaSalvataggio() {}

    // The forced change time when set, else now.
    [[nodiscard]] double getNuovoTimestamp() const;
    // The change time a write stamps the row with: getNuovoTimestamp().
    [[nodiscard]] virtual double getTsScrittura() const { return getNuovoTimestamp(); }


    // A new list of the records the query gives (this record's id bound to
    // its one parameter); an empty list while the record is not stored.
    [[nodiscard]] std::shared_ptr<ListaDBObject> caricaSottolista(const QString &sql, int tipo) const;
    // The cached list when there is one, else caricaSottolista.
    [[nodiscard]] std::shared_ptr<ListaDBObject> getSottolistaCache(const std::shared_ptr<ListaDBObject> &cache,
                                                                    const QString &sql, int tipo) const;
    // The cached record when there is one, else the resolver's record of that id.
    [[nodiscard]] static std::shared_ptr<DBObject> getDBObjectCache(const std::shared_ptr<DBObject> &cache,
                                                                    const QString &id, int tipo);

    // Mark the record changed when the two values differ.
    void controllaModifica(const QString &vecchio, const QString &nuovo);
    void controllaModifica(qint64 vecchio, qint64 nuovo);
    void controllaModifica(double vecchio, double nuovo);
    void controllaModifica(bool vecchio, bool nuovo);
    void controllaModifica(int vecchio, int nuovo) { controllaModifica(qint64(vecchio), qint64(nuovo)); }
    // Dates by their milliseconds; a date and no date differ.
    void controllaModifica(const QDateTime &vecchio, const QDateTime &nuovo);
    void controllaModifica(const DataRiga &vecchio, const QDateTime &nuovo)
    {
        if (vecchio.isValid() != nuovo.isValid()
            || (vecchio.isValid() && vecchio.millisecondi() != nuovo.toMSecsSinceEpoch()))
            _modificato = true;
    }

    // What every setter does: mark the change, then store the value.
    template<typename T, typename V>
    void cambia(T &campo, const V &valore)
    {
        controllaModifica(campo, valore);
        campo = valore;
    }
    // The same for a field of the record's table of fields (R::campi()), as
    // the field's kind stores it: a text cut to its field's width, no date
    // as the date 0, a junk real as 0. Defined in CampiRecord.h.
    template<class R, class T, class V>
    void imposta(T R::*membro, const V &valore);

    QString _id = QStringLiteral("0");
    QString _idProposto;
    bool _modificato = false;
    double _ts = 0;
    double _tsObbligato = 0;
    bool apertoGUI = false;
};

// The base of a record of class R whose fields are told in the table its
// R::campi() gives (CampiRecord.h): the record base stores, reads and
// exchanges them from there.
template <class R>
class RecordCampi : public DBObject
{
public:
    // The column text the table is created with.
    static QString getQueryTabella() { return R::campi().testoCreazione(); }

protected:
    [[nodiscard]] const TabellaCampi *tabellaCampi() const override { return &R::campi(); }
};

// A record saved through its parent's child list.
class OggettoFiglio
{
public:
    virtual ~OggettoFiglio() = default;
    // Attaches the child to its parent: when the parent is of the expected
    // kind and its id differs from the stored one, stores it and marks the
    // child changed.
    virtual void setGenitore(const DBObject &genitore) = 0;
    // The column that holds the parent's id.
    [[nodiscard]] virtual QString getCampoGenitore() const = 0;
};
