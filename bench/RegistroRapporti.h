// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console report, and each benchmark's time kept for the ratios printed
// at the end of a run.
class RegistroRapporti : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> tempi;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                tempi[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void rapporto(const char *testo, const char *a, const char *b) const
    {
        const auto ia = tempi.find(a);
        const auto ib = tempi.find(b);
        if (ia != tempi.end() && ib != tempi.end() && ib->second > 0)
            std::printf("%-48s %6.2f\n", testo, ia->second / ib->second);
    }
};
