// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Nota.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "objects/CampiRecord.h"

const TabellaCampi &Nota::campi()
{
    using C = CampoDi<Nota>;
    // No exchange delivers notes: a received element gives only id and ts.
    static const TabellaCampiDi<Nota> tabella(
        Definizioni::TABELLAANNOTAZIONI, XML_ROOT,
        {
            C::testo(QStringLiteral("titolo"), XML_TITOLO, &Nota::_titolo, 50).senzaTaglio(),
            C::testo(QStringLiteral("testo"), XML_TESTO, &Nota::_testo, 2000).senzaTaglio(),
        },
        {.leggeRicevuti = false});
    return tabella;
}

int Nota::getTipoBean() const
{
    return Definizioni::ANNOTAZIONE;
}

double Nota::getTsScrittura() const
{
    return double(Orologio::adesso());
}
