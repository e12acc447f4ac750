// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ComuniBundle.h"

#include "common/Definizioni.h"
#include "common/Log.h"
#include "database/ResolverGenerico.h"
#include "database/Transazione.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QFile>

namespace {
QVector<ComuniBundle::Riga> leggiRisorsa()
{
    QFile f(ComuniBundle::RISORSA);
    if (!f.open(QIODevice::ReadOnly))
        throw EccezioneUtente(QStringLiteral("Elenco dei comuni non disponibile"));
    const QString testo = QString::fromUtf8(f.readAll());
    QVector<ComuniBundle::Riga> righe;
    righe.reserve(9100);
    for (QStringView linea : QStringView(testo).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // id, ts, citta, cap, provincia, codicefiscale
        const auto campi = linea.split(QLatin1Char('\t'));
        if (campi.size() != 6)
            throw EccezioneUtente(QStringLiteral("Elenco dei comuni danneggiato"));
        righe.append({campi[0].toString(), campi[2].toString(), campi[3].toString(), campi[4].toString(),
                      campi[5].toString()});
    }
    return righe;
}
} // namespace

const QVector<ComuniBundle::Riga> &ComuniBundle::righe()
{
    static const QVector<Riga> r = leggiRisorsa();
    return r;
}

const QString &ComuniBundle::istruzione()
{
    // Values are bound, never written into the text: names carry apostrophes.
    static const QString sql = QStringLiteral("INSERT INTO ") + Definizioni::TABELLACOMUNI
                               + QStringLiteral(" (id,ts,citta,cap,provincia,codicefiscale) VALUES (?,0,?,?,?,?)");
    return sql;
}

void ComuniBundle::setComuniBundleAsync()
{
    m_listener->info(CREAZIONE);
    inizializzaTimer(50);
}

void ComuniBundle::setComuniBundle()
{
    auto &resolver = ResolverGenerico::getInstance();
    // All rows or none: a table left half full would never be seeded again.
    Transazione transazione(resolver, Transazione::QualsiasiAperta);
    for (const Riga &r : righe())
        resolver.eseguiQueryUpdate(istruzione(), {r.id, r.citta, r.cap, r.provincia, r.codicefiscale});
    transazione.conferma();
}

void ComuniBundle::run()
{
    setContinua(false);
    try {
        setComuniBundle();
    } catch (const std::exception &e) {
        m_listener->popupOk(GestoreEccezioni::perUtente(e, logDatabase).getMessage());
    }
    m_listener->completato();
    deleteLater();
}
