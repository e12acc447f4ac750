// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/ControlloCoerenza.h"

#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"

ControlloCoerenza::ControlloCoerenza(const QString &tabella1, const QString &campo1, int tipo2, const QString &campo2)
    : tabella1(tabella1), campo1(campo1), tipo2(tipo2), tabella2(Definizioni::getTabella(tipo2)), campo2(campo2)
{
}

const QList<ControlloCoerenza> &ControlloCoerenza::getControlli()
{
    static const QList<ControlloCoerenza> controlli = [] {
        const QString id = QStringLiteral("id");
        return QList<ControlloCoerenza>{
            {Definizioni::TABELLAAPPUNTAMENTI, QStringLiteral("pratica"), Definizioni::PRATICA, id},
            {Definizioni::TABELLAAPPUNTAMENTI, QStringLiteral("luogo"), Definizioni::COMUNE, id},
            {Definizioni::TABELLAFASI, QStringLiteral("pratica"), Definizioni::PRATICA, id},
            {Definizioni::TABELLAFASI, QStringLiteral("luogoautorita"), Definizioni::COMUNE, id},
            {Definizioni::TABELLASOGGETTIPRATICHE, QStringLiteral("soggetto"), Definizioni::SOGGETTO, id},
            {Definizioni::TABELLASOGGETTIPRATICHE, QStringLiteral("pratica"), Definizioni::PRATICA, id},
            {Definizioni::TABELLASOGGETTIPRATICHE, QStringLiteral("difensore"), Definizioni::SOGGETTO, id},
            {Definizioni::TABELLASOGGETTI, QStringLiteral("comune"), Definizioni::COMUNE, id},
            {Definizioni::TABELLASOGGETTI, QStringLiteral("luogonascita"), Definizioni::COMUNE, id},
        };
    }();
    return controlli;
}

QString ControlloCoerenza::getQuery() const
{
    // Grouped by the referring value; NULL never passes the "<> '0'" test.
    const QString a = QStringLiteral("t1.") + campo1;
    const QString b = QStringLiteral("t2.") + campo2;
    return QStringLiteral("SELECT ") + QString::number(tipo2) + QStringLiteral(" AS tipo, COUNT(") + b
           + QStringLiteral(") AS numero, ") + a + QStringLiteral(" AS idmancante FROM ") + tabella1
           + QStringLiteral(" t1 LEFT JOIN ") + tabella2 + QStringLiteral(" t2 ON ") + b + QStringLiteral(" = ") + a
           + QStringLiteral(" GROUP BY ") + a + QStringLiteral(" HAVING ") + a + QStringLiteral(" <> '0' AND COUNT(")
           + b + QStringLiteral(") = 0");
}

QList<std::shared_ptr<ElementoCoerenza>> ControlloCoerenza::getOggettiMancanti()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    QList<std::shared_ptr<ElementoCoerenza>> mancanti;
    for (const auto &c : getControlli()) {
        for (const auto &o : resolver.getListaQuerySync(c.getQuery(), Definizioni::ELEMENTOCOERENZA))
            if (auto e = std::dynamic_pointer_cast<ElementoCoerenza>(o))
                mancanti.append(e);
    }
    return mancanti;
}
