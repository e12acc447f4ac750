// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "BancoSchermate.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"

#include <QDateTime>
#include <QObject>
#include <memory>

// What the agenda tests share: local times, stored municipalities and events read back.
namespace SupportoAgenda {
inline QDateTime alle(int a, int m, int g, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min, s, ms));
}

// The instant of that UTC time: the local hour repeated on the autumn day
// names two instants, which a local time alone cannot tell apart.
inline QDateTime utc(int a, int m, int g, int h = 0, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), Qt::UTC).toLocalTime();
}

inline std::shared_ptr<Comune> comune(const QString &citta)
{
    auto c = std::make_shared<Comune>();
    c->setCitta(citta);
    c->setProvincia(QStringLiteral("MI"));
    c->salva();
    return c;
}

// Gone from this device, as a place received with an event may be.
inline void cancellaComune(const QString &id)
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("DELETE FROM ") + Definizioni::TABELLACOMUNI
                                                           + QStringLiteral(" WHERE id = ?"),
                                                       {id});
}

inline std::shared_ptr<Appuntamento> ricarica(const QString &id)
{
    return std::dynamic_pointer_cast<Appuntamento>(
        ResolverGenerico::getInstance().getOggetto(id, Definizioni::APPUNTAMENTO));
}
// A stored event with that start and end.
inline std::shared_ptr<Appuntamento> salvato(const QDateTime &inizio, const QDateTime &fine)
{
    auto a = SupportoPratiche::evento(QStringLiteral("Udienza Rossi"), inizio);
    a->setOraFine(fine);
    a->salva();
    return a;
}
// A stored event of one hour with that notice date (null: none).
inline std::shared_ptr<Appuntamento> conPreavviso(const QDateTime &inizio, const QDateTime &avviso)
{
    auto a = salvato(inizio, inizio.addSecs(3600));
    a->setDataPreavviso(avviso);
    a->salva();
    return a;
}

// The bench of the agenda's screen tests: that of the screen tests, with the
// clock at 14:20 of 12 March 2014.
class BancoAgenda : public SupportoPratiche::BancoSchermate
{
    Q_OBJECT

protected:
    // What a test class sets before the bench is built (the device).
    virtual void primaDelGiorno() {}

private:
    void primaDelBanco() final
    {
        primaDelGiorno();
        Orologio::fissa(alle(2014, 3, 12, 14, 20).toMSecsSinceEpoch());
    }
};
} // namespace SupportoAgenda
