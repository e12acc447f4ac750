// SPDX-License-Identifier: LicenseRef-Proprietary
#include "RegistroSchermate.h"

#include "Navigatore.h"
#include "SchermateRegistrate.h"
#include "views/common/NomiSchermate.h"

// The screens are listed once, in ORVAN_SCHERMATE of src/CMakeLists.txt; the
// build makes from it the headers and the lines expanded here.
void registraSchermate(Navigatore &n)
{
#define ORVAN_REGISTRA(Classe, nome, pagina)                                                                           \
    n.registra(NomiSchermate::nome, [] { return std::make_unique<Classe>(); },                                         \
               ModuloQml::url(QStringLiteral(pagina)));
    ORVAN_SCHERMATE(ORVAN_REGISTRA)
#undef ORVAN_REGISTRA
}
