// A mine location under load: thirty shafts, the lift and the warehouse as the game scene
// holds them, every worker running (a manager on every line), one frame at a time and over a
// simulated hour on the manual clock.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "QuietNeighbours.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "production/ILocationsViewCollector.h"
#include "production/LocationConfig.h"
#include "production/Mine/MineViewConfig.h"
#include "production/BigLocationsConfig.h"
#include "production/Lift/LiftPrefab.h"
#include "production/LocationsConfigController.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/IDataLoadRequester.h"
#include "screens/CollectMoney/CollectMoneyScreensPrefab.h"
#include "screens/Effects/FlyObjectTween.h"
#include "production/Mines/MinesPrefab.h"
#include "production/ProductionScenePrefab.h"
#include "production/Trade/TradePrefab.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "FakeBeans.h"
#include "FullLocationEffects.h"

namespace {

using Utility::Datas::BigIntegerWrapper;
// Seconds of simulated time in one step. ReportFrameTime also uses it as the budget: 1/60 s is
// about 16.67 ms.
constexpr double kFrame = 1.0 / 60.0;
// Level written into every shaft's stored record. In the tables from Location, row 100 gives 1 +
// 100 / 20 = 6 miners.
constexpr int kLevel = 100;

// Keeps the balance in memory. None of its methods raises the change event, so a subscriber hears
// nothing when money moves.
class Wallet final : public ISoftCurrencyController {
public:
    BigIntegerWrapper CurrentValue() const override { return money; }
    bool CanBuy(const BigIntegerWrapper& price) const override { return money >= price; }
    void Buy(const BigIntegerWrapper& price) override {
        // The price is checked again here, so a purchase that is too dear leaves the balance as it
        // was instead of taking it below zero.
        if (money >= price) money -= price;
    }
    // The island is ignored: income from any island lands in the one balance, which
    // BM_SimulatedHour reads at the end as "sold".
    void AddValueAtIsland(const BigIntegerWrapper& value, Island) override { money += value; }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() override { return changed; }
    BigIntegerWrapper money;
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island> changed;
};

// A manager on every line.
class Managers final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey&) const override { return true; }
    bool HasPlacedManager(const LocationKey&, const LineKey&) const override { return true; }
    // The three events are handed out by reference to members that nothing here raises, so this
    // object has to outlive whoever subscribes.
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return placed; }
    void RemoveAllEffects() override {}
    void ResetPrestige(const LocationKey&) override {}
    engine::Event<LineKey, const ProductionEffect*> activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> ended;
    engine::Event<LineKey, bool> placed;
};

// Builds a new view config on each request and picks it by the requested type alone; the name
// passed with it is ignored.
class Views final : public ILocationsViewCollector {
protected:
    // The result is type-erased, so the caller has to cast it back by the type it asked for. Each
    // branch must therefore create exactly the type it compared against.
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string&) override {
        if (type == typeid(LiftViewConfig)) {
            auto view = std::make_shared<LiftViewConfig>();
            view->group = ProductionGroup::Lift;
            view->view_objects = {LiftPrefab::kHead};
            view->box_objects = {LiftPrefab::kBox};
            view->bottom_objects = {LiftPrefab::kBottom};
            view->block_objects = {LiftPrefab::kBlock};
            view->fountainItem = MinesPrefab::kOrePiece;
            return view;
        }
        if (type == typeid(TradeViewConfig)) {
            auto view = std::make_shared<TradeViewConfig>();
            view->group = ProductionGroup::Trade;
            view->view_objects = {TradePrefab::kView};
            view->m_Trolley = TradePrefab::kTrolley;
            view->m_TrolleyMaterials = {"trolley_wood"};
            view->fountain_item = MinesPrefab::kOrePiece;
            return view;
        }
        // Any type other than the three handled here gets null.
        if (type != typeid(MineViewConfig)) return nullptr;
        auto view = std::make_shared<MineViewConfig>();
        view->view_objects = {MinesPrefab::kShaftView};
        view->mine_anim_keys = {{"Mine", "pick"}};
        view->fountain_item = MinesPrefab::kOrePiece;
        view->positionB = 4;
        view->timeMoovingMiners = {{100000.0f, 2.0f}};
        return view;
    }
};

