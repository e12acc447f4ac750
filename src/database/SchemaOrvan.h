// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Definizioni.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <QList>
#include <QString>
#include <utility>

// The app's tables in the order they are created when missing, each with the
// column text its record class gives ("CREATE TABLE " + name + " " + text).
namespace SchemaOrvan {
inline QList<std::pair<QString, QString>> tabelle()
{
    return {
        {Definizioni::TABELLAAPPUNTAMENTI, Appuntamento::getQueryTabella()},
        {Definizioni::TABELLASOGGETTI, Soggetto::getQueryTabella()},
        {Definizioni::TABELLAANNOTAZIONI, Nota::getQueryTabella()},
        {Definizioni::TABELLACOMUNI, Comune::getQueryTabella()},
        {DefinizioniCommon::TABELLAMODIFICHE, Modifica::getQueryTabella()},
        {Definizioni::TABELLASOGGETTIPRATICHE, SoggettoPratica::getQueryTabella()},
        {Definizioni::TABELLAPRATICHE, Pratica::getQueryTabella()},
        {Definizioni::TABELLAFASI, Fase::getQueryTabella()},
    };
}
} // namespace SchemaOrvan
