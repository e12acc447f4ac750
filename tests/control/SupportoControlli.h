// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "SupportoRecord.h"
#include "common/Definizioni.h"
#include "objects/Appuntamento.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class Comune;
class ListaDBObject;
class Pratica;
class Soggetto;

// What the controller tests share: a real database opened as the login
// opens it (without the municipality seed), fixture records, and the texts
// of a list to compare with.
namespace SupportoControlli {
void apriDatabase();
void chiudiDatabase();

// A local date-time (Europe/Rome in the tests).
QDateTime data(int anno, int mese, int giorno, int ora = 0, int minuti = 0, int secondi = 0, int ms = 0);

std::shared_ptr<Comune> comune(const QString &citta);
std::shared_ptr<Appuntamento> evento(const QString &descrizione, const QDateTime &inizio,
                                     const QString &categoria = Appuntamento::CATEGORIA_APPUNTAMENTO,
                                     const Comune *luogo = nullptr);
std::shared_ptr<Pratica> pratica(int numero, int anno, const QString &serie, const QString &oggetto,
                                 const QString &stato = Definizioni::STATOAPERTA);
std::shared_ptr<Soggetto> soggetto(const QString &cognome, const QString &nome);
// A phase of the case file whose authority sits in the municipality.
void fase(const Pratica &pratica, const Comune *luogoAutorita);

// One statement with bound values, for rows the records would never write.
void esegui(const QString &sql, const QVariantList &valori = {});
using SupportoRecord::conta;

// Per entry: events by description, case files by number/series/year,
// contacts by "surname name", municipalities by city, notes by title,
// descriptors by their text.
QStringList testi(const ListaDBObject &lista);
QStringList testi(const std::shared_ptr<ListaDBObject> &lista);

// The message of the thrown error, or "<nessun errore>".
QString messaggioDi(const std::function<void()> &f);
} // namespace SupportoControlli
