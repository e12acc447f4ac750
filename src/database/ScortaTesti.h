// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The texts read by one run of a statement, written side by side into shared
// blocks instead of one allocation each: a list of thousands of records
// otherwise spends more time in the allocator than in the engine. Each text
// is a QString like any other (implicitly shared, copied on write) that
// holds a reference to its block; a block goes with the last text in it.
class ScortaTesti
{
public:
    // UTF-16 units of one block, and the longest text placed in one (longer
    // ones are made on their own, so that one kept text never holds much).
    static constexpr qsizetype BLOCCO = 4096;
    static constexpr qsizetype MASSIMO = 256;

    ScortaTesti() = default;
    ScortaTesti(ScortaTesti &&) noexcept = default;
    ScortaTesti &operator=(ScortaTesti &&) noexcept = default;
    ScortaTesti(const ScortaTesti &) = delete;
    ScortaTesti &operator=(const ScortaTesti &) = delete;

    // The text of those UTF-8 bytes, exactly as QString::fromUtf8 makes it.
    [[nodiscard]] QString testo(const char *utf8, qsizetype n);

private:
    QString::DataPointer m_blocco; // the block being filled, one reference of its own
    qsizetype m_usati = 0;
};
