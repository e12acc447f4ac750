// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/ContattoSelector.h"

#include "common/Singleton.h"
#include "objects/Soggetto.h"

namespace {
struct Apertura
{
    bool daPratica = false;
};

bool &apertoDaPratica()
{
    return Singleton<Apertura>::get().daPratica;
}
} // namespace

void ContattoSelector::setApertoDaPratica(bool aperto)
{
    apertoDaPratica() = aperto;
}

bool ContattoSelector::isApertoDaPratica()
{
    return apertoDaPratica();
}

void ContattoSelector::resetOggettoDaAprire()
{
    DBObjectSelector::resetOggettoDaAprire();
    apertoDaPratica() = false;
}

ContattoSelector &ContattoSelector::getInstance()
{
    return Singleton<ContattoSelector>::get();
}

void ContattoSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (Singleton<ContattoSelector>::esiste())
        Singleton<ContattoSelector>::get().azzera();
    Singleton<Apertura>::elimina();
}

std::shared_ptr<Soggetto> ContattoSelector::getContatto() const
{
    return selezionato<Soggetto>();
}
