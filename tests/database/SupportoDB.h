// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/ConnessioneDB.h"
#include "listeners/ProgressListener.h"
#include "objects/DBObject.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtMessageHandler>

// Small stand-ins for the record classes, enough to load rows and save
// children through the resolver.
class ComuneProva : public DBObject
{
public:
    QString citta;
    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}
};

class AppuntamentoProva : public DBObject
{
public:
    QString descrizione;
    qint64 datainizio = 0;
    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}
};

class SoggettoProva : public DBObject
{
public:
    QStringList colonne; // the columns the row had
    QString cognome;
    QString nome;
    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}
};

// A phase: a child saved through its case file's list.
class FaseProva : public DBObject, public OggettoFiglio
{
public:
    QString pratica = QStringLiteral("0");
    qint64 tipofase = 0;
    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override;
    void elimina() override;
    void setGenitore(const DBObject &genitore) override { pratica = genitore.getId(); }
    [[nodiscard]] QString getCampoGenitore() const override { return QStringLiteral("pratica"); }
};

class GenitoreProva : public DBObject
{
public:
    explicit GenitoreProva(const QString &id) { setId(id); }
    void salva() override {}
    void elimina() override {}
};

// Registers the stand-ins with the record factory (after every azzera()).
void registraOggettiProva();

// Records every report, in order, as "kind:text".
class ListenerRegistro : public ProgressListener
{
public:
    enum class Risposta { Nessuna, Si, No };
    QStringList eventi;
    Risposta risposta = Risposta::Nessuna;

    void completato() override { eventi << QStringLiteral("completato"); }
    void errore(const EccezioneUtente &e) override { eventi << QStringLiteral("errore:") + e.getMessage(); }
    void percentuale(quint32 v) override { eventi << QStringLiteral("percentuale:") + QString::number(v); }
    void info(const QString &t) override { eventi << QStringLiteral("info:") + t; }
    void popupOk(const QString &t) override { eventi << QStringLiteral("popupOk:") + t; }
    void richiedi(const QString &d, ProgressListener::Risposta r) override;
    void setDati(const QVariant &) override { eventi << QStringLiteral("setDati"); }
    [[nodiscard]] int conta(const QString &evento) const { return int(eventi.count(evento)); }
};

namespace SupportoDB {
// Empties a folder (the fixture keeps its folders from one test to the next).
void svuota(const QString &cartella);
// Writes a database file with the given key (empty: plain) and statements.
void creaDatabase(const QString &file, const QByteArray &chiave, const QStringList &istruzioni);
QByteArray leggiFile(const QString &file);
// Leaves the file as an app killed in the middle of a write leaves it: part
// of an uncommitted change (a table "sospesa" with rows) written into the
// file, the journal that undoes it beside it.
void lasciaGiornaleCaldo(const QString &file, const QByteArray &chiave);
// What a file holds when opened alone (no journal beside it): the result of
// the integrity check, then its tables, sorted.
QStringList statoDaSolo(const QString &file, const QByteArray &chiave);
// Opens a file directly with a key and reads one value.
QStringList valori(const QString &file, const QByteArray &chiave, const QString &sql);
// Table name to its columns as "name type" (primary key marked), for every table.
QMap<QString, QStringList> schema(ConnessioneDB &connessione);
// What sqlite_master holds, one line per object ordered by name: type, name,
// table and creation text, separated by tabs (no text for an automatic index).
QString oggettiSchema(ConnessioneDB &connessione);
} // namespace SupportoDB
