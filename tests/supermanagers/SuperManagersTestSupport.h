#pragma once
// Helpers of the super manager tests: small tables in the shipped dialect, a fragment store,
// and a scene of the manager controller with the super managers plugged in, on two shafts,
// the lift and the warehouse.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "../production/Managers/ManagersTestSupport.h"
#include "EngineFixture.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "FolderDataLoadRequester.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Files.h"
#include "supermanagers/ISuperManagerEquipment.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagersConfigParser.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace supermanagers_tests {

using managers_tests::FakeLines;
using managers_tests::FakeResearch;
using managers_tests::FakeSeat;
using Utility::Datas::BigIntegerWrapper;

inline const LocationKey kHome{Island::Island1, Location::Location1};
inline const LocationKey kAway{Island::Island1, Location::Location2};
inline const LocationKey kOtherIsland{Island::Island2, Location::Location1};

// Manager 1 digs (shafts, Common), 2 and 3 dig too (Rarу, Zedo), 5 lifts, 9 sells.
// Boost value base + 0.5 per level; 20 s active, 100 s cool-down.
inline const char* kManagersTable =
    "##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n"
    "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
    "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n"
    "1,Mine,RssPerSec,,,2,20,100,{a:1|b:2},0.5,Common,10,FALSE\n"
    "2,Mine,RssPerSec,,,3,20,100,{a:3},0.5,Rar\u0443,10,FALSE\n"
    "3,Mine,MoveTime,,,4,20,100,{a:3},0.5,Zedo,10,FALSE\n"
    "5,Lift,RssPerSec,,,2,20,100,{a:4},0.5,Common,10,FALSE\n"
    "9,Trade,CargoAmount,,,2,20,100,{a:5},0.5,Legendary,10,TRUE\n";

// Id 1: work time of the shaft from 0 stars, cargo of the shaft from 2; id 2: cargo from 3
// stars; id 3: cheaper shafts; id 4: lift walk; id 5: the island's productivity.
inline const char* kPassiveTable =
    "##Header{Columns:2|Start:3}!##,,,\n"
    "id,type_boost,level,boost_value\n"
    "1,SpeedWorkCurrentShaft,0,0.1\n"
    "1,IncreaseProductivityCurrentShaft,2,0.25\n"
    "2,IncreaseProductivityCurrentShaft,3,0.5\n"
    "3,ReducedCoastShaft,0,0.6\n"
    "4,SpeedMoveInLift,0,0.2\n"
    "5,IncreaseProductivityAllShaftsInMinesAtIsland,0,0.5\n";

// Three rows: 10, 20, 30 gems for Common (blue), and purple for Rarу.
inline const char* kPricesTable =
    "##Header{Columns:2|Start:3}!##,,,,,,,,\n"
    "level,common_currency_type,common_price,rary_currency_type,rary_price,zedo_currency_type,zedo_price,legendary_currency_type,legendary_price\n"
    "1,BlueGems,10,PurpleGems,11,YellowGems,12,BlueGems,13\n"
    "2,BlueGems,20,PurpleGems,21,YellowGems,22,BlueGems,23\n"
    "3,BlueGems,30,PurpleGems,31,YellowGems,32,BlueGems,33\n";

inline std::shared_ptr<const SuperManagersConfig> ParseManagers(const std::string& text = kManagersTable) {
    auto result = SuperManagersConfigParser().Parse(text);
    return result.Success ? result.Value : nullptr;
}
inline std::shared_ptr<const PassiveBoostsConfig> ParsePassive(const std::string& text = kPassiveTable) {
    auto result = PassiveBoostConfigParser().Parse(text);
    return result.Success ? result.Value : nullptr;
}

class FakeFragments final : public ISuperManagerFragments {
public:
    int GetFragments(int id) const override {
        auto it = count.find(id);
        return it == count.end() ? 0 : it->second;
    }
    bool TrySpendFragments(int id, int needed) override {
        if (GetFragments(id) < needed) return false;
        count[id] -= needed;
        return true;
    }
    std::map<int, int> count;
};

// The super managers of a program without the game's equipment: nothing to wear, no item slot.
class NoSuperManagerEquipment final : public ISuperManagerEquipment {
public:
    void Init(SuperManagersController&, ManagerController*) override {}
    std::optional<ButtonState> GetIEquipmentButtonStateConfig(int) override { return std::nullopt; }
};

class SuperManagersScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::Resources::Root();
        m_Assets = m_DataDir / "assets";
        std::filesystem::create_directories(m_Assets);
        // The game's assets but for the tables, which are the tests' own.
        for (const auto& entry : std::filesystem::directory_iterator(m_OldRoot))
            if (entry.path().filename() != "Configs" && entry.path().filename() != "Bundles")
                std::filesystem::create_directory_symlink(entry.path(), m_Assets / entry.path().filename());
        std::filesystem::create_directories(m_Assets / "Bundles/common");
        std::filesystem::create_directory_symlink(m_OldRoot / "Bundles/common/localization", m_Assets / "Bundles/common/localization");
        WriteAsset("Bundles/common/balance/SuperManagersUpdatePrices.csv", kPricesTable);
        engine::Resources::SetRoot(m_Assets);
        m_Fakes.Add<ILocationsState>(m_Locations);
        managers_tests::GiveControllerNeighbours(m_Fakes, m_Research, m_Wallet, m_NoItems, !RegisteredByTheRoots(typeid(IManagerEquipmentEffects)));
        if (!RegisteredByTheRoots(typeid(ISuperManagerEquipment))) m_Fakes.Add<ISuperManagerEquipment>(m_NoSuperEquipment);
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        AddSceneParts();
        // The fake fragment store stands in only where the test's scene holds no store of its own.
        if (std::none_of(m_Extra.begin(), m_Extra.end(), [](engine::Component* c) { return dynamic_cast<ISuperManagerFragments*>(c); }))
            m_Fakes.Add<ISuperManagerFragments>(m_Fragments);
        Start(nullptr);
    }
    // Scene components a fixture adds before the first start (into m_Extra); they live on
    // across restarts.
    virtual void AddSceneParts() {}
    void TearDown() override {
        m_Provided.clear();
        engine::Resources::SetRoot(m_OldRoot);
        EngineTest::TearDown();
    }

    // Whether a class the program's roots registered answers for `type` (the equipment tests'
    // roots register the game's equipment, which a fake beside it would make a second candidate).
    static bool RegisteredByTheRoots(std::type_index type) {
        for (const auto& info : Hollin::ClassTable::All())
            for (const auto& cast : info->casts)
                if (cast.type == type) return true;
        return false;
    }

    void WriteAsset(const std::string& path, const std::string& text) { ASSERT_TRUE(engine::WriteFileAtomically(m_Assets / path, text)); }

    // The scene through its start-up, with the super managers' save given.
    void Start(std::unique_ptr<Data> save) {
        // A restart: the old scene's objects go first, as a scene change takes them.
        if (m_Managers) {
            m_Context.reset();
            for (engine::Component* old : std::initializer_list<engine::Component*>{m_Lines, m_Managers, m_Supers, m_Gems})
                engine::Object::Destroy(old->GetGameObject());
            Frames();
        }
        m_Lines = engine::GameObject::Create("Lines")->AddComponent<FakeLines>();
        m_Managers = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        m_Managers->big_config = ManagerBigConfig::FromJson(managers_tests::TestConfigJson(), "test");
        m_Managers->manager_views.mine = {&m_Mine0, &m_Mine1};
        m_Managers->manager_views.lift = &m_Lift;
        m_Managers->manager_views.trade = &m_Trade;
        auto* supers = engine::GameObject::Create("SuperManagers");
        m_Supers = supers->AddComponent<SuperManagersController>();
        m_Supers->m_EffectConfigs = {EffectConfig(ManagerRarity::Common, "manager_glow_common", {1, 1, 1, 1}, "")};
        m_Passive = supers->AddComponent<PassiveBoostController>();
        m_Gems = engine::GameObject::Create("Gems")->AddComponent<ContinentCurrencyController>();
        // The scene's classes and the container's plain beans, as the composition roots register them.
        Hollin::Register<ManagerController, SuperManagersController, PassiveBoostController, ContinentCurrencyController,
                         Common::ConfigsProviding::ConfigsProvider, FolderDataLoadRequester, PassiveBoostConfigParser,
                         SuperManagersConfigParser>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        std::vector<engine::Component*> components{m_Lines, m_Managers, m_Supers, m_Passive, m_Gems};
        components.insert(components.end(), m_Extra.begin(), m_Extra.end());
        m_Context->InitContext(components);
        m_Lines->subscriptions.clear();
        m_Lines->Listen(*m_Managers);
        for (MasterFSM::IControlEntity* entity : std::initializer_list<MasterFSM::IControlEntity*>{m_Managers, m_Supers, m_Passive, m_Gems})
            entity->PreInit();
        m_Managers->Load(nullptr);
        m_Supers->Load(std::move(save));
        m_Gems->Load(nullptr);
        m_Managers->Initing();
        m_Supers->Init(true, ParseManagers(), ParsePassive());
        m_Managers->PostInit();
    }

    void Enter(const LocationKey& key) {
        m_Managers->RemoveAllEffects();
        m_Locations.current = key;
        m_Managers->LocationChanged(key);
        m_Managers->AfterLocationChanged(key);
    }
    std::shared_ptr<SuperManagerData> Record(int id) { return m_Supers->GetSuperManager(id)->Data(); }
    const shaft_tests::FakeAnalytics::Sent* LastEvent(const std::string& name) const {
        for (auto it = m_Analytics.sent.rbegin(); it != m_Analytics.sent.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeLines>().MonoController().Implements<IProductionController>()};
    std::filesystem::path m_OldRoot, m_Assets;
    production_tests::FakeLocations m_Locations;
    FakeResearch m_Research;
    shaft_tests::FakeWallet m_Wallet;
    shaft_tests::FakeAnalytics m_Analytics;
    FakeFragments m_Fragments;
    managers_tests::NoEquipment m_NoItems;
    NoSuperManagerEquipment m_NoSuperEquipment;
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Provided;
    FakeSeat m_Mine0, m_Mine1, m_Lift, m_Trade;
    FakeLines* m_Lines = nullptr;
    ManagerController* m_Managers = nullptr;
    SuperManagersController* m_Supers = nullptr;
    PassiveBoostController* m_Passive = nullptr;
    ContinentCurrencyController* m_Gems = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    // Further scene components of a test (a window).
    std::vector<engine::Component*> m_Extra;
};

}  // namespace supermanagers_tests
