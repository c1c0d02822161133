#pragma once
// The super managers' scene with the effect engine running on the shipped effect table, and
// managers whose table rows name the effects a test asks for.
#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SuperManagersTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ParticleSystem.h"
#include "production/IProductContainer.h"
#include "production/Workers/Worker.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"

namespace supermanagers_tests {

// Hands out the configs it was given.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    // The lookup goes by the exact type asked for. A type with no entry gets a default-built
    // Result instead of an exception.
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        auto it = configs.find(std::type_index(type));
        if (it == configs.end()) return {};
        return {true, it->second};
    }
    // The key is the config's own type, so storing a second table of the same type replaces the
    // first.
    std::map<std::type_index, std::shared_ptr<Common::ConfigsProviding::IConfig>> configs;
};

// The file is parsed on the first call and the same object is shared by every later scene in the
// process, so a test must not change it. A file that cannot be opened leaves the text empty; SetUp
// checks the pointer before use.
inline std::shared_ptr<SuperManagersEffectsConfig> ShippedEffectTable() {
    static const std::shared_ptr<SuperManagersEffectsConfig> table = [] {
        // From the game's own assets: the scenes point the resources at tables of their own.
        std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Configs/common/balance/ConfigEffectSuperManagers.csv");
        std::stringstream text;
        text << file.rdbuf();
        return SuperManagersEffectsParser().Parse(text.str()).Value;
    }();
    return table;
}

// A worker whose loads the test hands out.
class FakeWorker final : public Worker {
public:
    engine::Event<Worker&>& OnCycleComplete() override { return m_Complete; }
    engine::Event<Worker&>& OnCycleStart() override { return m_Start; }
    // Cycles never run by themselves here: a load comes back when the test calls Deliver.
    void StartNewCycle() override {}
    void StartIdle() override {}
    bool IsIdle() const override { return true; }
    bool IsGoLift() const override { return false; }
    const BigIntegerWrapper& CargoAmount() const override { return m_Cargo; }
    void SetCargoAmount(BigIntegerWrapper amount) override { m_Cargo = std::move(amount); }
    // Comes back with `load`.
    void Deliver(long load) {
        // The cargo is set before the event, because listeners read CargoAmount from the worker
        // they are handed. Deliver(40) lets them see 40, and a listener that calls SetCargoAmount
        // leaves its result here for the test to read.
        m_Cargo = BigIntegerWrapper(static_cast<double>(load));
        m_Complete.Invoke(*this);
    }

private:
    engine::Event<Worker&> m_Complete, m_Start;
    BigIntegerWrapper m_Cargo;
};

class FakeStorage final : public IProductContainer {
public:
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&>& OnResourcesChanged() override { return changed; }
    const BigIntegerWrapper& ContainerAmount() const override { return amount; }
    // The answer is capped at what is stored: asking 30 of 20 gives 20. Nothing is taken yet.
    BigIntegerWrapper RequestResources(const BigIntegerWrapper& request) const override { return BigIntegerWrapper::Min(request, amount).Copy(); }
    BigIntegerWrapper LoadOutResources(const BigIntegerWrapper& request) override {
        // The capped figure has to be worked out before the amount drops. With 50 stored and 80
        // requested, 50 is taken, 0 stays and loadedOut grows by 50; a second request then gets 0.
        BigIntegerWrapper taken = RequestResources(request);
        amount = amount - taken;
        loadedOut = loadedOut + taken;
        return taken;
    }
    BigIntegerWrapper amount, loadedOut;
    // LoadOutResources does not raise this event, so a test that needs its listeners to run
    // invokes it.
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&> changed;
};

