// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/RegistroOggetti.h"

#include "common/Definizioni.h"

void registraOggettiOrvan()
{
    // Each record class adds its line here:
    //   Definizioni::registraTipo(Definizioni::PRATICA, [] { return std::make_shared<Pratica>(); });
}
