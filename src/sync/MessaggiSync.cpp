// SPDX-License-Identifier: LicenseRef-Proprietary
#include "sync/MessaggiSync.h"

#include "M.h"
#include "common/HelperXML.h"
#include "common/HtmlEntities.h"
#include "eccezioni/EccezioneUtente.h"

#include <cmath>

namespace {
// The range of a date-time: 10^8 days either side of the epoch.
constexpr double TEMPO_MASSIMO = 8.64e15;
// How much of a refused text the message quotes.
constexpr int CITAZIONE_MASSIMA = 40;

QString citazione(const QString &testo)
{
    const QString t = testo.simplified();
    return t.size() > CITAZIONE_MASSIMA ? t.left(CITAZIONE_MASSIMA) + QStringLiteral("...") : t;
}
} // namespace

// ---- What the app posts

QDomDocument MessaggiSync::nuovoMessaggio(const QString &radice)
{
    QDomDocument documento;
    documento.appendChild(documento.createElement(radice));
    return documento;
}

QDomDocument MessaggiSync::passo1(bool simulazione, const QString &password, qint64 ora, qint64 ultimaSync)
{
    QDomDocument d = nuovoMessaggio(PASSO1);
    QDomElement r = d.documentElement();
    HelperXML::aggiungi(d, r, VERSIONE, VERSIONE_ATTUALE);
    HelperXML::aggiungi(d, r, SIMULAZIONE, simulazione ? QStringLiteral("1") : QStringLiteral("0"));
    HelperXML::aggiungi(d, r, PASSWORD, password);
    HelperXML::aggiungi(d, r, ORA, testoTempo(ora));
    HelperXML::aggiungi(d, r, ULTIMASYNC, testoTempo(ultimaSync));
    return d;
}

QDomDocument MessaggiSync::batch(const QString &sessione)
{
    QDomDocument d = nuovoMessaggio(PASSO2);
    QDomElement r = d.documentElement();
    HelperXML::aggiungi(d, r, SESSIONE, sessione);
    return d;
}

QDomDocument MessaggiSync::continuazione(const QString &sessione)
{
    QDomDocument d = batch(sessione);
    d.documentElement().setAttribute(CONTINUA, QStringLiteral("1"));
    return d;
}

QDomDocument MessaggiSync::passo3(const QString &sessione)
{
    QDomDocument d = nuovoMessaggio(PASSO3);
    QDomElement r = d.documentElement();
    HelperXML::aggiungi(d, r, SESSIONE, sessione);
    return d;
}

void MessaggiSync::setIncompleto(QDomElement &radice)
{
    radice.setAttribute(INCOMPLETO, QStringLiteral("1"));
}

void MessaggiSync::apriBatch(ScrittoreXML &scrittore, const QString &sessione, bool incompleto)
{
    scrittore.apri(PASSO2);
    if (incompleto)
        scrittore.attributo(INCOMPLETO, QStringLiteral("1"));
    scrittore.aggiungi(SESSIONE, sessione);
}

// ---- What the app reads

template<typename E>
MessaggiSync::Tipo MessaggiSync::getTipo(const E &radice)
{
    if (radice.isNull())
        return Tipo::NonSupportata;
    // Parsed with or without namespace processing, a namespaced root shows
    // either a namespace URI, a prefix or a default-namespace declaration.
    const QString nome = radice.tagName();
    if constexpr (std::is_same_v<E, QDomElement>)
        if (!radice.namespaceURI().isEmpty() || !radice.prefix().isEmpty())
            return Tipo::NonSupportata;
    if (nome.contains(QLatin1Char(':')) || !radice.attribute(QStringLiteral("xmlns")).isEmpty())
        return Tipo::NonSupportata;
    if (nome == PASSO1)
        return Tipo::Passo1;
    if (nome == PASSO2)
        return isAttributoUno(radice, CONTINUA) ? Tipo::Passo1 : Tipo::Passo2;
    if (nome == PASSO3)
        return Tipo::Passo3;
    if (nome == ROOT)
        return Tipo::Finale;
    return Tipo::NonSupportata;
}