// The mine as the effects see it: shafts with fake miners, a lift and a wallet that records.
class FakeWorld final : public IEffectWorld {
public:
    // The locations are borrowed, so they must outlive the world. EffectsScene passes its base
    // class's member, which is built earlier and destroyed later.
    explicit FakeWorld(production_tests::FakeLocations& locations) : m_Locations(&locations) {}
    LocationKey CurrentLocation() const override { return m_Locations->current; }
    // The group is checked as well as the id, so a lift or trade line whose id matches a shaft's
    // is not taken for that shaft.
    bool HasShaft(const LineKey& line) const override { return shafts.contains(line.id) && line.group == ProductionGroup::Mine; }
    std::vector<Worker*> ShaftWorkers(const LineKey& line) const override {
        std::vector<Worker*> out;
        if (auto it = shafts.find(line.id); it != shafts.end() && HasShaft(line))
            for (FakeWorker* worker : it->second) out.push_back(worker);
        return out;
    }
    // The event is created the first time it is asked for. Map nodes do not move, so the pointer
    // stays good while other shafts are added; a line without a shaft gets null.
    engine::Event<>* ShaftWorkerCountChanged(const LineKey& line) override { return HasShaft(line) ? &workerCountChanged[line.id] : nullptr; }
    void UpdateShaftMaxCargo(const LineKey& line) override { cargoUpdates.push_back(line); }
    BigIntegerWrapper ShaftProductionPerSecond(const LineKey&) const override { return BigIntegerWrapper(productionPerSecond); }
    // An unknown shaft reports 0 workers but still carries the period and cargo. With the
    // defaults, a shaft of one miner gives 1 worker, 5 seconds and a cargo of 4.
    ShaftCycle GetShaftCycle(const LineKey& line) const override {
        auto it = shafts.find(line.id);
        return {it == shafts.end() ? 0 : static_cast<int>(it->second.size()), cyclePeriod, BigIntegerWrapper(cycleCargo)};
    }
    int CountOpenShafts(const LocationKey&) const override { return openShafts; }
    Worker* LiftWorker() const override { return lift; }
    IProductContainer* LiftStorage() const override { return &storage; }
    BigIntegerWrapper TradeFullLoad() const override { return BigIntegerWrapper(tradeLoad); }
    void Sell(const BigIntegerWrapper& amount, const LocationKey& location) override { sold.push_back({amount.Copy(), location}); }
    // Payments for all islands go into one sum, so a test cannot tell from it which island was
    // paid.
    void PayAtWarehouse(const BigIntegerWrapper& amount, Island) override { paid = paid + amount; }
    // Income is the same at each location and date: 3 seconds at the default 100 a second give
    // 300.
    BigIntegerWrapper LocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        return BigIntegerWrapper(incomePerSecond * seconds);
    }
    void GrantSoft(const BigIntegerWrapper& amount, const LocationKey& location) override { granted.push_back({amount.Copy(), location}); }
    // One effect is kept per island and a later one replaces it. The shared pointer keeps the
    // effect alive until it is replaced or erased.
    void ActivateIslandProductivity(std::shared_ptr<const IActiveEffect> effect, Island island) override { islandBoost[island] = effect; }
    void DeactivateIslandProductivity(Island island) override { islandBoost.erase(island); }
    bool StartRobParty() override {
        ++robParties;
        return true;
    }

    engine::GameObject* ManagerFigure(const LineKey& line) const override {
        auto it = figures.find(line);
        return it == figures.end() ? nullptr : it->second.Get();
    }
    ui::ParticleSystem* WarehouseResourceBox() const override { return resourceBox.Get(); }

    BigIntegerWrapper SoldTotal() const {
        BigIntegerWrapper total;
        for (const auto& [amount, location] : sold) total = total + amount;
        return total;
    }
    // Miners of a shaft, made on demand.
    FakeWorker& Miner(int shaft, std::size_t index = 0) {
        // Asking for a miner also opens the shaft, so HasShaft turns true for it. Miner(2, 1) on a
        // new shaft makes two miners and returns the second. The count event is not raised; a test
        // that adds miners mid-run invokes workerCountChanged itself.
        auto& list = shafts[shaft];
        while (list.size() <= index) list.push_back(engine::GameObject::Create("miner")->AddComponent<FakeWorker>());
        return *list[index];
    }

    production_tests::FakeLocations* m_Locations;
    std::map<int, std::vector<FakeWorker*>> shafts;
    std::map<int, engine::Event<>> workerCountChanged;
    std::vector<LineKey> cargoUpdates;
    double productionPerSecond = 10;
    float cyclePeriod = 5;
    double cycleCargo = 4;
    int openShafts = 5;
    FakeWorker* lift = nullptr;
    // Mutable because LiftStorage is const yet hands out a pointer through which effects take
    // resources.
    mutable FakeStorage storage;
    double tradeLoad = 40;
    std::vector<std::pair<BigIntegerWrapper, LocationKey>> sold, granted;
    BigIntegerWrapper paid;
    double incomePerSecond = 100;
    std::map<Island, std::shared_ptr<const IActiveEffect>> islandBoost;
    int robParties = 0;
    // The seated figures by line.
    std::map<LineKey, engine::Ref<engine::GameObject>> figures;
    engine::Ref<ui::ParticleSystem> resourceBox;
};

// A value table of one row per level 1 to 5: every star row holds `values` (so a kind reads
// exactly those at any level and star count).
inline std::string FlatEffectTable(const std::string& kind, const std::string& rarity, const std::vector<float>& values) {
    // One level column plus six star blocks of one cell per value: two values make 13 columns,
    // hence 12 commas of padding to give the header and title lines the same width.
    const int width = 1 + 6 * static_cast<int>(values.size());
    const std::string pad(static_cast<std::size_t>(width - 1), ',');
    std::string text = "##Header{Title:2|Columns:3|Start:4}!##" + pad + "\nTitle{Effect:" + kind + "|Rarity:" + rarity +
                       "|SimpleText:{0}|Row:6|DataInRow:" + std::to_string(values.size()) + "}" + pad + "\nlevel";
    // Names the columns star by star: with two values they run 0, 0.1, 1, 1.1 and so on up to 5.1.
    for (int s = 0; s < 6; ++s)
        for (std::size_t i = 0; i < values.size(); ++i) text += "," + (i == 0 ? std::to_string(s) : std::to_string(s) + "." + std::to_string(i));
    text += "\n";
    for (int level = 1; level <= 5; ++level) {
        text += std::to_string(level);
        for (int s = 0; s < 6; ++s)
            for (float v : values) text += "," + std::to_string(v);
        text += "\n";
    }
    // The text ends with a newline, so several tables can be joined with + and parsed as one.
    return text;
}

