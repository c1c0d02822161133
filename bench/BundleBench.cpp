// Opening a cached content bundle (every entry read and checked) and reading one config from
// it, against reading the same files as plain files from their folder in assets/ (and against
// reading that one config alone).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RatioReporter.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Files.h"

namespace {

const std::filesystem::path kArchive = std::filesystem::path(GAME_BUNDLES_DIR) / "common" / "balance.bundle";
const std::filesystem::path kFolder = std::filesystem::path(GAME_ASSETS_DIR) / "Bundles" / "common" / "balance";
const std::filesystem::path kPlain = kFolder / "MineBalanceTemplate.csv";

void BM_CachedBundleConfig(benchmark::State& state) {
    for (auto _ : state) {
        auto bundle = Common::AssetBundles::LoadedBundle::OpenFile(kArchive);
        if (!bundle) {
            state.SkipWithError("no packed bundle; build the game_bundles target first");
            return;
        }
        auto text = bundle->LoadText("MineBalanceTemplate");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_CachedBundleConfig);

void BM_AssetsFileConfig(benchmark::State& state) {
    for (auto _ : state) {
        auto text = engine::ReadWholeFile(kPlain);
        if (!text) {
            state.SkipWithError("assets/Bundles/common/balance/MineBalanceTemplate.csv is missing");
            return;
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AssetsFileConfig);

// Every file the bundle packs, read from its folder: what opening the bundle replaces.
void BM_AssetsFolderConfigs(benchmark::State& state) {
    std::size_t bytes = 0, files = 0;
    for (auto _ : state) {
        bytes = files = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(kFolder, ec)) {
            if (!entry.is_regular_file()) continue;
            auto text = engine::ReadWholeFile(entry.path());
            if (!text) {
                state.SkipWithError("a file of assets/Bundles/common/balance cannot be read");
                return;
            }
            bytes += text->size();
            ++files;
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AssetsFolderConfigs);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_CachedBundleConfig", "BM_AssetsFolderConfigs", 3.0);
    const double bundle = reporter.Seconds("BM_CachedBundleConfig"), plain = reporter.Seconds("BM_AssetsFileConfig");
    if (bundle > 0 && plain > 0) std::printf("BM_CachedBundleConfig / BM_AssetsFileConfig = %.2f\n", bundle / plain);
    benchmark::Shutdown();
    return 0;
}
