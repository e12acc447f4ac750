// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QtGlobal>

class DesktopFinto;

// Both sides of a large run: the app's own records and the desktop program's.
namespace Popolamento {
struct Quantita
{
    int comuni = 0;
    int appuntamenti = 0;
    int soggetti = 0;
    int pratiche = 0;
    int legami = 0;
    int fasi = 0;
    [[nodiscard]] int totale() const { return comuni + appuntamenti + soggetti + pratiche + legami + fasi; }
    // 10,000 records spread over the six kinds.
    static Quantita diecimila() { return {1000, 2000, 2000, 2000, 1500, 1500}; }
};

// The app's records, made and saved through the record classes in one
// transaction, each referring only to records of the app.
void popolaApp(const Quantita &q);
// The desktop program's records from its hand-written models, with the
// change time base + index, and `vecchi` old municipalities that its contacts
// name as birthplace but that it holds back until step 3.
void popolaDesktop(DesktopFinto &desktop, const Quantita &q, qint64 base, int vecchi);
} // namespace Popolamento
