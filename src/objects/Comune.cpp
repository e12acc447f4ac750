// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Comune.h"

#include "common/Definizioni.h"
#include "objects/CampiRecord.h"

// Built once, at the first call, and shared by every Comune after that. Each width is both the
// VARCHAR size of the column and the cut made on setters, rows and received XML, so changing one
// number changes all of them.
const TabellaCampi &Comune::campi()
{
    using C = CampoDi<Comune>;
    static const TabellaCampiDi<Comune> tabella(
        Definizioni::TABELLACOMUNI, XML_ROOT,
        {
            C::testo(QStringLiteral("citta"), XML_CITTA, &Comune::_citta, 50),
            C::testo(QStringLiteral("cap"), XML_CAP, &Comune::_cap, 5),
            C::testo(QStringLiteral("provincia"), XML_PROVINCIA, &Comune::_provincia, 2),
            C::testo(QStringLiteral("codicefiscale"), XML_CODICEFISCALE, &Comune::_codicefiscale, 4),
        });
    return tabella;
}

int Comune::getTipoBean() const
{
    return Definizioni::COMUNE;
}

// The cut is looked up by member pointer in campi(), so a member set this way needs its field
// there. setProvincia("Roma") keeps "Ro".
void Comune::setCitta(const QString &citta) { imposta(&Comune::_citta, citta); }
void Comune::setCap(const QString &cap) { imposta(&Comune::_cap, cap); }
void Comune::setProvincia(const QString &provincia) { imposta(&Comune::_provincia, provincia); }
void Comune::setCodicefiscale(const QString &codice) { imposta(&Comune::_codicefiscale, codice); }