// What the locations config asks of its container; the location's tables are given whole.
using testing_support::NoBundles;
using testing_support::NoConfigs;

// Six miners from level 100; a cycle of a few seconds.
std::shared_ptr<LocationConfig> Location() {
    auto config = std::make_shared<LocationConfig>();
    LocationConfig::LineConfigs lines;
    for (int shaft = 0; shaft < MinesController::m_MaxMinesCount; ++shaft) {
        std::vector<ProdInfo> rows;
        // Levels 0 to 400 inclusive make 401 rows, so a row's index equals its level. For shaft 0
        // at level 100 the row holds 10 * 1 * 101 = 1010, then 2, 105, 210 and 6. The division
        // level / 20 is an integer one: level 99 still gives 1 + 4 = 5.
        for (int level = 0; level <= 400; ++level)
            rows.emplace_back(level, 10.0 * (shaft + 1) * (level + 1), 2.0, 5.0 + level, 10.0 + 2 * level, 1.0 + level / 20, 0.0);
        auto table = std::make_shared<ProductionLineConfig>(std::move(rows));
        // The table is keyed by the config's own location, the same key the fixture takes the
        // island from.
        table->SetConfig(LineKey::Mine(shaft), config->location);
        lines.push_back(std::move(table));
    }
    // The lift and the warehouse keep up with thirty shafts: large cargo, several traders.
    for (LineKey line : {LineKey::Lift(), LineKey::Trade()}) {
        std::vector<ProdInfo> rows;
        // Row 100 here holds 100 * 101 = 10100, then 1, 5500, 55000 and 6, against 105 and 210 in
        // the same columns of a shaft.
        for (int level = 0; level <= 400; ++level)
            rows.emplace_back(level, 100.0 * (level + 1), 1.0, 500.0 + 50 * level, 5000.0 + 500 * level, 1.0 + level / 20, 0.0);
        auto table = std::make_shared<ProductionLineConfig>(std::move(rows));
        table->SetConfig(line, config->location);
        lines.push_back(std::move(table));
    }
    config->SetProdConfigs(&lines);
    auto milestones = std::make_shared<BigUpdateConfig>();
    milestones->big_update_levels = {25, 50, 100, 200};
    milestones->reward_by_prestige = {1};
    for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) {
        // Each group needs its own copy, since the group is written into the object. Pushing the
        // one shared pointer three times would leave all three entries marked Trade.
        auto copy = std::make_shared<BigUpdateConfig>(*milestones);
        copy->group = group;
        config->big_updates.push_back(copy);
    }
    config->m_AssetNamesCollection.m_AssetNamesByGroup = {
        {{"mines/"}, ProductionGroup::Mine}, {{"lifts/"}, ProductionGroup::Lift}, {{"trades/"}, ProductionGroup::Trade}};
    return config;
}

