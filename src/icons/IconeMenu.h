// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "icons/IconaVettoriale.h"

// The eighteen icons of the home, tools, settings and calculators menus.
namespace icons {
// Each use of this macro declares one final subclass of IconaVettoriale. The # operator turns the
// class name into the text nome() returns, so ORVAN_ICONA_MENU(Agenda) gives a class whose name is
// "Agenda", and renaming the class changes that text too. disegno() is only declared here: a new
// entry also needs its own definition, or the program does not link. The macro is undefined at the
// end so that it does not leak into files including this header.
#define ORVAN_ICONA_MENU(Nome)                                                                                     \
    class Nome final : public IconaVettoriale                                                                      \
    {                                                                                                              \
    public:                                                                                                        \
        [[nodiscard]] QString nome() const override { return QStringLiteral(#Nome); }                              \
        [[nodiscard]] QByteArray disegno() const override;                                                         \
    };

// home
ORVAN_ICONA_MENU(Contatti)
ORVAN_ICONA_MENU(Agenda)
ORVAN_ICONA_MENU(Pratiche)
ORVAN_ICONA_MENU(Ricerca)
ORVAN_ICONA_MENU(Calcoli)
ORVAN_ICONA_MENU(Note)
ORVAN_ICONA_MENU(Sync)
ORVAN_ICONA_MENU(Cifratura)
ORVAN_ICONA_MENU(Strumenti)
ORVAN_ICONA_MENU(Esci)
// tools
ORVAN_ICONA_MENU(Comuni)
ORVAN_ICONA_MENU(Temi)
ORVAN_ICONA_MENU(Impostazioni)
ORVAN_ICONA_MENU(Backup)
// settings
ORVAN_ICONA_MENU(ImpostazioniAgenda)
ORVAN_ICONA_MENU(ImpostazioniSync)
// calculators
ORVAN_ICONA_MENU(ContributoUnificato)
ORVAN_ICONA_MENU(Tariffe2014)

#undef ORVAN_ICONA_MENU
} // namespace icons
