// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/TipoFase.h"

#include "objects/ClassiPratica.h"

#include "common/Definizioni.h"

// Holds the fixed list of phase types and answers which of them belong to a class of case. The
// list is built once, on first use, and the lookup by id and the filter by class both walk it and
// hand out the same shared objects, never copies. The class test passes the six flags of a type to
// ClassiPratica, which matches them with the class text.
TipoFase::TipoFase(const QString &id, const QString &descrizione, bool civile, bool penale, bool tributario,
                   bool infortunistica, bool amministrativo, bool contabile)
    : _descrizione(descrizione), _civile(civile), _penale(penale), _tributario(tributario),
      _infortunistica(infortunistica), _amministrativo(amministrativo), _contabile(contabile)
{
    setId(id);
}

int TipoFase::getTipoBean() const
{
    return Definizioni::TIPOFASE;
}

// The flags follow the constructor's order, as the column heads show; all six are bool, so a
// swapped pair would still compile. Descriptions repeat under different ids ("Appello" is 2 and
// 10, "Mediazione" 7 and 8), so only the id identifies a type.
const QList<std::shared_ptr<TipoFase>> &TipoFase::getTipiFasi()
{
    //                                                       civ    pen    tri    inf    amm    con
    static const QList<std::shared_ptr<TipoFase>> tipi{
        std::make_shared<TipoFase>(QStringLiteral("1"), QStringLiteral("Primo grado"), true, true, false, true, false, false),
        std::make_shared<TipoFase>(QStringLiteral("2"), QStringLiteral("Appello"), true, true, false, true, false, false),
        std::make_shared<TipoFase>(QStringLiteral("3"), QStringLiteral("Cassazione"), true, true, true, false, false, true),
        std::make_shared<TipoFase>(QStringLiteral("4"), QStringLiteral("Indagini preliminari"), false, true, false, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("5"), QStringLiteral("Patteggiamento"), false, true, false, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("6"), QStringLiteral("Riesame"), false, true, false, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("7"), QStringLiteral("Mediazione"), true, false, false, true, false, false),
        std::make_shared<TipoFase>(QStringLiteral("8"), QStringLiteral("Mediazione"), false, false, true, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("9"), QStringLiteral("Ricorso"), false, false, true, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("10"), QStringLiteral("Appello"), false, false, true, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("11"), QStringLiteral("Concordato"), false, false, true, false, false, false),
        std::make_shared<TipoFase>(QStringLiteral("12"), QStringLiteral("Primo grado"), false, false, false, false, true, false),
        std::make_shared<TipoFase>(QStringLiteral("13"), QStringLiteral("Ricorso al Consiglio"), false, false, false, false, true, false),
        std::make_shared<TipoFase>(QStringLiteral("14"), QStringLiteral("Ingiunzione di pagamento"), true, false, false, false, false, false),
    };
    return tipi;
}

std::shared_ptr<TipoFase> TipoFase::getTipoFase(const QString &id)
{
    const auto &tipi = getTipiFasi();
    // "0" is the id for no type; it and the empty id are answered without a search.
    if (id.isEmpty() || id == QStringLiteral("0"))
        return nullptr;
    // Ids are compared as exact text: "3" finds Cassazione, "03" finds nothing.
    for (const auto &t : tipi)
        if (t->getId() == id)
            return t;
    return nullptr;
}

bool TipoFase::isClasse(const QString &classe) const
{
    // ClassiPratica takes the flags in another order than the constructor of this class: civile,
    // amministrativo, contabile, infortunistica, penale, tributario. Keep this order when touching
    // either.
    return ClassiPratica{_civile, _amministrativo, _contabile, _infortunistica, _penale, _tributario}.ammette(classe);
}

// A type with several flags turns up under each of its classes. The tax class, for one, gets ids
// 3, 8, 9, 10 and 11, and 3 is also in the civil, criminal and accounting ones.
QList<std::shared_ptr<TipoFase>> TipoFase::getTipiFasiClasse(const QString &classe)
{
    QList<std::shared_ptr<TipoFase>> r;
    for (const auto &t : getTipiFasi())
        if (t->isClasse(classe))
            r.append(t);
    return r;
}
