// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "testlib/ServerHttpProva.h"

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <memory>

// The desktop program as a script: replies chosen by what arrives. A message's
// key is its root name, with "+incompleto" or "+continua" when that attribute
// is "1" ("orvansync1", "orvansync2", "orvansync2+incompleto",
// "orvansync2+continua", "orvansync3"). Each key has its own queue of replies;
// a message whose queue is empty gets a final message with an error naming it,
// so a run that goes further than its script fails visibly.
class CopioneDesktop
{
public:
    CopioneDesktop();

    [[nodiscard]] QString indirizzo() const { return m_server->indirizzo(); }
    ServerHttpProva &server() { return *m_server; }

    void quando(const QString &chiave, const RispostaHttp &risposta);
    // A reply of status 200 with this XML body.
    void quando(const QString &chiave, const QByteArray &xml);

    // What arrived, in order.
    [[nodiscard]] int numero() const { return int(m_corpi.size()); }
    [[nodiscard]] QStringList chiavi() const { return m_chiavi; }
    [[nodiscard]] QByteArray corpo(int i) const { return m_corpi.value(i); }
    [[nodiscard]] QDomElement messaggio(int i) const;
    // The received messages with that key.
    [[nodiscard]] QList<QDomElement> messaggi(const QString &chiave) const;

    static QString chiaveDi(const QDomElement &radice);
    static inline const QString ESAURITO = QStringLiteral("Copione esaurito per ");

private:
    RispostaHttp rispondi(const RichiestaHttp &richiesta);

    std::unique_ptr<ServerHttpProva> m_server;
    QHash<QString, QQueue<RispostaHttp>> m_risposte;
    QList<QByteArray> m_corpi;
    QList<QDomDocument> m_documenti;
    QStringList m_chiavi;
};
