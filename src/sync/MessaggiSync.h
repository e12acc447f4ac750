// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "coerenza/CampiSync.h"
#include "coerenza/Eliminazione.h"
#include "common/ElementoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class ScrittoreXML;

// The messages exchanged with the desktop program: their element names, the
// builders of what the app posts and the readers of what it accepts.
// A message is one element without namespace; values are element texts,
// times plain decimal digits, flags "1" and "0".
class MessaggiSync
{
public:
    static inline const QString VERSIONE_ATTUALE = QStringLiteral("20140405");

    static inline const QString ROOT = QStringLiteral("orvansync");
    static inline const QString PASSO1 = QStringLiteral("orvansync1");
    static inline const QString PASSO2 = QStringLiteral("orvansync2");
    static inline const QString PASSO3 = QStringLiteral("orvansync3");
    static inline const QString VERSIONE = QStringLiteral("ver");
    static inline const QString SIMULAZIONE = QStringLiteral("sim");
    static inline const QString PASSWORD = QStringLiteral("pas");
    static inline const QString ORA = QStringLiteral("ora");
    static inline const QString ULTIMASYNC = QStringLiteral("ult");
    static inline const QString SESSIONE = QStringLiteral("ses");
    static inline const QString ELIMINAZIONE = QStringLiteral("eli");
    static inline const QString RICHIESTA = QStringLiteral("ric");
    static inline const QString INCOMPLETO = QStringLiteral("incompleto");
    static inline const QString CONTINUA = QStringLiteral("continua");
    static inline const QString ERRORE = QStringLiteral("errore");
    static inline const QString &TABELLA = CampiSync::TABELLA;
    static inline const QString TSINIZIALE = QStringLiteral("ts");
    static inline const QString TSTARGET = QStringLiteral("tst");
    static inline const QString &ID = CampiSync::ID;

    // A reply whose content breaks the format: nothing of it is acted on.
    static inline const QString ERRORE_PROTOCOLLO = QStringLiteral("Risposta del server non valida");
    static inline const QString ERRORE_TEMPO = QStringLiteral("il tempo \"%1\" di <%2> non è un numero valido");
    static inline const QString ERRORE_DOCTYPE = QStringLiteral("dichiarazione del tipo di documento non ammessa");

    // How a reply is handled; its root alone decides.
    enum class Tipo { Passo1, Passo2, Passo3, Finale, NonSupportata };

    // A table request of the desktop program.
    struct Richiesta
    {
        QString tabella; // as sent, not decoded
        double ts = 0;   // send the records changed after this
        double tst = 0;  // the time the table's change-log entry takes afterwards
    };

    // A received record: its element, the decoded text of its `id` (empty
    // when absent) and its `ts` (0 when absent).
    struct RecordRicevuto
    {
        ElementoXML elemento; // in the reply's document
        QString id;
        double ts = 0;
    };

    // A reply read once, in one walk over the children of its root: what the
    // client acts on for the reply's kind, every time in it checked.
    struct Risposta
    {
        Tipo tipo = Tipo::NonSupportata;
        bool incompleto = false;
        QString sessione;         // decoded text of `ses`
        double sessioneTempo = 0; // `ses` of a step-3 answer as a time
        QString errore;           // decoded text of `errore`
        QList<Eliminazione> eliminazioni;
        QList<Richiesta> richieste;
        QHash<QString, QList<RecordRicevuto>> record; // by root, in document order
        std::shared_ptr<const DocumentoXML> documento; // what the records' elements are read from
    };

    // ---- What the app posts
    // A document whose root is the message's element.
    [[nodiscard]] static QDomDocument nuovoMessaggio(const QString &radice);
    [[nodiscard]] static QDomDocument passo1(bool simulazione, const QString &password, qint64 ora, qint64 ultimaSync);
    // A record batch: `ses` alone; the caller appends the records.
    [[nodiscard]] static QDomDocument batch(const QString &sessione);
    [[nodiscard]] static QDomDocument continuazione(const QString &sessione);
    // The request for missing records: `ses` alone; the caller appends the `ric`.
    [[nodiscard]] static QDomDocument passo3(const QString &sessione);
    static void setIncompleto(QDomElement &radice);
    // The start of a batch as batch() and setIncompleto make it, written
    // straight to text; the caller writes the records and closes the root.
    static void apriBatch(ScrittoreXML &scrittore, const QString &sessione, bool incompleto);

    // ---- What the app reads
    // Each reader takes a QDomElement or an ElementoXML.
    // A root in a namespace, with a prefix or under a default namespace, is
    // not one of ours.
    template<typename E>
    [[nodiscard]] static Tipo getTipo(const E &radice);
    template<typename E>
    [[nodiscard]] static bool isAttributoUno(const E &radice, const QString &nome);
    // Decoded text of `ses`; empty when absent.
    template<typename E>
    [[nodiscard]] static QString getSessione(const E &radice);
    template<typename E>
    [[nodiscard]] static QList<Eliminazione> getEliminazioni(const E &radice);
    // Throws ERRORE_PROTOCOLLO for a time that is not a number.
    template<typename E>
    [[nodiscard]] static QList<Richiesta> getRichieste(const E &radice);
    // `ses` of a step-3 answer as a time, 0 when absent; throws as above.
    template<typename E>
    [[nodiscard]] static double getSessioneTempo(const E &radice);
    // Decoded text of `errore`; empty when absent.
    template<typename E>
    [[nodiscard]] static QString getErrore(const E &radice);
    // The `ts` of a record element, 0 when absent; throws as above.
    template<typename E>
    [[nodiscard]] static double getTsRecord(const E &record);
    // Checks every time of the reply that the app would act on, so that a
    // reply with junk in it is refused before anything is stored.
    static void controllaTempi(const QDomElement &radice, Tipo tipo, const QStringList &radiciRecord);
    // The reply as the client acts on it; a reply of a kind the app does not
    // support is typed only. Throws what controllaTempi throws, for the same
    // first fault, so nothing of a reply with junk in it is acted on.
    [[nodiscard]] static Risposta leggiRisposta(const std::shared_ptr<const DocumentoXML> &documento,
                                                const QStringList &radiciRecord);
    [[nodiscard]] static Risposta leggiRisposta(const QDomElement &radice, const QStringList &radiciRecord);
    // A child of the root that leggiRisposta reads: the rest of a reply need not be built.
    [[nodiscard]] static bool isFiglioLetto(QStringView nome, const QStringList &radiciRecord);

    // A time read from outside: a finite number within the range of a date.
    [[nodiscard]] static bool isTempoValido(double ms);
    [[nodiscard]] static QString testoTempo(qint64 ms) { return QString::number(ms); }

private:
    template<typename E>
    [[nodiscard]] static double leggiTempo(const E &elemento, const QString &nome);
    template<typename E>
    [[nodiscard]] static Richiesta leggiRichiesta(const E &elemento);
};
