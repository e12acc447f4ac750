// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/ContattoSelector.h"

#include "objects/Soggetto.h"

namespace {
bool &apertoDaPratica()
{
    static bool aperto = false;
    return aperto;
}

std::unique_ptr<ContattoSelector> &istanza()
{
    static std::unique_ptr<ContattoSelector> i;
    return i;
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
    if (!istanza())
        istanza().reset(new ContattoSelector);
    return *istanza();
}

void ContattoSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (istanza())
        istanza()->azzera();
    apertoDaPratica() = false;
}

std::shared_ptr<Soggetto> ContattoSelector::getContatto() const
{
    return selezionato<Soggetto>();
}
