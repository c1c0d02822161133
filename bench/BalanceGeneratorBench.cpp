// Start-up cost of the balance: reading the built-in mine balance templates and generating
// every line of every location, as the game does the first time each location is handed out.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"
#include "production/BigLocationsConfig.h"

using CoreGameplay::BalanceTemplate::MineBalanceTemplateConfigsParser;

namespace {

const std::string& TemplateText() {
    static const std::string text = [] {
        auto loaded = engine::Resources::LoadText("Bundles/common/balance/MineBalanceTemplate");
        if (!loaded) {
            engine::Debug::LogError("bench_balance >>> the built-in MineBalanceTemplate is missing");
            std::exit(1);
        }
        return *loaded;
    }();
    return text;
}

const std::vector<LocationKey>& AllLocations() {
    static const std::vector<LocationKey> keys = [] {
        auto config = BigLocationsConfig::Load();
        return config ? config->GetAllLocations() : std::vector<LocationKey>{};
    }();
    return keys;
}

// Parsing checks every table by generating it once.
void BM_ParseTemplates(benchmark::State& state) {
    for (auto _ : state) {
        MineBalanceTemplateConfigsParser parser;
        auto parsed = parser.Parse(TemplateText());
        benchmark::DoNotOptimize(parsed.Value);
    }
}

// Parsing, then the full list of lines of every location.
void BM_ParseAndGenerateEveryLocation(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        MineBalanceTemplateConfigsParser parser;
        auto parsed = parser.Parse(TemplateText());
        rows = 0;
        for (const auto& key : AllLocations())
            if (auto lines = parsed.Value->GetBalanceTemplateConfigs(key))
                for (const auto& line : *lines) rows += line->infos.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// One location, from parsed tables: what a location switch costs the first time.
void BM_GenerateOneLocation(benchmark::State& state) {
    MineBalanceTemplateConfigsParser parser;
    auto parsed = parser.Parse(TemplateText());
    const auto& keys = AllLocations();
    std::size_t i = 0;
    for (auto _ : state) {
        // Alternating locations defeats the one-list cache.
        auto lines = parsed.Value->GetBalanceTemplateConfigs(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(lines);
    }
}

}  // namespace

BENCHMARK(BM_ParseTemplates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndGenerateEveryLocation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateOneLocation)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
