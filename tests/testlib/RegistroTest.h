// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Each test class registers itself here with ORVAN_TEST(Classe); the shared
// main runs every registered class of the program, each with a fresh fixture.
namespace RegistroTest {
using Fabbrica = std::function<std::unique_ptr<QObject>()>;
struct Voce
{
    const char *nome;
    Fabbrica fabbrica;
};
std::vector<Voce> &classi();
bool aggiungi(const char *nome, Fabbrica fabbrica);
} // namespace RegistroTest

#define ORVAN_TEST(Classe)                                                                                 \
    static const bool orvan_registrato_##Classe = RegistroTest::aggiungi(#Classe, [] { return std::make_unique<Classe>(); });