// One table row of a super manager: its group and the effects cell ("Kind,Rarity,Level|...").
struct EffectManagerRow {
    int id;
    std::string group;
    std::string effects;
};

class EffectsScene : public SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // null table.
        ASSERT_TRUE(ShippedEffectTable());
        m_Configs.configs[typeid(SuperManagersEffectsConfig)] = ShippedEffectTable();
        m_World.lift = engine::GameObject::Create("cabin")->AddComponent<FakeWorker>();
        // Shafts 0 and 1 exist from the start with one miner each; other shafts are missing until
        // a test calls Miner for them.
        m_World.Miner(0);
        m_World.Miner(1);
        m_WorldEntry = Hollin::Beans::Provide<IEffectWorld>(&m_World);
    }
    void TearDown() override {
        // The registration is dropped before the base scene is torn down, so the container stops
        // offering this world first.
        m_WorldEntry = {};
        SuperManagersScene::TearDown();
    }
    // The engine reads these tables in place of the shipped one.
    void UseEffectTable(const std::string& text) {
        auto parsed = SuperManagersEffectsParser().Parse(text);
        ASSERT_TRUE(parsed.Success);
        // This replaces the config entry without restarting the engine, so call it before
        // UseManagers or StartEngine.
        m_Configs.configs[typeid(SuperManagersEffectsConfig)] = parsed.Value;
    }

    // The managers table is replaced by these rows, and the engine starts over on it.
    void UseManagers(const std::vector<EffectManagerRow>& rows) {
        std::string text =
            "##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n"
            "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
            "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n";
        // Rows differ in id, group and effects; the rest is fixed, with RssPerSec as the boost,
        // base value 2, time 20 and cooldown 100. The effects cell is quoted because it holds
        // commas of its own.
        for (const EffectManagerRow& row : rows)
            text += std::to_string(row.id) + "," + row.group + ",RssPerSec,,\"" + row.effects + "\",2,20,100,{a:1},0.5,Common,10,FALSE\n";
        auto managers = ParseManagers(text);
        ASSERT_TRUE(managers) << text;
        // The managers are replaced first, since the engine is then initialised over them.
        m_Supers->Init(true, managers, ParsePassive());
        StartEngine();
    }
    void StartEngine(std::vector<IEffectCreator*> extra = {}) {
        m_Engine = Hollin::Beans::Find<EffectSuperManagersController>();
        ASSERT_TRUE(m_Engine);
        // The extra creators are appended to a local list behind the injected ones. They are raw
        // pointers that nothing here deletes, so the test keeps them alive.
        std::vector<IEffectCreator*> creators = m_Engine->InjectedCreators();
        creators.insert(creators.end(), extra.begin(), extra.end());
        m_Engine->Init(m_Managers, m_Supers, &m_Configs, creators);
    }

    // Owned at that level and stars, placed on `line` and its ability started.
    std::shared_ptr<SuperManagerData> Start(int id, const LineKey& line, int level = 1, int stars = 0) {
        m_Supers->AddManager(id);
        auto manager = m_Supers->GetSuperManager(id);
        // ASSERT_TRUE needs a void function, so a missing manager is reported with EXPECT_TRUE and
        // null is returned; a caller that uses the record must allow for that.
        EXPECT_TRUE(manager) << id;
        if (!manager) return nullptr;
        // Level and stars are raised before the manager is placed, so the ability starts with
        // them. The loops only go up and have no other exit, so ask for values the manager can
        // reach.
        auto record = manager->Data();
        while (record->Level() < level) record->AddLevel();
        while (record->Stars() < stars) record->AddStar();
        m_Managers->HireManager(record, line);
        m_Managers->ActivateManager(record, line);
        return record;
    }
    float Value(const std::string& kind, const std::string& rarity, int level, int stars, std::size_t index = 0) const {
        // This reads the shipped table even after UseEffectTable. A missing row or index gives 0,
        // so a misspelt kind shows up as a zero expectation.
        const auto row = ShippedEffectTable()->FindValueRow(kind, rarity, level, stars);
        return row && index < row->size() ? (*row)[index] : 0.0f;
    }

    FakeConfigs m_Configs;
    FakeWorld m_World{m_Locations};
    engine::Subscription m_WorldEntry;
    // Null until StartEngine has run, and borrowed from the container.
    EffectSuperManagersController* m_Engine = nullptr;
};

}  // namespace supermanagers_tests
