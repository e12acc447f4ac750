// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

// The app's start-up, in a scratch folder that serves as both the data and
// the install folder of a benchmark run.
inline void avviaComeLApp(const QString &cartella)
{
    Cartelle::setCartellaDati(cartella);
    Cartelle::setCartellaInstallazione(cartella);
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
}

// Google Benchmark's start, by default with many short interleaved
// repetitions: the ratios take the fastest repetition of each side, and on
// a machine others share, many short ones give each side more chances of a
// quiet moment than a few long ones (seven of half a second each left the
// fastest a quarter apart from run to run). Arguments given on the command
// line replace that.
inline void avviaRipetizioni(int argc, char **argv)
{
    static std::vector<char *> argomenti;
    static std::string ripetizioni = "--benchmark_repetitions=25";
    static std::string durata = "--benchmark_min_time=0.1";
    static std::string alternate = "--benchmark_enable_random_interleaving=true";
    argomenti.assign(argv, argv + argc);
    if (argc == 1) {
        argomenti.push_back(ripetizioni.data());
        argomenti.push_back(durata.data());
        argomenti.push_back(alternate.data());
    }
    int n = int(argomenti.size());
    benchmark::Initialize(&n, argomenti.data());
}
