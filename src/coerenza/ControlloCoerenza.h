// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QString>
#include <memory>

class ElementoCoerenza;

// One reference check: the ids that a column names and that have no row in
// the table of the kind referred to.
class ControlloCoerenza
{
public:
    ControlloCoerenza(const QString &tabella1, const QString &campo1, int tipo2, const QString &campo2);

    // The nine checks, made once.
    static const QList<ControlloCoerenza> &getControlli();
    // Every check's results, check by check.
    static QList<std::shared_ptr<ElementoCoerenza>> getOggettiMancanti();

    // Built from our own table and column names only, never from data.
    [[nodiscard]] QString getQuery() const;

    [[nodiscard]] QString getTabella1() const { return tabella1; }
    [[nodiscard]] QString getCampo1() const { return campo1; }
    [[nodiscard]] int getTipo2() const { return tipo2; }
    [[nodiscard]] QString getTabella2() const { return tabella2; }
    [[nodiscard]] QString getCampo2() const { return campo2; }

private:
    QString tabella1;
    QString campo1;
    int tipo2;
    QString tabella2;
    QString campo2;
};
