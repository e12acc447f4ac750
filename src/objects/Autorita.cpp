// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Autorita.h"

#include "objects/ClassiPratica.h"

#include "common/Definizioni.h"
#include "common/Singleton.h"
#include "database/TabellaEsterna.h"
#include "objects/Fase.h"
#include "objects/TipoFase.h"

#include <optional>

namespace {
// Read once from the reference table.
struct Elenco
{
    // No value means the table has not been read yet. A table without rows is kept as an empty
    // list and is not read again.
    std::optional<QList<std::shared_ptr<Autorita>>> lista;
};

std::optional<QList<std::shared_ptr<Autorita>>> &lista()
{
    return Singleton<Elenco>::get().lista;
}
} // namespace

int Autorita::getTipoBean() const
{
    return Definizioni::AUTORITA;
}

void Autorita::resetPerTest()
{
    // The next getTutteAutorita reads the table again; a list reference obtained before this call
    // must not be used after it.
    Singleton<Elenco>::elimina();
}

const QList<std::shared_ptr<Autorita>> &Autorita::getTutteAutorita()
{
    if (lista())
        return *lista();
    lista() = leggiTabellaEsterna<Autorita>(FILE_TABELLA, QStringLiteral("SELECT * FROM autorita"), Definizioni::AUTORITA);
    return *lista();
}

std::shared_ptr<Autorita> Autorita::getAutorita(const QString &id)
{
    const auto &tutte = getTutteAutorita();
    if (id.isEmpty() || id == QStringLiteral("0"))
        return nullptr;
    for (const auto &a : tutte)
        if (a->getId() == id)
            return a;
    return nullptr;
}

bool Autorita::isClasse(const QString &classe) const
{
    // The flags are passed by position, and all are yes/no values, so two swapped ones would still
    // compile and give wrong matches.
    return ClassiPratica{_civile, _amministrativo, _contabile, _infortunistica, _penale, _tributario}.ammette(classe);
}

QList<std::shared_ptr<Autorita>> Autorita::getAutoritaClasseFase(const QString &classe, const Fase *fase)
{
    // Keeps the order of the full list. A null fase gives an empty list, since isFaseCompatibile
    // then refuses every authority.
    QList<std::shared_ptr<Autorita>> r;
    for (const auto &a : getTutteAutorita())
        if (a->isClasse(classe) && a->isFaseCompatibile(fase))
            r.append(a);
    return r;
}

bool Autorita::isFaseCompatibile(const Fase *fase) const
{
    if (!fase)
        return false;
    const auto tipo = fase->getTipoFase();
    // An empty id must stop here: splitting an empty _fasi gives one empty piece, so an authority
    // with no phases would match it.
    if (!tipo || tipo->getId().isEmpty())
        return false;
    // Exact pieces: "7" matches type 7, " 7" does not.
    return _fasi.split(QLatin1Char(',')).contains(tipo->getId());
}

void Autorita::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _descrizione = getStringa(riga, u"descrizione");
    // Phase type ids separated by commas, as in "3,7", kept as text and split at each
    // isFaseCompatibile call.
    _fasi = getStringa(riga, u"fasi");
    _civile = getBoolean(riga, u"civile");
    _penale = getBoolean(riga, u"penale");
    _tributario = getBoolean(riga, u"tributario");
    _infortunistica = getBoolean(riga, u"infortunistica");
    _amministrativo = getBoolean(riga, u"amministrativo");
    _contabile = getBoolean(riga, u"contabile");
}
