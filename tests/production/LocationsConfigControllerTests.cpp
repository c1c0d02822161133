/*
 * Runs LocationsConfigController inside a container with the real parsers and balance tables. The
 * controller takes a location from the big locations config and fills it with generated lines
 * before handing it out, which needs the balance data the container provides. The tests cover that
 * path, the prestige and hard price tables, the answers to bad input, and reading the locations
 * asset ahead on a worker thread.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "FolderDataLoadRequester.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"
#include "production/LocationsConfigController.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "ProductionTestSupport.h"

namespace locations_config_controller_tests_file {

class LocationsConfigControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Controller = engine::GameObject::Create("LocationsConfigController")->AddComponent<LocationsConfigController>();
        m_Holder = engine::GameObject::Create("LocationsBalanceHolder")->AddComponent<CoreGameplay::BalanceSettings::LocationsBalanceHolder>();
        m_HardPrice = engine::GameObject::Create("ShaftHardPriceController")->AddComponent<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
        // Registration comes before the context is created. The parsers and providers are only
        // named by type here, while the three components made above already exist and are handed
        // over as objects in InitContext.
        Hollin::Register<LocationsConfigController, CoreGameplay::BalanceSettings::LocationsBalanceHolder,
                         CoreGameplay::ShaftHardPrice::ShaftHardPriceController, Common::ConfigsProviding::ConfigsProvider,
                         FolderDataLoadRequester, CoreGameplay::BalancePrestige::PrestigeConfigsParser,
                         CoreGameplay::BalanceSettings::LocationsBalanceConfigParser,
                         CoreGameplay::BalanceTemplate::MineBalanceTemplateConfigsParser,
                         CoreGameplay::ShaftHardPrice::ShaftHardPriceConfigParser>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Controller, m_Holder, m_HardPrice});
    }
    // Held by the fixture, so the container lives on through the whole test body after SetUp
    // returns.
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    LocationsConfigController* m_Controller = nullptr;
    CoreGameplay::BalanceSettings::LocationsBalanceHolder* m_Holder = nullptr;
    CoreGameplay::ShaftHardPrice::ShaftHardPriceController* m_HardPrice = nullptr;
};

TEST_F(LocationsConfigControllerTest, LocationsReceiveTheirGeneratedLinesOnce) {
    LocationKey first(Island::Island1, Location::Location1);
    auto config = m_Controller->GetLocation(first);
    ASSERT_NE(config, nullptr) << testing::PrintToString(m_Log.Errors());
    // The plain asset leaves line configs unset until someone fills them, so their presence here
    // shows that GetLocation did it.
    ASSERT_TRUE(config->CheckDataExistence());
    const auto* lines = config->ProductionLineConfigs();
    ASSERT_EQ(lines->size(), 32u);
    EXPECT_EQ(lines->front()->Key(), LineKey::Mine(0));
    EXPECT_EQ(lines->front()->GetUpgradeCost(10), 132);
    // Handed out again, the same lines: the location is generated once per run.
    auto again = m_Controller->GetLocation(first);
    // Comparing pointers, not values, is what shows that no second generation took place.
    EXPECT_EQ(again->ProductionLineConfigs()->front(), lines->front());

    production_tests::FakeLocations locations;
    locations.current = {Island::Island2, Location::Location3};
    // GetBalanceTemplateConfig gets only a line key and takes the location from the current
    // ILocationsState. The fake supplies Island2, Location3, and that is the location the returned
    // lift carries.
    auto provided = Hollin::Beans::Provide<ILocationsState>(&locations);
    auto lift = m_Controller->GetBalanceTemplateConfig(LineKey::Lift());
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->LocationKey(), LocationKey(Island::Island2, Location::Location3));
    // Withdraws the fake, so the calls below run without a locations state.
    provided.Reset();

    EXPECT_EQ(m_Controller->GetAllLocations().size(), 62u);
    EXPECT_EQ(m_Controller->PlayableIsland().size(), 6u);
    EXPECT_EQ(m_Controller->MaxTimeEarn(), 7200);
    // A null list and an empty one both give null rather than an empty result, but each logs its
    // own message.
    EXPECT_EQ(m_Controller->GetLocations(nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains("keys == null"));
    std::vector<LocationKey> none;
    EXPECT_EQ(m_Controller->GetLocations(&none), nullptr);
    EXPECT_TRUE(m_Log.Contains("keys.Count == 0"));
    // The event key is dropped, so two keys give one location. That location is filled with lines
    // just as one from GetLocation is.
    std::vector<LocationKey> two{{Island::Island3, Location::Location2}, {Island::EventLocation, Location::Location1}};
    auto list = m_Controller->GetLocations(&two);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_TRUE((*list)[0]->CheckDataExistence());
}

TEST_F(LocationsConfigControllerTest, PrestigeTablesFallBackToTheSecondLocation) {
    auto own = m_Controller->GetPrestigeConfig({Island::Island2, Location::Location1});
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->LocationKey(), LocationKey(Island::Island2, Location::Location1));
    // This location has no prestige table of its own. The result carries the key of the table
    // really used, Island1 Location2, so a caller can tell a fallback by comparing keys.
    auto fallback = m_Controller->GetPrestigeConfig({Island::Continent3, Location::Location9});
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->LocationKey(), LocationKey(Island::Island1, Location::Location2));
    // Both calls return the same object, so the tables are not parsed again for each request.
    EXPECT_EQ(m_Controller->GetPrestigeConfigs(), m_Controller->GetPrestigeConfigs());
}

TEST_F(LocationsConfigControllerTest, BalanceAndHardPriceControllersReadTheirTables) {
    // The price table is available through Config only after Initing, so that call comes before
    // the checks.
    m_HardPrice->Initing();
    ASSERT_NE(m_HardPrice->Config(), nullptr);
    EXPECT_EQ(m_HardPrice->GetCost(2), 100);  // 10^2 * 3 * 100 = 30000 without income, clamped to shaft 2's maximum
    // PreInit runs before Initing. The multiplier is asked for after both.
    m_Holder->PreInit();
    m_Holder->Initing();
    EXPECT_EQ(CoreGameplay::BalanceSettings::LocationsBalanceHolder::Instance(), m_Holder);
    // The first location's factors start at the fifteenth shaft; no mines controller counts none.
    EXPECT_EQ(m_Holder->GetMultiplier(ProdParamType::RssPerSec, 0, LineKey::Mine(0), LocationKey()), 1);
}

TEST_F(LocationsConfigControllerTest, AMissingConfigIsLogged) {
    // A null config is logged and gives null in place of a crash, whatever the key says.
    EXPECT_EQ(m_Controller->GetLocationConfig(nullptr, LocationKey()), nullptr);
    EXPECT_TRUE(m_Log.Contains("LocationsConfigController >>> locationConfig == null"));
    // Island7 has no location in the shipped asset, so the lookup gives null.
    EXPECT_EQ(m_Controller->GetLocation({Island::Island7, Location::Location1}), nullptr);
}

TEST_F(LocationsConfigControllerTest, WithoutTheBalanceBundleALocationStaysUnfilled) {
    // Outside the container nothing tells the controller that the balance bundle is loaded.
    auto* alone = engine::GameObject::Create("Alone")->AddComponent<LocationsConfigController>();
    auto config = alone->GetLocation({Island::Island1, Location::Location2});
    // The location itself is still returned. Only its lines are absent, so callers must use
    // CheckDataExistence and not rely on the pointer alone.
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->CheckDataExistence());
}

// The locations asset read ahead on a worker thread is the asset a plain reading gives, taken
// once, whenever it is first asked for; what a broken asset logs comes out then, and a config
// set before that wins.
TEST_F(LocationsConfigControllerTest, TheLocationsAssetReadAheadIsTheOneReadInPlace) {
    // Turns a config into text, since two separate loads give different objects. Null becomes an
    // empty text.
    const auto describe = [](const std::shared_ptr<BigLocationsConfig>& config) {
        std::string out;
        if (config)
            for (const auto& key : config->GetAllLocations()) out += key.ToString() + ";";
        return out;
    };
    const std::string plain = describe(BigLocationsConfig::Load());
    // An empty text here would also match a failed read below, so the comparison needs this check
    // first.
    ASSERT_FALSE(plain.empty());

    // Asked for at once, while the reading is still going on, then again.
    m_Controller->ReadBigLocationsAhead();
    // This has to work even if the worker has not finished: the caller gets the complete config,
    // not null.
    const auto first = m_Controller->BigLocations();
    EXPECT_EQ(describe(first), plain);
    EXPECT_EQ(m_Controller->BigLocations(), first);
    // A second read-ahead, once the config is there, must not replace it: pointers handed out
    // before stay the current ones.
    m_Controller->ReadBigLocationsAhead();
    EXPECT_EQ(m_Controller->BigLocations(), first);
    // The message is evaluated only when the check fails, so front() is reached only if there is
    // an error to show.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();

    const std::filesystem::path oldRoot = engine::Resources::Root();
    const std::filesystem::path root = m_DataDir / "assets";
    std::filesystem::create_directories(root / "Data/Locations");
    // The file is valid JSON, but "islands" is a number. The failure therefore comes from checking
    // the content, not from parsing the text.
    std::ofstream(root / "Data/Locations/BigLocationsConfig.json") << "{\"islands\": 3}";
    engine::Resources::SetRoot(root);
    struct Case {
        const char* what;
        bool setBeforeAsked;
    };
    for (const Case c : {Case{"a broken asset", false}, Case{"a config set before it is asked for", true}}) {
        // Each case needs a new controller, because m_Controller already holds a config and would
        // not read again.
        auto* controller = engine::GameObject::Create("Again")->AddComponent<LocationsConfigController>();
        m_Log.Clear();
        controller->ReadBigLocationsAhead();
        // An empty config is enough, as it is recognised by its address.
        auto set = std::make_shared<BigLocationsConfig>();
        if (c.setBeforeAsked) controller->SetBigLocationsConfig(set);
        if (!c.setBeforeAsked) {
            // The worker may have failed by now, but its error must wait until the config is asked
            // for.
            EXPECT_TRUE(m_Log.Errors().empty()) << c.what;
            EXPECT_EQ(controller->BigLocations(), nullptr) << c.what;
            // The full list is compared, so the error has to appear exactly once, with the same
            // prefix and path that a plain Load logs.
            EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"BigLocationsConfig >>> Data/Locations/BigLocationsConfig: BigLocationsConfig: "
                                                                 "\"islands\" must be an array of at most 64 blocks"}))
                << c.what;
        } else {
            // The config that was set is returned, and the broken asset read in the background
            // leaves no error in the log.
            EXPECT_EQ(controller->BigLocations(), set) << c.what;
            EXPECT_TRUE(m_Log.Errors().empty()) << c.what;
        }
        engine::Object::DestroyImmediate(controller->GetGameObject());
    }
    // The root applies to the whole process, so later tests would otherwise look for their assets
    // in this test's folder.
    engine::Resources::SetRoot(oldRoot);
}

}  // namespace
