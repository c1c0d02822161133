// Start-up cost of the balance: reading the built-in mine balance templates and generating
// every line of every location, as the game does the first time each location is handed out.
// Beside them, the least that reading the same bytes can cost (a split into cells), and the
// ratios of the two printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "RatioReporter.h"

#include "data/CSVMaster.h"
#include "data/ConcurrentTables.h"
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

// The baseline: every cell of the text cut out as a view, quotes respected (a quoted cell
// runs to its closing quote, doubled quotes inside it stay as they are), nothing stored or
// converted. Returns the cells and their bytes, so none of it can be left out.
std::size_t SplitOnly(std::string_view text) {
    std::size_t cells = 0;
    std::size_t bytes = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        std::string_view cell;
        std::size_t j = i;
        if (text[i] == '"') {
            j = i + 1;
            for (;;) {
                j = text.find('"', j);
                if (j == std::string_view::npos || j + 1 >= n) {
                    j = n;
                    break;
                }
                if (text[j + 1] != '"') break;
                j += 2;
            }
            cell = text.substr(i + 1, j - std::min(j, i + 1));
            if (j < n) ++j;  // the closing quote
        } else {
            while (j < n && text[j] != ',' && text[j] != '\n' && text[j] != '\r') ++j;
            cell = text.substr(i, j - i);
        }
        // The separator after the cell: ",", LF or CR LF.
        if (j < n) j += (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ? 2 : 1;
        i = j;
        ++cells;
        bytes += cell.size();
        benchmark::DoNotOptimize(cell.data());
    }
    return cells + bytes;
}

void BM_SplitTemplates(benchmark::State& state) {
    const std::string& text = TemplateText();
    for (auto _ : state) benchmark::DoNotOptimize(SplitOnly(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The tables alone, cut into rows and cells one after the other as the parser takes them,
// without reading any of them.
void BM_ParseTemplateTables(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t rows = 0;
        CSVParser::CSVMaster::ForEachTable(TemplateText(), [&rows](CSVParser::CSVTable& table) { rows += table.Rows().size(); });
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TemplateText().size()));
}

// The same tables cut out and counted on the thread pool and this thread, handed back here
// in text order, as the game's table readers take them.
void BM_ParseTemplateTablesConcurrently(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t rows = 0;
        CSVParser::ForEachTableConcurrently<std::size_t>(
            TemplateText(), [](std::size_t, CSVParser::CSVTable& table) { return table.Rows().size(); },
            [&rows](std::size_t& count) { rows += count; });
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TemplateText().size()));
}

// The locations asset and its location assets, which are read side by side.
void BM_LoadBigLocations(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BigLocationsConfig::Load());
}

// Parsing checks every table by generating it once.
void BM_ParseTemplates(benchmark::State& state) {
    for (auto _ : state) {
        MineBalanceTemplateConfigsParser parser;
        auto parsed = parser.Parse(TemplateText());
        benchmark::DoNotOptimize(parsed.Value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TemplateText().size()));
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

BENCHMARK(BM_SplitTemplates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseTemplateTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseTemplateTablesConcurrently)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseTemplates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBigLocations)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseAndGenerateEveryLocation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateOneLocation)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_ParseTemplates", "BM_SplitTemplates", 4.0);
    const double plain = reporter.Seconds("BM_ParseTemplateTables");
    const double concurrent = reporter.Seconds("BM_ParseTemplateTablesConcurrently/real_time");
    if (plain > 0 && concurrent >= 0)
        std::printf("BM_ParseTemplateTablesConcurrently / BM_ParseTemplateTables = %.2f (the thread pool and this thread, wall clock)\n",
                    concurrent / plain);
    const double all = reporter.Seconds("BM_ParseAndGenerateEveryLocation");
    const double split = reporter.Seconds("BM_SplitTemplates");
    if (all >= 0 && split > 0)
        std::printf("BM_ParseAndGenerateEveryLocation = %.1f ms (goal: at most 25 ms), beside the split's %.2f ms\n", all * 1e3, split * 1e3);
    benchmark::Shutdown();
    return 0;
}
