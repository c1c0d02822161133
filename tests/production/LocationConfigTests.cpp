/*
 * These tests pin how one location's config, and the big config that joins all of them, are
 * parsed, filled and looked up. LocationConfig tests parse one small JSON asset, fill its line
 * configs, then ask for the group that joins level table, milestones, view and resources of a
 * line. BigLocationsConfig tests feed several such assets through a loader callback, or from disk
 * through Load, and check the lookups by key. The event index source and the resource root are
 * shared beyond a single test, so a test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "production/BigLocationsConfig.h"
#include "production/BlockerConfig.h"
#include "production/LocationsDataJson.h"
#include "platform/engine/Resources.h"

namespace location_config_tests_file {

// The asset is lopsided on purpose of its checks: prod_configs has a table for Lift alone, while
// big_updates has Mine and Lift but no Trade. A Mine line therefore has milestones without levels,
// and Trade has neither. Adding an entry here changes which lookups below come back null.
nlohmann::json LocationJson(const char* island, const char* location) {
    return {
        {"location", {{"island", island}, {"location", location}}},
        {"textS", std::string("Title_") + island + location},
        {"prod_configs",
         {{{"key", {{"group", "Lift"}}}, {"infos", {{{"level", 0}, {"cost", 0}, {"cargo", 5}}, {{"level", 1}, {"cost", 10}}}}}}},
        {"big_updates", {{{"group", "Mine"}, {"big_update_levels", {10, 25}}}, {{"group", "Lift"}, {"big_update_levels", {10}}}}},
        {"m_AssetNamesCollection",
         {{"m_AssetNamesByGroup", {{{"m_ProductionGroup", "Lift"}, {"m_AssetPath", "lifts/lift_1"}}}},
          {"m_ResourcesAssetName", "resources/gold"}}},
        {"m_NeedReplaceBlockLiftTexture", true},
    };
}

// Stands in for the asset side of a location, so that a configuration group can be built without
// any real view files.
class FakeViewCollector final : public ILocationsViewCollector {
public:
    // Paths are kept in the order they were asked for, over all calls made with the same
    // collector. Nothing clears the list between calls.
    std::vector<std::string> requests;

protected:
    // The answer depends on the type asked for, not on the path. Two types are served and any
    // other gets null, so a config that starts to request a further type needs a branch here.
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string& path) override {
        requests.push_back(path);
        if (type == typeid(SimpleLineViewConfig)) {
            auto view = std::make_shared<SimpleLineViewConfig>();
            // The path itself becomes the only view object, which lets a test read from GetView(0)
            // which path was asked for.
            view->view_objects = {path};
            return view;
        }
        // A default-built resource config is enough, since the path of the request is already
        // noted above.
        if (type == typeid(CoreGameplay::Mine::LocationsView::ResourceConfig))
            return std::make_shared<CoreGameplay::Mine::LocationsView::ResourceConfig>();
        return nullptr;
    }
};

class LocationConfigTest : public testing_support::EngineTest {};

TEST_F(LocationConfigTest, LineConfigsAreFilledOnceFromDefaultsOrGenerated) {
    std::string error;
    // Parsing reads the defaults from prod_configs but does not apply them, so the config starts
    // without line configs.
    auto config = LocationConfig::FromJson(LocationJson("Island2", "Location3"), &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->Location(), LocationKey(Island::Island2, Location::Location3));
    EXPECT_FALSE(config->CheckDataExistence());
    // A null list is refused with a logged error and leaves the config unfilled, so the defaults
    // can still be applied after it.
    EXPECT_FALSE(config->SetProdConfigs(nullptr));
    EXPECT_TRUE(m_Log.Contains("prodConfigs == null"));

    config->SetDefaultConfigs();
    ASSERT_TRUE(config->CheckDataExistence());
    const auto& lines = *config->ProductionLineConfigs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Key(), LineKey::Lift());
    // The line entry in the JSON gives only a group. The location of the line comes from the asset
    // that holds it.
    EXPECT_EQ(lines[0]->LocationKey(), config->Location());
    // The cost of an upgrade is stored in the row of the level it leads to: asked at level 0, the
    // answer is the 10 of the level 1 row, not the 0 of its own row.
    EXPECT_EQ(lines[0]->GetUpgradeCost(0), 10);

    // Once set, the defaults do not replace them.
    config->SetDefaultConfigs();
    EXPECT_EQ(config->ProductionLineConfigs()->front(), lines[0]);
    // Unlike the defaults, a list given to SetProdConfigs replaces lines that are already set. The
    // pointer check below shows that the config then holds the same line object, not a copy of it.
    LocationConfig::LineConfigs generated{std::make_shared<ProductionLineConfig>()};
    EXPECT_TRUE(config->SetProdConfigs(&generated));
    EXPECT_EQ(config->ProductionLineConfigs()->front(), generated[0]);
}

TEST_F(LocationConfigTest, ConfigurationGroupOfALine) {
    std::string error;
    auto config = LocationConfig::FromJson(LocationJson("Island1", "Location1"), &error);
    ASSERT_NE(config, nullptr) << error;
    FakeViewCollector collector;
    // Without a collector there is nothing to fetch views with, so the call logs and gives null
    // instead of a group with holes.
    EXPECT_EQ(config->GetConfigsGroup(LineKey::Lift(), nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains("LocationConfig >>> collector is null"));

    // Before the line configs are filled the group has no level table.
    auto unfilled = config->LiftConfig(&collector);
    // An unfilled location still yields a group. Callers must therefore check ParamsConfig as well
    // as the group pointer.
    ASSERT_NE(unfilled, nullptr);
    EXPECT_EQ(unfilled->ParamsConfig(), nullptr);
    // With no table, the highest level is -1, which keeps it apart from a table whose only level
    // is 0.
    EXPECT_EQ(unfilled->MaxLevels(), -1);
    EXPECT_TRUE(m_Log.Contains("m_ProductionLineConfig == null"));

    config->SetDefaultConfigs();
    auto group = config->LiftConfig(&collector);
    ASSERT_NE(group, nullptr);
    // Each call builds a new group. The first one is still held here, so the second cannot get the
    // same address by reuse.
    EXPECT_NE(group, config->LiftConfig(&collector));
    EXPECT_EQ(group->Key(), LineKey::Lift());
    // The Lift table has rows for levels 0 and 1. The result is the highest level, 1, not the
    // number of rows, 2.
    EXPECT_EQ(group->MaxLevels(), 1);
    // Milestones are picked by group: Lift gets its own {10} and not the {10, 25} that stands
    // first in the JSON for Mine.
    EXPECT_EQ(group->BigUpdateConfig()->BigUpdateLevels(), std::vector<int>{10});
    // This path comes from the m_AssetNamesByGroup entry for Lift, passed through the fake
    // collector and back.
    EXPECT_EQ(group->ViewConfig()->GetView(0), "lifts/lift_1");
    EXPECT_TRUE(group->ResourceConfig()->m_NeedSetTargetScaleTrolley);
    EXPECT_TRUE(group->NeedReplaceBlockLiftTexture());
    // The JSON leaves this flag out, and a flag left out reads as false. The one checked above it
    // is set to true in the asset.
    EXPECT_FALSE(group->NeedReplaceShaftGroundMaterial());
    // The collector is shared by the calls above, so the first two entries belong to the first
    // group built with it. The view is requested before the resource.
    EXPECT_EQ(collector.requests[0], "lifts/lift_1");
    EXPECT_EQ(collector.requests[1], "resources/gold");

    // A shaft without a level table, a warehouse without milestones or a view name.
    m_Log.Clear();
    // Mine has milestones but no level table. Once the location is filled, a line that is absent
    // from it gives null and an error naming the line, whereas an unfilled location still gave a
    // group.
    EXPECT_EQ(config->GetConfigsGroup(LineKey::Mine(0), &collector), nullptr);
    EXPECT_TRUE(m_Log.Contains("no line config Mine0"));
    EXPECT_EQ(config->TradeConfig(&collector), nullptr);
}

TEST_F(LocationConfigTest, BrokenAssetsNameTheKey) {
    std::string error;
    // Start from an asset that loads and spoil one value, so that the error can only come from
    // that value.
    auto json = LocationJson("Island1", "Location1");
    json["location"]["island"] = "Atlantis";
    EXPECT_EQ(LocationConfig::FromJson(json, &error), nullptr);
    EXPECT_NE(error.find("unknown island \"Atlantis\""), std::string::npos) << error;
    // The JSON is built afresh, because the unknown island would otherwise still be there to fail
    // the parse.
    json = LocationJson("Island1", "Location1");
    // The same two milestones as in the valid asset, in falling order. The list is rejected for
    // its order alone, and the message names the key.
    json["big_updates"][0]["big_update_levels"] = {25, 10};
    EXPECT_EQ(LocationConfig::FromJson(json, &error), nullptr);
    EXPECT_NE(error.find("\"big_update_levels\" must ascend"), std::string::npos) << error;
}

class BigLocationsConfigTest : public testing_support::EngineTest {
protected:
    // Builds a config from six in-memory assets on four islands. Two of the islands, EventLocation
    // and Continent1, are there because some lookups treat them differently from ordinary ones.
    std::shared_ptr<BigLocationsConfig> Make() {
        nlohmann::json assets = {
            {"L/1-1", LocationJson("Island1", "Location1")}, {"L/1-2", LocationJson("Island1", "Location2")},
            {"L/2-1", LocationJson("Island2", "Location1")}, {"L/E-1", LocationJson("EventLocation", "Location1")},
            {"L/E-2", LocationJson("EventLocation", "Location2")}, {"L/C-1", LocationJson("Continent1", "Location1")},
        };
        // Each block names its locations by asset name, and the loader below turns a name into a
        // document. Island2 has no CurrencyIcons, and the last two blocks have no currency fields
        // at all, so these are optional.
        nlohmann::json big = {
            {"islands",
             {{{"island", "Island1"}, {"locations", {"L/1-1", "L/1-2"}}, {"IconCurrency", "coin1"}, {"CurrencyIcons", {"a", "b"}}},
              {{"island", "Island2"}, {"locations", {"L/2-1"}}, {"IconCurrency", "coin2"}},
              {{"island", "EventLocation"}, {"locations", {"L/E-1", "L/E-2"}}},
              {{"island", "Continent1"}, {"locations", {"L/C-1"}}}}},
            {"playableIsland", {"Island1", "Island2"}},
            {"minTimeEarn", 60},
            {"maxTimeEarn", 7200},
        };
        std::string error;
        auto config = BigLocationsConfig::FromJson(
            big,
            [&](const std::string& name, nlohmann::json& out, std::string* e) {
                // The loader's contract: return true with the document in out, or return false
                // with a reason in the error string.
                if (!assets.contains(name)) {
                    *e = "missing " + name;
                    return false;
                }
                out = assets[name];
                return true;
            },
            &error);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failure is only
        // recorded here. That is why the tests check the result for null again before using it.
        EXPECT_NE(config, nullptr) << error;
        return config;
    }
};

TEST_F(BigLocationsConfigTest, Lookups) {
    auto config = Make();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->MinTimeEarn(), 60);
    EXPECT_EQ(config->MaxTimeEarn(), 7200);
    EXPECT_EQ(config->PlayableIsland(), (std::vector<Island>{Island::Island1, Island::Island2}));
    // Event and continent locations count too: 2 + 1 + 2 + 1 = 6. Their order is that of the
    // blocks, then of the names within a block.
    EXPECT_EQ(config->GetAllLocations().size(), 6u);
    EXPECT_EQ(config->GetAllLocations()[1], LocationKey(Island::Island1, Location::Location2));
    EXPECT_EQ(config->GetLocation({Island::Island1, Location::Location2})->Location(), LocationKey(Island::Island1, Location::Location2));
    // Two ways to miss: Island3 has no block at all, while Island2 has a block without Location4.
    // Both give null.
    EXPECT_EQ(config->GetLocation({Island::Island3, Location::Location1}), nullptr);
    EXPECT_EQ(config->GetLocation({Island::Island2, Location::Location4}), nullptr);
    // The soft lookup ignores the island.
    EXPECT_EQ(config->GetSoftLocation({Island::Island5, Location::Location2})->Location(),
              LocationKey(Island::Island1, Location::Location2));

    // Four keys go in and two locations come out: the event and the continent keys are dropped.
    // The rest keep the order of the request, Island2 before Island1, not the order of the asset.
    auto list = config->GetLocations({{Island::Island2, Location::Location1},
                                      {Island::EventLocation, Location::Location1},
                                      {Island::Continent1, Location::Location1},
                                      {Island::Island1, Location::Location1}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Location().island, Island::Island2);
    EXPECT_EQ(list[1]->Location().island, Island::Island1);

    EXPECT_EQ(config->GetCurrentCurrency(Island::Island2), "coin2");
    // An island without a block gives an empty block, not a failure, so callers have to look at
    // its locations to tell.
    EXPECT_EQ(config->GetLocationsAtIsland(Island::Island6).locations.size(), 0u);
    EXPECT_EQ(config->GetCurrentCurrencyIconByIndex({Island::Island1, Location::Location1}, 1), "b");
    // Island1 has two icons, so the valid indexes are 0 and 1. Index 7 falls back to the last
    // icon, "b", and logs the index that was asked for.
    EXPECT_EQ(config->GetCurrentCurrencyIconByIndex({Island::Island1, Location::Location1}, 7), "b");
    EXPECT_TRUE(m_Log.Contains("Does not found IconInstantCash with index [7] "));
}

TEST_F(BigLocationsConfigTest, TheEventIslandFollowsTheRunningEvent) {
    auto config = Make();
    ASSERT_NE(config, nullptr);
    // For the event island the location in the key is ignored. Location9 does not exist there, yet
    // the first event location is returned, because no index source is set and the index counts as
    // 0.
    EXPECT_EQ(config->GetLocation({Island::EventLocation, Location::Location9})->Location().location, Location::Location1);
    BigLocationsConfig::SetEventIndexSource([] { return 1; });
    // Index 1 selects the second entry of the event block, although the key still says Location1.
    EXPECT_EQ(config->GetLocation({Island::EventLocation, Location::Location1})->Location().location, Location::Location2);
    // The block has two entries, so index 2 is one past the end and gives null without wrapping
    // round.
    BigLocationsConfig::SetEventIndexSource([] { return 2; });
    EXPECT_EQ(config->GetLocation({Island::EventLocation, Location::Location1}), nullptr);
    // The source is static and would outlive this test, so it is removed for the tests that run
    // after it.
    BigLocationsConfig::SetEventIndexSource(nullptr);
}

TEST_F(BigLocationsConfigTest, BuiltInAssetsLoad) {
    auto config = BigLocationsConfig::Load();
    ASSERT_NE(config, nullptr) << testing::PrintToString(m_Log.Errors());
    EXPECT_EQ(config->PlayableIsland().size(), 6u);
    // The counts for the shipped assets are fixed numbers. Adding or removing a location, a
    // playable island or a blocker price means changing them here as well.
    EXPECT_EQ(config->GetAllLocations().size(), 62u);
    EXPECT_GT(config->MaxTimeEarn(), config->MinTimeEarn());
    for (const auto& key : config->GetAllLocations()) {
        auto location = config->GetLocation(key);
        ASSERT_NE(location, nullptr) << key.ToString();
        // Parsing does not demand milestones for each group: the small asset above loads without
        // Trade. For the shipped locations this loop does demand all three.
        for (auto group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) {
            bool found = false;
            for (const auto& b : location->big_updates) found = found || b->Group() == group;
            EXPECT_TRUE(found) << key.ToString() << " " << ToString(group);
        }
    }
    auto blockers = BlockerConfig::Load();
    ASSERT_NE(blockers, nullptr) << testing::PrintToString(m_Log.Errors());
    EXPECT_EQ(blockers->m_Prices.size(), 5u);
}

// The currency pictures each island names (the coin, the heap, the instant cash and its small
// coins beside an amount in the shop) are drawn: a name without a picture shows as a bare box.
TEST_F(BigLocationsConfigTest, EveryCurrencyPictureAnIslandNamesIsDrawn) {
    auto config = BigLocationsConfig::Load();
    ASSERT_NE(config, nullptr) << testing::PrintToString(m_Log.Errors());
    // An empty name counts as not drawn. Otherwise it would be looked up as a file called just
    // ".png".
    const auto drawn = [](const std::string& sprite) { return !sprite.empty() && std::filesystem::exists(std::string(GAME_ASSETS_DIR) + "/Sprites/" + sprite + ".png"); };
    // The islands are listed by hand, so a new one is covered only after it is added here.
    for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6, Island::WeekendIsland,
                          Island::Continent1, Island::Continent2, Island::Continent3}) {
        const IslandBlock block = config->GetLocationsAtIsland(island);
        const std::string name = ToString(island);
        // A missing island would come back as an empty block, so this stops with the island's name
        // before the picture checks report confusing blanks.
        ASSERT_FALSE(block.locations.empty()) << name;
        EXPECT_TRUE(drawn(block.IconCurrency)) << name << " " << block.IconCurrency;
        EXPECT_TRUE(drawn(block.LotOfMopney)) << name << " " << block.LotOfMopney;
        EXPECT_TRUE(drawn(block.IconInstantCash)) << name << " " << block.IconInstantCash;
        ASSERT_FALSE(block.CurrencyIcons.empty()) << name;
        for (const std::string& icon : block.CurrencyIcons) EXPECT_TRUE(drawn(icon)) << name << " " << icon;
    }
}

// Load reads the location assets side by side: whatever the assets, it gives what reading
// them one by one, in the order the islands name them, gives, and logs the same.
TEST_F(BigLocationsConfigTest, LoadingTheAssetsSideBySideGivesWhatReadingThemInTurnGives) {
    // The root is changed below for the whole process, so the old one is kept to be put back at
    // the end.
    const std::filesystem::path oldRoot = engine::Resources::Root();
    struct Case {
        const char* what;
        // Either the array of blocks, or an object that is taken as the entire document. The
        // object form lets a case leave out "islands" itself.
        nlohmann::json islands;
        bool loads;
    };
    const nlohmann::json island1 = {{"island", "Island1"}, {"locations", {"L/1-1", "L/1-2", "L/1-3"}}};
    // Most cases put the bad entry between or after good ones, so that other assets are read
    // alongside it. Naming an asset twice is an error on an ordinary island, but the event island
    // may repeat one, as the first case does with L/E-1.
    const std::vector<Case> cases = {
        {"every asset", {island1, {{"island", "Island2"}, {"locations", {"L/2-1"}}}, {{"island", "EventLocation"}, {"locations", {"L/E-1", "L/E-1"}}}}, true},
        {"a missing asset", {island1, {{"island", "Island2"}, {"locations", {"L/2-1", "L/missing", "L/1-1"}}}}, false},
        {"broken JSON", {{{"island", "Island1"}, {"locations", {"L/1-1", "L/broken", "L/1-2"}}}}, false},
        {"an asset twice", {{{"island", "Island1"}, {"locations", {"L/1-1", "L/1-2", "L/1-1"}}}}, false},
        {"an asset under another island", {{{"island", "Island2"}, {"locations", {"L/2-1", "L/1-1"}}}}, false},
        {"a path out of the folder", {{{"island", "Island1"}, {"locations", {"L/1-1", "../L/1-2", "L/1-3"}}}}, false},
        {"a name that is no text", {{{"island", "Island1"}, {"locations", {"L/1-1", 7, "L/1-3"}}}}, false},
        {"a block without an island", {island1, {{"locations", {"L/2-1"}}}}, false},
        {"no islands", nlohmann::json::object(), false},
    };
    const std::filesystem::path root = m_DataDir / "assets";
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before anything reads it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("Data/L/1-1.json", LocationJson("Island1", "Location1").dump());
    write("Data/L/1-2.json", LocationJson("Island1", "Location2").dump());
    write("Data/L/1-3.json", LocationJson("Island1", "Location3").dump());
    write("Data/L/2-1.json", LocationJson("Island2", "Location1").dump());
    write("Data/L/E-1.json", LocationJson("EventLocation", "Location1").dump());
    // The text stops after the key, so the file exists but cannot be parsed. This is a different
    // failure from a missing asset.
    write("Data/L/broken.json", "{\"location\": ");
    engine::Resources::SetRoot(root);
    // Lists the locations in stored order, so comparing two of these texts also compares the
    // order. A failed load gives an empty text.
    auto describe = [](const std::shared_ptr<BigLocationsConfig>& config) {
        std::string out;
        if (config)
            for (const auto& block : config->islands)
                for (const auto& location : block.locations) out += location->Location().ToString() + ";";
        return out;
    };
    for (const Case& c : cases) {
        // An array case is wrapped with the two time limits, so that the limits are not what makes
        // it fail.
        nlohmann::json big = c.islands.is_object() ? c.islands : nlohmann::json{{"islands", c.islands}, {"minTimeEarn", 1}, {"maxTimeEarn", 2}};
        write("Data/Locations/Big.json", big.dump());
        m_Log.Clear();
        std::string error;
        // The reference result: FromJson with a loader that reads one document at a time from the
        // same files.
        auto inTurn = BigLocationsConfig::FromJson(
            big, [](const std::string& name, nlohmann::json& out, std::string* e) { return LocationsDataJson::LoadDocument("Data/" + name, out, e); },
            &error);
        std::vector<std::string> expectedLog = m_Log.Errors();
        // FromJson hands its error back as text, while Load logs it behind a prefix with the asset
        // path. The line is added by hand to make the two logs comparable.
        if (!inTurn) expectedLog.push_back("BigLocationsConfig >>> Data/Locations/Big: " + error);
        // Reads that run side by side may finish in a different order each time, so one matching
        // run would prove little.
        for (int run = 0; run < 3; ++run) {
            m_Log.Clear();
            auto loaded = BigLocationsConfig::Load("Data/Locations/Big");
            EXPECT_EQ(loaded != nullptr, c.loads) << c.what;
            EXPECT_EQ(describe(loaded), describe(inTurn)) << c.what;
            // The whole list is compared, so an extra error from another asset, or the same errors
            // in another order, also fails.
            EXPECT_EQ(m_Log.Errors(), expectedLog) << c.what;
        }
    }
    engine::Resources::SetRoot(oldRoot);
}

}  // namespace