template<typename E>
bool MessaggiSync::isAttributoUno(const E &radice, const QString &nome)
{
    return radice.attribute(nome) == QLatin1String("1");
}

template<typename E>
QString MessaggiSync::getSessione(const E &radice)
{
    return HelperXML::getString(radice, SESSIONE, QStringLiteral(""));
}

template<typename E>
QList<Eliminazione> MessaggiSync::getEliminazioni(const E &radice)
{
    QList<Eliminazione> lista;
    for (const E &e : HelperXML::getListaElementi(0, radice, ELIMINAZIONE))
        lista.append(Eliminazione::getFromXML(e));
    return lista;
}

template<typename E>
QList<MessaggiSync::Richiesta> MessaggiSync::getRichieste(const E &radice)
{
    QList<Richiesta> lista;
    for (const E &e : HelperXML::getListaElementi(0, radice, RICHIESTA))
        lista.append(leggiRichiesta(e));
    return lista;
}

template<typename E>
MessaggiSync::Richiesta MessaggiSync::leggiRichiesta(const E &elemento)
{
    Richiesta r;
    // Table names of requests travel as plain text, without entity decoding.
    const E tab = HelperXML::getFiglioXML(elemento, TABELLA);
    r.tabella = tab.isNull() ? QStringLiteral("") : tab.text();
    r.ts = leggiTempo(elemento, TSINIZIALE);
    r.tst = leggiTempo(elemento, TSTARGET);
    return r;
}

template<typename E>
double MessaggiSync::getSessioneTempo(const E &radice)
{
    return leggiTempo(radice, SESSIONE);
}

template<typename E>
QString MessaggiSync::getErrore(const E &radice)
{
    return HelperXML::getString(radice, ERRORE, QStringLiteral(""));
}

template<typename E>
double MessaggiSync::getTsRecord(const E &record)
{
    return leggiTempo(record, TSINIZIALE);
}

void MessaggiSync::controllaTempi(const QDomElement &radice, Tipo tipo, const QStringList &radiciRecord)
{
    if (!radice.ownerDocument().doctype().name().isEmpty())
        throw EccezioneUtente(M::m(ERRORE_PROTOCOLLO) + QStringLiteral(": ") + ERRORE_DOCTYPE);
    switch (tipo) {
    case Tipo::Passo1:
        (void)getRichieste(radice);
        return;
    case Tipo::Passo3:
        (void)getSessioneTempo(radice);
        [[fallthrough]];
    case Tipo::Passo2:
        for (const QString &nome : radiciRecord)
            for (const QDomElement &e : HelperXML::getListaElementi(0, radice, nome))
                (void)getTsRecord(e);
        return;
    case Tipo::Finale:
    case Tipo::NonSupportata:
        return;
    }
}

MessaggiSync::Risposta MessaggiSync::leggiRisposta(const QDomElement &radice, const QStringList &radiciRecord)
{
    if (getTipo(radice) == Tipo::NonSupportata)
        return Risposta();
    if (!radice.ownerDocument().doctype().name().isEmpty())
        throw EccezioneUtente(M::m(ERRORE_PROTOCOLLO) + QStringLiteral(": ") + ERRORE_DOCTYPE);
    return leggiRisposta(DocumentoXML::daDom(radice), radiciRecord);
}

