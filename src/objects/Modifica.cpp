// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Modifica.h"

#include "M.h"
#include "common/HelperDate.h"
#include "common/Log.h"
#include "database/ResolverGenerico.h"

QString Modifica::getQueryTabella()
{
    return QStringLiteral("(tabella VARCHAR(50) PRIMARY KEY, ts BIGINT)");
}

void Modifica::salva()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    const double tempo = _ts != 0 ? _ts : getNuovoTimestamp();
    const qint64 ms = millisecondi(tempo);
    const QString &tabella = DefinizioniCommon::TABELLAMODIFICHE;
    quint32 righe = resolver.eseguiQueryUpdate(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET ts = ? WHERE tabella = ?"),
                                               {ms, _tabella});
    if (righe == 0)
        righe = resolver.eseguiQueryUpdate(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (ts, tabella) VALUES (?, ?)"),
                                           {ms, _tabella});
    if (righe == 0)
        throw EccezioneUtente(M::m(QStringLiteral("Impossibile registrare la modifica della tabella ")) + _tabella);
    qCDebug(logOggetti).noquote() << QStringLiteral("Modifica della tabella ") + _tabella + QStringLiteral(" registrata il ")
                                         + HelperDate::getDMYHM(QDateTime::fromMSecsSinceEpoch(ms));
}

void Modifica::getFromRS(const Riga &riga)
{
    _tabella = getStringa(riga, u"tabella");
    _ts = double(getMillisecondi(riga, u"ts"));
}

void Modifica::campiXML(DestinazioneXML &d) const
{
    d.campo(XML_TABELLA, _tabella);
    d.campo(XML_TS, testoNumero(_ts));
}
