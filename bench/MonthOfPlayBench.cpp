// A month of play of the whole game from a new game, as tests/app/MonthOfPlayTests.cpp plays a
// week of it: the scripted player's route in three sessions a day, ten seeded kills, the
// game's records checked all the way. Prints what the month came to and the checks that failed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "MonthOfPlay.h"
#include "MonthOfPlayRoute.h"

namespace {

void BM_MonthOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        month_of_play::Settings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / ("mine-month-of-play-" + std::to_string(getpid()));
        std::filesystem::remove_all(settings.dataDir);
        settings.days = static_cast<int>(state.range(0));
        bool ran = false;
        std::string summary;
        std::vector<std::string> failures;
        {
            month_of_play::MonthOfPlay run(settings, month_of_play::PlayerRoute());
            ran = run.Run();
            summary = run.SummaryText();
            failures = run.Failures();
            const auto& s = run.GetSummary();
            state.counters["prestiges"] = s.prestiges;
            state.counters["locations"] = s.locationsOpened;
            state.counters["kills"] = s.kills;
        }
        std::filesystem::remove_all(settings.dataDir);
        std::printf("%s", summary.c_str());
        std::printf("%zu failed checks\n", failures.size());
        for (const auto& failure : failures) std::printf("  %s\n", failure.c_str());
        if (!ran) state.SkipWithError("the game did not start");
        else if (!failures.empty()) state.SkipWithError("checks failed");
    }
}
BENCHMARK(BM_MonthOfPlay)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
