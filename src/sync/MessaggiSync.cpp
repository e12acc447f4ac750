// SPDX-License-Identifier: LicenseRef-Proprietary
#include "sync/MessaggiSync.h"

#include "M.h"
#include "common/HelperXML.h"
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

// ---- What the app reads

MessaggiSync::Tipo MessaggiSync::getTipo(const QDomElement &radice)
{
    if (radice.isNull())
        return Tipo::NonSupportata;
    // Parsed with or without namespace processing, a namespaced root shows
    // either a namespace URI, a prefix or a default-namespace declaration.
    const QString nome = radice.tagName();
    if (!radice.namespaceURI().isEmpty() || !radice.prefix().isEmpty() || nome.contains(QLatin1Char(':'))
        || !radice.attribute(QStringLiteral("xmlns")).isEmpty())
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

bool MessaggiSync::isAttributoUno(const QDomElement &radice, const QString &nome)
{
    return radice.attribute(nome) == QLatin1String("1");
}

QString MessaggiSync::getSessione(const QDomElement &radice)
{
    return HelperXML::getString(radice, SESSIONE, QStringLiteral(""));
}

QList<Eliminazione> MessaggiSync::getEliminazioni(const QDomElement &radice)
{
    QList<Eliminazione> lista;
    for (const QDomElement &e : HelperXML::getListaElementi(0, radice, ELIMINAZIONE))
        lista.append(Eliminazione::getFromXML(e));
    return lista;
}

QList<MessaggiSync::Richiesta> MessaggiSync::getRichieste(const QDomElement &radice)
{
    QList<Richiesta> lista;
    for (const QDomElement &e : HelperXML::getListaElementi(0, radice, RICHIESTA)) {
        Richiesta r;
        // Table names of requests travel as plain text, without entity decoding.
        const QDomElement tab = HelperXML::getFiglioXML(e, TABELLA);
        r.tabella = tab.isNull() ? QStringLiteral("") : tab.text();
        r.ts = leggiTempo(e, TSINIZIALE);
        r.tst = leggiTempo(e, TSTARGET);
        lista.append(r);
    }
    return lista;
}

double MessaggiSync::getSessioneTempo(const QDomElement &radice)
{
    return leggiTempo(radice, SESSIONE);
}

QString MessaggiSync::getErrore(const QDomElement &radice)
{
    return HelperXML::getString(radice, ERRORE, QStringLiteral(""));
}

double MessaggiSync::getTsRecord(const QDomElement &record)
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

bool MessaggiSync::isTempoValido(double ms)
{
    return std::isfinite(ms) && std::fabs(ms) <= TEMPO_MASSIMO;
}

double MessaggiSync::leggiTempo(const QDomElement &elemento, const QString &nome)
{
    const QDomElement figlio = HelperXML::getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return 0;
    const double v = HelperXML::leggiNumero(figlio.text());
    if (!isTempoValido(v))
        throw EccezioneUtente(M::m(ERRORE_PROTOCOLLO) + QStringLiteral(": ")
                              + ERRORE_TEMPO.arg(citazione(figlio.text()), elemento.tagName() + QLatin1Char('/') + nome));
    return v;
}
