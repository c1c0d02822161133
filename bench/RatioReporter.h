#pragma once
// A console reporter that keeps each benchmark's time per iteration, so a program can print,
// after its runs, how one benchmark compares with another measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                m_Seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration, or a negative number when the benchmark did not run.
    double Seconds(const std::string& name) const {
        auto it = m_Seconds.find(name);
        return it == m_Seconds.end() ? -1.0 : it->second;
    }

    // "name / baseline = 3.1 (goal: at most 4)"; nothing when either did not run.
    void PrintRatio(const std::string& name, const std::string& baseline, double goal) const {
        const double a = Seconds(name), b = Seconds(baseline);
        if (a < 0 || b <= 0) return;
        std::printf("%s / %s = %.2f (goal: at most %.2f)\n", name.c_str(), baseline.c_str(), a / b, goal);
    }

private:
    std::map<std::string, double> m_Seconds;
};

}  // namespace bench
