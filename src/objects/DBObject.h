// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/DefinizioniCommon.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>

// One result row: column name to value (NULL is an invalid QVariant).
using Riga = QVariantMap;

// The base of every record. This is the part the resolver's list loading
// relies on (type code, id, change time, row reader, save and delete);
// the record classes build their rules on top of it.
class DBObject
{
public:
    DBObject() = default;
    virtual ~DBObject() = default;
    DBObject(const DBObject &) = delete;
    DBObject &operator=(const DBObject &) = delete;

    [[nodiscard]] virtual int getTipoBean() const { return DefinizioniCommon::UNDEFINED; }

    // "0" while the record is not stored.
    [[nodiscard]] QString getId() const;
    void setId(const QString &id) { _id = id; }
    [[nodiscard]] bool isSalvato() const { return getId() != QStringLiteral("0"); }

    [[nodiscard]] double getTs() const { return _ts; }
    void setTs(double ts) { _ts = ts; }

    // Fills the record from a row; the base reads `id` (as text) and `ts`.
    virtual void getFromRS(const Riga &riga);

    virtual void salva() = 0;
    virtual void elimina() = 0;

protected:
    QString _id = QStringLiteral("0");
    double _ts = 0;
};

using ListaOggetti = QList<std::shared_ptr<DBObject>>;

// A record saved through its parent's child list.
class OggettoFiglio
{
public:
    virtual ~OggettoFiglio() = default;
    // Attaches the child to its parent (stores the parent's id when it differs).
    virtual void setGenitore(const DBObject &genitore) = 0;
    // The column that holds the parent's id.
    [[nodiscard]] virtual QString getCampoGenitore() const = 0;
};