MessaggiSync::Risposta MessaggiSync::leggiRisposta(const std::shared_ptr<const DocumentoXML> &documento,
                                                   const QStringList &radiciRecord)
{
    Risposta r;
    const ElementoXML radice = documento ? documento->radice() : ElementoXML();
    r.tipo = getTipo(radice);
    if (r.tipo == Tipo::NonSupportata)
        return r;
    r.documento = documento;
    // Of several children of one name, the first counts, as for HelperXML::getString.
    ElementoXML sessione;
    ElementoXML errore;
    QList<ElementoXML> eliminazioni;
    QList<ElementoXML> richieste;
    QHash<QString, QList<ElementoXML>> record;
    for (ElementoXML e = radice.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nome = e.tagName();
        if (nome == SESSIONE) {
            if (sessione.isNull())
                sessione = e;
        } else if (nome == ERRORE) {
            if (errore.isNull())
                errore = e;
        } else if (nome == ELIMINAZIONE) {
            eliminazioni.append(e);
        } else if (nome == RICHIESTA) {
            richieste.append(e);
        } else if (radiciRecord.contains(nome)) {
            record[nome].append(e);
        }
    }
    auto testo = [](const ElementoXML &e) { return e.isNull() ? QStringLiteral("") : HtmlEntities::decode(e.text()); };
    r.sessione = testo(sessione);
    // Times are checked in the order controllaTempi takes them, so the first
    // fault reported is the same.
    switch (r.tipo) {
    case Tipo::Passo1:
        for (const ElementoXML &e : std::as_const(richieste))
            r.richieste.append(leggiRichiesta(e));
        for (const ElementoXML &e : std::as_const(eliminazioni))
            r.eliminazioni.append(Eliminazione::getFromXML(e));
        return r;
    case Tipo::Passo3:
        r.sessioneTempo = leggiTempo(radice, SESSIONE);
        [[fallthrough]];
    case Tipo::Passo2:
        r.incompleto = isAttributoUno(radice, INCOMPLETO);
        for (const QString &nome : radiciRecord) {
            QList<RecordRicevuto> &lista = r.record[nome];
            const QList<ElementoXML> elementi = record.value(nome);
            lista.reserve(elementi.size());
            for (const ElementoXML &e : elementi)
                lista.append({e, HelperXML::getString(e, CampiSync::ID, QStringLiteral("")), getTsRecord(e)});
        }
        return r;
    case Tipo::Finale:
        r.errore = testo(errore);
        return r;
    case Tipo::NonSupportata:
        return r;
    }
    return r;
}

bool MessaggiSync::isFiglioLetto(QStringView nome, const QStringList &radiciRecord)
{
    return nome == SESSIONE || nome == ERRORE || nome == ELIMINAZIONE || nome == RICHIESTA || radiciRecord.contains(nome);
}

bool MessaggiSync::isTempoValido(double ms)
{
    return std::isfinite(ms) && std::fabs(ms) <= TEMPO_MASSIMO;
}

template<typename E>
double MessaggiSync::leggiTempo(const E &elemento, const QString &nome)
{
    const E figlio = HelperXML::getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return 0;
    const double v = HelperXML::leggiNumero(figlio.text());
    if (!isTempoValido(v))
        throw EccezioneUtente(M::m(ERRORE_PROTOCOLLO) + QStringLiteral(": ")
                              + ERRORE_TEMPO.arg(citazione(figlio.text()), elemento.tagName() + QLatin1Char('/') + nome));
    return v;
}

// The two kinds of element the readers take.
#define ORVAN_LETTORI_SYNC(E)                                                                          \
    template MessaggiSync::Tipo MessaggiSync::getTipo<E>(const E &);                                  \
    template bool MessaggiSync::isAttributoUno<E>(const E &, const QString &);                        \
    template QString MessaggiSync::getSessione<E>(const E &);                                         \
    template QList<Eliminazione> MessaggiSync::getEliminazioni<E>(const E &);                         \
    template QList<MessaggiSync::Richiesta> MessaggiSync::getRichieste<E>(const E &);                 \
    template double MessaggiSync::getSessioneTempo<E>(const E &);                                     \
    template QString MessaggiSync::getErrore<E>(const E &);                                           \
    template double MessaggiSync::getTsRecord<E>(const E &);
ORVAN_LETTORI_SYNC(QDomElement)
ORVAN_LETTORI_SYNC(ElementoXML)
#undef ORVAN_LETTORI_SYNC
