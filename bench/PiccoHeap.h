// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <cstddef>

// The largest heap a piece of work takes at once: the program's allocator is
// wrapped so that every block made and freed is added up (a few cycles each).
namespace PiccoHeap {
// False where the allocator cannot be wrapped (sanitizer builds wrap it
// themselves): there the count gives 0.
bool disponibile();
// Starts a count from zero.
void avvia();
struct Conteggio
{
    std::size_t picco = 0;  // the most bytes the heap held at once beyond what it held at avvia
    std::size_t tenuto = 0; // what it holds at the end beyond that
};
// Ends the count.
Conteggio ferma();
} // namespace PiccoHeap
