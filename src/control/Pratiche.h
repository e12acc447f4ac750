// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

class ListaDBObject;
class Pratica;

// The case-file list: text filter, only-open filter and the four sort
// orders. Static class without state.
class Pratiche
{
public:
    Pratiche() = delete;

    // Case files matching the text (number/year, number/series/year or
    // subject) when it is not empty, not closed when soloAperte, in the
    // order of the sort key (no order for an unknown key).
    static std::shared_ptr<ListaDBObject> getPratiche(const QString &testo, const QString &ordinamento, bool soloAperte);
    // None for "0", no id and an id without a row.
    static std::shared_ptr<Pratica> getFromId(const QString &id);

    // The ORDER BY text of one of the four sort keys, empty for any other:
    // the key itself never reaches the statement.
    [[nodiscard]] static QString getOrdinamento(const QString &chiave);
    // The statement getPratiche runs and the values it binds.
    [[nodiscard]] static QString query(const QString &testo, const QString &ordinamento, bool soloAperte);
    [[nodiscard]] static QVariantList valori(const QString &testo, bool soloAperte);

    // The text condition on a case-file row (columns unqualified), with its
    // three parameters, each bound to the same pattern.
    [[nodiscard]] static QString condizioneTesto();
    // The bound form of a user's search text: it matches anywhere.
    [[nodiscard]] static QString modello(const QString &testo) { return QStringLiteral("%") + testo + QStringLiteral("%"); }
};
