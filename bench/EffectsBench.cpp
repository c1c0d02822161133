// The super-manager bonus as production asks it: every effect kind of a full location running,
// one ask per call, and the asks of one frame's worth of parameter computations.
#include <benchmark/benchmark.h>

#include "FullLocationEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

struct Setup {
    Setup() {
        engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
        engine::Debug::SetConsole(false, false);
    }
};

void BM_GetBonusFullLocation(benchmark::State& state) {
    Setup setup;
    FullLocationEffects effects;
    const std::vector<std::string> names = {"MoveTime", "RssPerSec", "CargoAmount", "WorkersCount", "UpgradeCost", "PiggyBank", "BarrierCoast"};
    std::vector<LineKey> lines{LineKey::Lift(), LineKey::Trade()};
    for (int i = 0; i < FullLocationEffects::kShafts; ++i) lines.push_back(LineKey::Mine(i));
    std::size_t n = 0;
    float sum = 0;
    for (auto _ : state) {
        sum += effects.GetBonus(names[n % names.size()], lines[n % lines.size()]);
        ++n;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetBonusFullLocation)->Unit(benchmark::kNanosecond);

// With nothing running, the common case while no ability runs.
void BM_GetBonusNothingRunning(benchmark::State& state) {
    Setup setup;
    ActiveEffectLogicController logic;
    logic.Init(std::make_unique<ActiveEffectLogicParameters>(IActiveEffectLogicParameters::LogicMap{}, nullptr));
    const std::string name = "MoveTime";
    float sum = 0;
    for (auto _ : state) sum += logic.GetBonus(name, LineKey::Mine(3));
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetBonusNothingRunning)->Unit(benchmark::kNanosecond);

// Reading the shipped value table, as the game does once at start.
void BM_ParseEffectTable(benchmark::State& state) {
    Setup setup;
    std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Configs/common/balance/ConfigEffectSuperManagers.csv");
    std::stringstream text;
    text << file.rdbuf();
    const std::string csv = text.str();
    for (auto _ : state) {
        auto result = SuperManagersEffectsParser().Parse(csv);
        if (!result.Success) state.SkipWithError("the shipped table does not parse");
        benchmark::DoNotOptimize(result.Value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(csv.size()));
}
BENCHMARK(BM_ParseEffectTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
