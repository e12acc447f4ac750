// SPDX-License-Identifier: LicenseRef-Proprietary
#include "CopioneDesktop.h"

// Plays the desktop side of a run from prepared replies: the server passes each request to
// rispondi(), which parses the body, derives a key from the root element, records the message and
// takes the next reply queued under that key. Tests fill the queues with quando() before the run
// and read the recorded messages afterwards.
CopioneDesktop::CopioneDesktop() : m_server(std::make_unique<ServerHttpProva>())
{
    m_server->setGestore([this](const RichiestaHttp &r) { return rispondi(r); });
}

void CopioneDesktop::quando(const QString &chiave, const RispostaHttp &risposta)
{
    m_risposte[chiave].enqueue(risposta);
}

void CopioneDesktop::quando(const QString &chiave, const QByteArray &xml)
{
    quando(chiave, RispostaHttp::xml(xml));
}

QString CopioneDesktop::chiaveDi(const QDomElement &radice)
{
    QString chiave = radice.tagName();
    if (radice.attribute(QStringLiteral("incompleto")) == QLatin1String("1"))
        chiave += QStringLiteral("+incompleto");
    if (radice.attribute(QStringLiteral("continua")) == QLatin1String("1"))
        chiave += QStringLiteral("+continua");
    return chiave;
}

QDomElement CopioneDesktop::messaggio(int i) const
{
    // An index out of range gives a null element, since value() falls back to an empty document.
    return m_documenti.value(i).documentElement();
}

QList<QDomElement> CopioneDesktop::messaggi(const QString &chiave) const
{
    QList<QDomElement> r;
    for (int i = 0; i < m_chiavi.size(); ++i)
        if (m_chiavi.at(i) == chiave)
            r << messaggio(i);
    return r;
}

RispostaHttp CopioneDesktop::rispondi(const RichiestaHttp &richiesta)
{
    QDomDocument d;
    const bool letto = bool(d.setContent(richiesta.corpo));
    const QString chiave = letto ? chiaveDi(d.documentElement()) : QStringLiteral("<non XML>");
    // Recorded even when parsing failed, so that one index means the same request in the three
    // lists.
    m_corpi << richiesta.corpo;
    m_documenti << d;
    m_chiavi << chiave;
    auto it = m_risposte.find(chiave);
    if (it == m_risposte.end() || it->isEmpty())
        return RispostaHttp::xml("<orvansync><errore>" + (ESAURITO + chiave).toUtf8() + "</errore></orvansync>");
    return it->dequeue();
}
