// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"

#include <QList>
#include <QString>
#include <memory>

// The rows of one query on a shipped reference table, as records of T, the
// class the start-up registered under `tipo` in the record factory. The
// read-only connection is closed as soon as the rows are read; a missing
// file or a failing query throws and nothing is returned.
template<class T>
QList<std::shared_ptr<T>> leggiTabellaEsterna(const QString &file, const QString &sql, int tipo)
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    ListaOggetti righe;
    {
        const auto connessione = resolver.getConnectionEsterna(file);
        righe = resolver.getListaQuerySync(sql, tipo, connessione.get());
    }
    QList<std::shared_ptr<T>> lista;
    lista.reserve(righe.size());
    for (const auto &o : righe)
        if (auto r = std::dynamic_pointer_cast<T>(o))
            lista.append(std::move(r));
    return lista;
}
