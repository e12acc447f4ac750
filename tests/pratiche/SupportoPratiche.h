// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "SupportoRecord.h"
#include "common/Definizioni.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class Appuntamento;
class ListaDBObject;
class Navigatore;
class Pratica;
class Soggetto;

// What the case-file screen tests share: a real database opened as the
// login opens it (without the municipality seed), the app's screens on a
// navigator with stand-ins for the areas they push, and fixture records.
namespace SupportoPratiche {
void apriDatabase();

// The statistics pages the screens record, received by a local server.
class Statistiche
{
public:
    Statistiche();
    ~Statistiche();
    // The pages received so far, in arrival order.
    QStringList pagine();

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};
void registraPratiche(Navigatore &navigatore);

// The bench of the screen tests: the statistics server, the database opened
// as the login opens it, the app's screens on a navigator over the home menu.
void preparaBanco(std::unique_ptr<Statistiche> &statistiche, std::unique_ptr<Navigatore> &nav);
// The same without the statistics server.
void preparaBanco(std::unique_ptr<Navigatore> &nav);
// Ends it: the hits still on their way arrive before their server goes.
void chiudiBanco(std::unique_ptr<Statistiche> &statistiche, std::unique_ptr<Navigatore> &nav);
void chiudiBanco(std::unique_ptr<Navigatore> &nav);

std::shared_ptr<Pratica> pratica(int numero, int anno, const QString &serie, const QString &oggetto,
                                 const QString &stato = Definizioni::STATOAPERTA,
                                 const QString &classe = Definizioni::CLASSECIVILE);
std::shared_ptr<Soggetto> soggetto(const QString &cognome, const QString &nome,
                                   const QString &ruolo = Definizioni::RUOLOSOGGETTOCLIENTE);
std::shared_ptr<Appuntamento> evento(const QString &descrizione, const QDateTime &inizio);

// The label of every row of the list, as the rows show it.
QStringList etichette(const ListaDBObject &lista);

using SupportoRecord::conta;
using SupportoRecord::valore;
using SupportoRecord::valori;
} // namespace SupportoPratiche
