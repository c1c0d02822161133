// Opening a packed content bundle (every entry read and checked) and reading one config from
// it, against reading the same files as plain files from their folder in assets/ (and against
// reading that one config alone); and opening it as the download cache does, which first checks
// the archive's bytes hash to the name it is kept under.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RatioReporter.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Application.h"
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

// The whole open of a downloaded bundle as a start does it: the kept archive read, checked to
// be the build its name says, opened. `check file` 0 opens a copy kept before check files were
// written, which is hashed whole (and gets its check file, removed again for the next run).
void BM_CachedBundleHashChecked(benchmark::State& state) {
    using namespace Common::AssetBundles;
    const auto data = std::filesystem::temp_directory_path() / ("bench_bundles_" + std::to_string(::getpid()));
    engine::Application::SetPersistentDataPath(data);
    const auto bytes = engine::ReadWholeFile(kArchive, LoadedBundle::MaxArchiveBytes);
    if (!bytes) {
        state.SkipWithError("no packed bundle; build the game_bundles target first");
        return;
    }
    const Hash128 hash = Hash128::Md5Of(*bytes);
    DownloadCache::Store("common/balance", hash, *bytes);
    const bool withCheckFile = state.range(0) != 0;
    AssetBundleCache cache;
    for (auto _ : state) {
        if (!withCheckFile) {
            state.PauseTiming();
            std::error_code ec;
            std::filesystem::remove(DownloadCache::CheckFileOf("common/balance", hash), ec);
            state.ResumeTiming();
        }
        AssetBundleCollectionBeta collection;
        auto bundle = cache.LoadFastBundle(nullptr, collection, "common/balance");
        auto text = bundle ? bundle->LoadText("MineBalanceTemplate") : std::nullopt;
        if (!text) {
            state.SkipWithError("the cached bundle did not open");
            break;
        }
        benchmark::DoNotOptimize(text);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_CachedBundleHashChecked)->ArgName("check file")->Arg(1)->Arg(0);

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
    reporter.PrintRatio("BM_CachedBundleConfig", "BM_AssetsFolderConfigs", 2.0);
    reporter.PrintRatio("BM_CachedBundleHashChecked/check file:1", "BM_AssetsFolderConfigs", 2.0);
    const double bundle = reporter.Seconds("BM_CachedBundleConfig"), plain = reporter.Seconds("BM_AssetsFileConfig");
    if (bundle > 0 && plain > 0) std::printf("BM_CachedBundleConfig / BM_AssetsFileConfig = %.2f\n", bundle / plain);
    benchmark::Shutdown();
    return 0;
}
