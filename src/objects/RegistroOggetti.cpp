// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/RegistroOggetti.h"

#include "coerenza/ElementoCoerenza.h"
#include "common/Definizioni.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"
#include "objects/Autorita.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"
#include "objects/SoggettoPratica.h"
#include "objects/TipoFase.h"

namespace {
template <class T>
void registra(int tipo)
{
    Definizioni::registraClasse<T>(tipo);
}
} // namespace

void registraOggettiOrvan()
{
    registra<Nota>(Definizioni::ANNOTAZIONE);
    registra<Soggetto>(Definizioni::SOGGETTO);
    registra<Comune>(Definizioni::COMUNE);
    registra<Pratica>(Definizioni::PRATICA);
    registra<Appuntamento>(Definizioni::APPUNTAMENTO);
    registra<Fase>(Definizioni::FASE);
    registra<SoggettoPratica>(Definizioni::SOGGETTOPRATICA);
    registra<Autorita>(Definizioni::AUTORITA);
    registra<Modifica>(DefinizioniCommon::MODIFICA);
    registra<SoggettoDescriptor>(Definizioni::SOGGETTODESCRIPTOR);
    registra<ElementoCoerenza>(Definizioni::ELEMENTOCOERENZA);
    // The phase types answer the resolver's lookups from their fixed list.
    Resolver::setFonteTipoFase([](const QString &id) -> std::shared_ptr<DBObject> { return TipoFase::getTipoFase(id); });
}
