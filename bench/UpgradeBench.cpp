// The shafts' hot paths: the affordable-levels sum of a long table (run on the thread pool on
// every balance change) and the final value of a parameter (read on every worker cycle).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "production/ProductionLineConfig.h"
#include "production/ProductionParamsUnit.h"
#include "production/UpgradeUtils.h"

namespace {

std::shared_ptr<ProductionLineConfig> LongTable(int rows) {
    std::vector<ProdInfo> infos;
    double cost = 10;
    for (int i = 0; i < rows; ++i) {
        infos.emplace_back(i, cost, 2.0 + i * 0.01, 5.0 + i, 10.0 + i * 3, 1.0 + i / 50, 0.0);
        cost *= 1.07;
    }
    auto table = std::make_shared<ProductionLineConfig>(std::move(infos));
    table->SetConfig(LineKey::Mine(0), LocationKey());
    return table;
}

void BM_MaxLevelsToBuyNow(benchmark::State& state) {
    auto table = LongTable(static_cast<int>(state.range(0)));
    // Enough for every level of the table.
    const Utility::Datas::BigIntegerWrapper money = UpgradeUtils::GetPriceForLevels(*table, 0, table->MaxLevels(), 1.0) * 2.0;
    for (auto _ : state) benchmark::DoNotOptimize(UpgradeUtils::GetMaxLevelsToBuyNow(*table, 0, money, 1.25));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MaxLevelsToBuyNow)->Arg(100)->Arg(800)->Arg(3000);

void BM_PriceOfFiftyLevels(benchmark::State& state) {
    auto table = LongTable(800);
    for (auto _ : state) benchmark::DoNotOptimize(UpgradeUtils::GetPriceForLevels(*table, 300, 50, 0.8));
}
BENCHMARK(BM_PriceOfFiftyLevels);

void BM_ParamValue(benchmark::State& state) {
    ProductionParamsUnit unit(LongTable(800), nullptr, ProductionGroup::Mine, nullptr, nullptr, nullptr, nullptr, {});
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(unit.GetParamValue(ProdParamType::CargoAmount, level, LineKey::Mine(0)));
        level = (level + 7) % 800;
    }
}
BENCHMARK(BM_ParamValue);

}  // namespace

BENCHMARK_MAIN();
