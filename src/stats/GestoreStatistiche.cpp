// SPDX-License-Identifier: LicenseRef-Proprietary
#include "stats/GestoreStatistiche.h"

#include "common/Cartelle.h"
#include "common/DefinizioniCommon.h"
#include "common/HelperFile.h"
#include "common/Log.h"
#include "common/OperazioniPianificate.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "stats/PiwikTracker.h"
#include "stats/Stats.h"

#include <QRandomGenerator>
#include <QSettings>
#include <memory>

namespace {
struct Stato
{
    bool inizializzato = false;
    bool registra = false;
    std::unique_ptr<PiwikTracker> tracker;
    QString uuid;
    std::function<double()> casuale;
};

Stato &stato()
{
    return Singleton<Stato>::get();
}

void inizializza()
{
    Stato &s = stato();
    if (s.inizializzato)
        return;
    s.inizializzato = true;
    s.registra = Preferenze::getPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, false);
}
} // namespace

bool GestoreStatistiche::isRegistra()
{
    inizializza();
    return stato().registra;
}

PiwikTracker *GestoreStatistiche::getTracker()
{
    return stato().tracker.get();
}

QString GestoreStatistiche::getFileStorage()
{
    return Cartelle::getCartellaDati() + QLatin1Char('/') + STORAGE + QStringLiteral(".ini");
}

double GestoreStatistiche::casuale()
{
    const auto &fonte = stato().casuale;
    const double r = fonte ? fonte() : QRandomGenerator::global()->generateDouble();
    return r >= 0 && r < 1 ? r : 0;
}

void GestoreStatistiche::setFonteCasuale(std::function<double()> fonte)
{
    stato().casuale = std::move(fonte);
}

void GestoreStatistiche::resetPerTest()
{
    Singleton<Stato>::elimina();
}

void GestoreStatistiche::registra(const QString &pagina) noexcept
{
    try {
        Stato &s = stato();
        inizializza();
        if (!s.registra)
            return;
        if (!Stats::isPaginaAmmessa(pagina)) {
            qCDebug(logStatistiche).noquote() << "Statistiche: pagina sconosciuta, non registrata";
            return;
        }
        if (!s.tracker) {
            const auto &hooks = OperazioniPianificate::getInstance();
            const QString server = hooks.getStatisticheServer();
            const QString app = hooks.getStatisticheAppId();
            if (server.isEmpty() || app.isEmpty()) {
                s.registra = false;
                return;
            }
            s.tracker = std::make_unique<PiwikTracker>(server, hooks.getStatisticheSiteId(), app);
        }
        s.tracker->trackPageView(pagina);
    } catch (const std::exception &e) {
        qCDebug(logStatistiche).noquote() << "Statistiche:" << e.what();
    } catch (...) {
        qCDebug(logStatistiche).noquote() << "Statistiche: errore sconosciuto";
    }
}

QString GestoreStatistiche::getUUID()
{
    Stato &s = stato();
    if (!s.uuid.isEmpty())
        return s.uuid;
    QSettings store(getFileStorage(), QSettings::IniFormat);
    QString id = store.value(CAMPO_UUID).toString();
    if (id.isEmpty()) {
        const double v = double(Orologio::adesso()) * casuale() * 10000.0;
        id = Preferenze::testoNumero(v).left(16);
        store.setValue(CAMPO_UUID, id);
        store.sync();
        HelperFile::rendiPrivato(store.fileName());
    }
    s.uuid = id;
    qCDebug(logStatistiche).noquote() << "Statistiche: visitatore" << id;
    return id;
}
