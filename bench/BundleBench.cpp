// Opening a cached content bundle and reading one config from it, against reading the same
// config as a plain file from assets/.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RatioReporter.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Files.h"

namespace {

const std::filesystem::path kArchive = std::filesystem::path(GAME_BUNDLES_DIR) / "common" / "balance.bundle";
const std::filesystem::path kPlain = std::filesystem::path(GAME_ASSETS_DIR) / "Bundles" / "common" / "balance" / "MineBalanceTemplate.csv";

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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bundle = reporter.Seconds("BM_CachedBundleConfig"), plain = reporter.Seconds("BM_AssetsFileConfig");
    if (bundle > 0 && plain > 0) std::printf("BM_CachedBundleConfig / BM_AssetsFileConfig = %.2f\n", bundle / plain);
    benchmark::Shutdown();
    return 0;
}