// Builds a running location in a fixed order: engine reset, fakes, configs, scene, context, saved
// data, PreInit, Initing, then a short warm-up. Benchmarks create it outside their timed part,
// except BM_SimulatedHour, which builds it inside the loop.
struct Fixture {
    // `withEffects`: every super-manager effect kind runs on the location's lines.
    explicit Fixture(bool withEffects = false) {
        // The engine is one object shared by the whole process, so it is reset before anything is
        // created in it; otherwise a benchmark would start on what the previous one left.
        engine::Engine::Get().Reset(clock);
        engine::Debug::SetConsole(false, false);
        // The neighbours as beans of the location's container: the shafts, the lift and the
        // warehouse take them through their fields.
        if (withEffects) {
            effects = std::make_unique<FullLocationEffects>();
            fakes.Add<IEffectSuperManagersController>(*effects);
        }
        fakes.Add<ISoftCurrencyController>(wallet);
        fakes.Add<IManagerController>(managers);
        fakes.Add<ILocationsViewCollector>(views);
        fakes.Add<Common::ConfigsProviding::IConfigsProvider>(noConfigs);
        fakes.Add<IDataLoadRequester>(noBundles);
        auto location = Location();
        auto* configs = engine::GameObject::Create("LocationsConfigController")->AddComponent<LocationsConfigController>();
        auto big = std::make_shared<BigLocationsConfig>();
        IslandBlock island;
        // The island id comes from the location's own key, so that a lookup by that key agrees
        // with where the location is filed.
        island.island = location->location.island;
        island.locations = {location};
        big->islands = {island};
        configs->SetBigLocationsConfig(big);
        const ProductionScenePrefab::Lines scene = ProductionScenePrefab::Build(nullptr);
        mines = scene.mines;
        lift = scene.lift;
        trade = scene.trade;
        // The shafts look their location up through this callback. It holds a plain pointer to the
        // configs component, so it is valid only as long as that component lives.
        mines->m_LocationConfigs = [configs](const LocationKey& key) { return configs->GetLocation(key); };
        Hollin::Register<MinesController, LiftController, TradeController, LocationsConfigController>();
        context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        // The fakes and the class registrations above have to be in place by now, because this is
        // where the four components are wired.
        context->InitContext({mines, lift, trade, configs});
        // A saved game with one record per shaft: ids run from 0 to m_MaxMinesCount - 1, all at
        // kLevel.
        auto stored = std::make_unique<GlobalData<MinesData>>();
        MinesData record;
        for (int i = 0; i < MinesController::m_MaxMinesCount; ++i) {
            auto line = std::make_shared<ProductionLineData>();
            line->id = i;
            line->level = kLevel;
            record.lines_data.push_back(line);
        }
        stored->AddLocation(std::move(record));
        mines->Load(std::move(stored));
        for (MasterFSM::IControlEntity* line : {static_cast<MasterFSM::IControlEntity*>(trade), static_cast<MasterFSM::IControlEntity*>(lift),
                                                 static_cast<MasterFSM::IControlEntity*>(mines)}) {
            // The shafts already have their record from above; the lift and the warehouse start
            // with no stored data. The cast crosses from one interface to another, so both
            // controllers must implement IDataController.
            if (line != mines) dynamic_cast<IDataController*>(line)->Load(nullptr);
            line->PreInit();
        }
        // A second loop, so that no line starts Initing before all three have been through
        // PreInit.
        for (MasterFSM::IControlEntity* line : {static_cast<MasterFSM::IControlEntity*>(trade), static_cast<MasterFSM::IControlEntity*>(lift),
                                                 static_cast<MasterFSM::IControlEntity*>(mines)})
            line->Initing();
        // The lift and the warehouse are set going before the warm-up, whose 30 frames of 1/60 s
        // cover half a simulated second.
        lift->ActivateIdleWorkers();
        trade->ActivateIdleWorkers();
        // Every miner on its way.
        engine::Engine::Get().RunFrames(30, kFrame);
        // A location the wiring left empty would time an idle frame and look fast.
        if (Miners() == 0) throw std::runtime_error("bench_mines: the location has no miners; its shafts were not wired");
        if (!lift->Configs() || !trade->Configs()) throw std::runtime_error("bench_mines: the lift or the warehouse has no tables; it was not wired");
    }
    // The context goes before the fakes it was wired with. The engine is reset in the body, while
    // the wallet, managers and views are still alive, so anything torn down by the reset can still
    // reach them.
    ~Fixture() {
        context.reset();
        fakes.Clear();
        engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
    }
    // Adds up the workers of all shafts; thirty shafts with six miners each come to 180.
    int Miners() const {
        int count = 0;
        for (MineLine* mine : mines->AllMines()) count += static_cast<int>(mine->Workers().size());
        return count;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<FullLocationEffects> effects;
    // The fakes are registered by reference, so the fixture owns them. They are declared before
    // the container and the context and are therefore destroyed after both.
    Wallet wallet;
    Managers managers;
    Views views;
    NoConfigs noConfigs;
    NoBundles noBundles;
    testing_support::FakeBeans fakes;
    std::shared_ptr<Hollin::ApplicationContext> context;
    // Not owned: these point into the scene built in the constructor and must not be used once the
    // engine has been reset.
    MinesController* mines = nullptr;
    LiftController* lift = nullptr;
    TradeController* trade = nullptr;
};

// One frame, timed on the wall clock: seconds.
double TimedFrame() {
    // The simulation advances by kFrame however long the frame really takes; the steady clock
    // measures just the work.
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Get().RunFrames(1, kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mean of `seconds` spent over the run's frames, and its share of a 60 fps frame.
void ReportFrameTime(benchmark::State& state, double seconds) {
    // For example, 0.5 s over 1000 iterations is 0.5 ms a frame, or 3% of the 16.67 ms budget.
    // Call it after the loop, when the iteration count is final.
    const double frameMs = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameMs;
    state.counters["share_of_60fps_budget_%"] = frameMs / (kFrame * 1000.0) * 100.0;
}

// The library may call this several times with different iteration counts, and each call builds a
// fresh location before its loop starts.
void BM_LocationFrame(benchmark::State& state) {
    Fixture fixture;
    double seconds = 0;
    for (auto _ : state) seconds += TimedFrame();
    state.counters["miners"] = fixture.Miners();
    state.counters["traders"] = static_cast<double>(fixture.trade->Workers().size());
    // A snapshot after the last frame, not an average: 1 if the lift is working at that moment.
    state.counters["lift_running"] = fixture.lift->worker->IsIdle() ? 0 : 1;
    ReportFrameTime(state, seconds);
}
BENCHMARK(BM_LocationFrame)->Unit(benchmark::kMicrosecond);

// The same frame with every super-manager effect kind running: each parameter computation
// and delivery asks the effect engine.
void BM_LocationFrameWithAllEffects(benchmark::State& state) {
    Fixture fixture(true);
    double seconds = 0;
    for (auto _ : state) seconds += TimedFrame();
    state.counters["miners"] = fixture.Miners();
    ReportFrameTime(state, seconds);
}
BENCHMARK(BM_LocationFrameWithAllEffects)->Unit(benchmark::kMicrosecond);

// The same frame while the offline-income window's coins fly: sixty coins kept in the air,
// each made when it starts and destroyed when it lands, as the window does.
void BM_LocationFrameWithCoinFlights(benchmark::State& state) {
    constexpr std::size_t kCoins = 60;
    // The fixture comes before the canvas because its constructor resets the engine.
    Fixture fixture;
    engine::GameObject* canvas = CollectMoneyScreensPrefab::BuildCoinsCanvas();
    Tweeners::FlyObjectTween flights;
    flights._parent = canvas;
    // The template coin is itself a child of the canvas, so it is included in every child count
    // below.
    flights._prefab = canvas->Find("Coin");
    flights._scatterRadius = 260;
    flights.SetCurrencySprite("icon_soft_island1");
    std::vector<std::shared_ptr<tween::Sequence>> inAir;
    double seconds = 0, coins = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Landed flights are dropped and the list is topped up to sixty: if 3 have landed, 57
        // remain and 3 are launched. The first pass launches all sixty. The clock is already
        // running, so making coins is part of the frame's cost.
        std::erase_if(inAir, [](const auto& flight) { return !flight->IsActive(); });
        while (inAir.size() < kCoins) inAir.push_back(flights.FlyTowards({300, 900}));
        engine::Engine::Get().RunFrames(1, kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted after the clock has been read, so the count adds nothing to the frame time.
        coins += static_cast<double>(canvas->GetChildCount());
    }
    state.counters["coins_in_air"] = coins / static_cast<double>(state.iterations()) - 1;  // less the template
    ReportFrameTime(state, seconds);
}
BENCHMARK(BM_LocationFrameWithCoinFlights)->Unit(benchmark::kMicrosecond);

// The location is built inside the loop, so the reported time covers its construction as well as
// the hour.
void BM_SimulatedHour(benchmark::State& state) {
    for (auto _ : state) {
        Fixture fixture;
        // 3600 * 60 = 216,000 frames of 1/60 s make 3600 simulated seconds.
        engine::Engine::Get().RunFrames(3600 * 60, kFrame);
        benchmark::DoNotOptimize(fixture.mines->GetValueAtLine(0));
        // Dividing by one turns the big integer into the plain number a counter takes.
        state.counters["shaft0_container"] = BigIntegerWrapper::Divide(fixture.mines->GetValueAtLine(0), BigIntegerWrapper(1));
        state.counters["sold"] = BigIntegerWrapper::Divide(fixture.wallet.money, BigIntegerWrapper(1));
    }
}
// One iteration is fixed; otherwise the library would choose the count itself and might repeat the
// hour.
BENCHMARK(BM_SimulatedHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
