/*
 * Checks how view bundles travel from folders on disk, through the collector, to lookups by
 * location. A download request is queued and answered on the next frame, so the tests start
 * requests, run one frame with Frames and then look at what is held; a bundle that is held already
 * answers inside the call. The bridge turns a location key into the bundle names of its config and
 * passes them to the same collector. The last test adds the start-up stage, which picks its
 * locations from the saved record on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WorldTestSupport.h"
#include "content/startup/NewVersionController.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/DataLoading/DataPathBuilder.h"
#include "data/Controllers/DataLoading/SavePassWriter.h"
#include "FolderDataLoadRequester.h"
#include "platform/engine/Resources.h"
#include "production/Lift/LiftViewConfig.h"
#include "production/Mine/MineViewConfig.h"
#include "production/ResourceConfig.h"
#include "production/Scenery/ParalaxConfig.h"
#include "production/Trade/TradeViewConfig.h"
#include "world/LineViews/LineViewConfigReaders.h"
#include "world/Locations/GlobalLocationData.h"
#include "world/Locations/LocationViewAssetsBridge.h"
#include "world/Locations/LocationsAssetsCollection.h"
#include "world/Locations/LocationsViewCollector.h"
#include "world/Locations/StartBalanceLoadRequester.h"
#include "world/Locations/StartLocationsViewLoadRequester.h"

namespace location_view_assets_tests_file {

using CoreGameplay::Mine::LocationsView::ResourceConfig;

// A loader that finds no text. The collection test needs only a non-null loader to store, so its
// content does not matter.
class NoAssets final : public Utility::IDataLoader {
public:
    std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
};

// Wraps a ResourceConfig together with its typeid. The stored type has to name the real class of
// the object, because typed lookups are matched against it.
ViewConfigAsset Resource(const std::string& icon) {
    auto config = std::make_shared<ResourceConfig>();
    config->m_ResourceIcon = icon;
    return ViewConfigAsset{typeid(ResourceConfig), config};
}

class AssetsCollectionTest : public testing_support::EngineTest {};

// Creates the collector for each test but leaves the wiring to the test, since each one needs
// different components beside it in the context.
class ViewBundlesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        collector = world_tests::Make<LocationsViewCollector>("LocationsViewCollector");
    }
    // Takes the list by value, so adding the collector does not change the caller's list. The
    // context is kept in a member and so outlives this call; a test calls this once, before its
    // first download.
    void Wire(std::vector<engine::Component*> components) {
        components.push_back(collector);
        m_Context = world_tests::Wire(components);
    }
    // Counts the answers of one download.
    struct Answers {
        int success = 0;
        int fail = 0;
    };
    // Both callbacks hold a reference to the counter and may run on a later frame, so the counter
    // must live in the scope that also runs the frames.
    void Download(const std::string& path, Answers& answers) {
        collector->DownloadLocationViewAsset(path, [&answers] { ++answers.success; }, [&answers] { ++answers.fail; });
    }

    LocationsViewCollector* collector = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

// Bundles of the test's own, so broken ones can be tried.
class OwnBundlesTest : public ViewBundlesTest {
protected:
    void SetUp() override {
        ViewBundlesTest::SetUp();
        // The root is static and shared by the whole process. It is remembered before it is
        // replaced, so that TearDown can put it back; otherwise later tests would look for their
        // bundles in this test's folder.
        m_OldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_DataDir / "assets");
        Wire({});
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        ViewBundlesTest::TearDown();
    }
    // Write("resources/gold", "viewConfig.json", ...) creates
    // assets/Bundles/resources/gold/viewConfig.json under the data directory. The folders come
    // first, as a file stream does not create them. The stream is a temporary, so the text is
    // flushed and closed before the function returns.
    void Write(const std::string& bundle, const std::string& asset, const std::string& text) {
        auto file = m_DataDir / "assets" / "Bundles" / bundle / asset;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path m_OldRoot;
};

TEST_F(AssetsCollectionTest, KeepsTheFirstAssetOfANameAndHandsItOutByItsOwnTypeOnly) {
    auto& log = m_Log;
    LocationsAssetsCollection collection;
    auto gold = Resource("ore_gold");
    auto iron = Resource("ore_iron");
    collection.Add("resources/a", &gold);
    // The second asset under a held name is dropped: the icon read back below is still ore_gold.
    collection.Add("resources/a", &iron);
    ASSERT_NE(collection.Get<ResourceConfig>("resources/a"), nullptr);
    EXPECT_EQ(collection.Get<ResourceConfig>("resources/a")->m_ResourceIcon, "ore_gold");
    // The name is held, but as a ResourceConfig. Asking for another type gives null and is logged
    // as an asset that the collection doesn't contain.
    EXPECT_EQ(collection.Get<ParalaxConfig>("resources/a"), nullptr);
    EXPECT_TRUE(log.Contains("LocationsAssetsCollection >>> collection doesn't contain asset resources/a"));

    collection.Add("resources/b", nullptr);
    collection.AddOther("view_common/c", nullptr);
    EXPECT_TRUE(log.Contains("LocationsAssetsCollection >>> asset resources/b is null"));
    EXPECT_TRUE(log.Contains("LocationsAssetsCollection >>> data loader view_common/c is null"));
    EXPECT_FALSE(collection.Contains("resources/b"));
    EXPECT_FALSE(collection.Contains("view_common/c"));
    // The refused null did not reserve the name, so a real loader can still take it. Contains also
    // sees entries that have no typed config.
    collection.AddOther("view_common/c", std::make_shared<NoAssets>());
    EXPECT_TRUE(collection.Contains("view_common/c"));
}

TEST_F(OwnBundlesTest, ABundleIsReadAsItsViewConfigsTypeOrKeptWithoutOne) {
    Write("resources/gold", "viewConfig.json", R"({"type": "ResourceConfig", "m_ResourceIcon": "ore_gold"})");
    Write("view_common/common", "sprites.json", R"({"sprites": []})");
    // Leaves out m_ResourceIcon, which a ResourceConfig must have. The next bundle is valid JSON,
    // but its type is unknown.
    Write("mines/broken", "viewConfig.json", R"({"type": "ResourceConfig"})");
    Write("mines/strange", "viewConfig.json", R"({"type": "SpaceshipConfig"})");
    Answers gold, common, broken, strange, missing;
    Download("resources/gold", gold);
    Download("view_common/common", common);
    Download("mines/broken", broken);
    Download("mines/strange", strange);
    Download("mines/missing", missing);
    // The request has only been queued; nothing is held until a frame has run.
    EXPECT_FALSE(collector->HasLocationViewAsset("resources/gold"));
    Frames(1, 0.0);

    auto resource = collector->GetLocationViewAsset<ResourceConfig>("resources/gold");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->m_ResourceIcon, "ore_gold");
    // The JSON does not mention this field, so it reads as true and no error is logged, unlike the
    // required icon.
    EXPECT_TRUE(resource->m_NeedSetTargetScaleTrolley);
    // Without a view config, or with one that does not read, the bundle is still held, so
    // its location can be entered; what is wrong is logged.
    EXPECT_TRUE(collector->HasLocationViewAsset("view_common/common"));
    EXPECT_TRUE(collector->HasLocationViewAsset("mines/broken"));
    EXPECT_TRUE(collector->HasLocationViewAsset("mines/strange"));
    EXPECT_TRUE(m_Log.Contains("LocationsViewCollector >>> broken view config mines/broken/viewConfig: \"m_ResourceIcon\" missing"));
    EXPECT_TRUE(m_Log.Contains("LocationsViewCollector >>> broken view config mines/strange/viewConfig: unknown type \"SpaceshipConfig\""));
    EXPECT_FALSE(collector->HasLocationViewAsset("mines/missing"));
    // Success means that the bundle was found, not that its view config could be read: the broken
    // and the strange one also report one success and no failure.
    for (const Answers* a : {&gold, &common, &broken, &strange}) EXPECT_EQ((std::pair{a->success, a->fail}), (std::pair{1, 0}));
    EXPECT_EQ((std::pair{missing.success, missing.fail}), (std::pair{0, 1}));

    // Held already: answered at once, without a request.
    Download("resources/gold", gold);
    // No frame runs between the call and this check, so the second success came from inside
    // Download.
    EXPECT_EQ(gold.success, 2);
}

TEST_F(ViewBundlesTest, EveryShippedLocationNamesBundlesThatCarryItsViews) {
    LineViewConfigReaders::Register();
    auto* configs = world_tests::Make<LocationsConfigController>("LocationsConfigController");
    Wire({configs});
    LocationAssetPathBuilder paths;
    LocationViewAssetsBridge bridge(paths, configs, collector);
    const auto keys = configs->GetAllLocations();
    ASSERT_EQ(keys.size(), 62u);
    int answers = 0;
    for (const LocationKey& key : keys) {
        // Holds for every key, even where an earlier one asked for the same bundle, because no
        // frame runs inside this loop.
        EXPECT_FALSE(bridge.HasAssetsForLocation(key));
        bridge.Load(key, [&answers] { ++answers; }, [] { ADD_FAILURE() << "a shipped bundle is missing"; });
    }
    Frames(1, 0.0);
    // Each name gets its own answer, even if several locations share a bundle: 61 ordinary
    // locations with 6 names give 366, the event island adds 18, together 384.
    EXPECT_EQ(answers, 61 * 6 + 3 * 6);  // the event island carries the bundles of its three themes
    // Drops what was logged during loading, so the check for errors at the end covers only the
    // lookups below.
    m_Log.Clear();
    for (const LocationKey& key : keys) {
        EXPECT_TRUE(bridge.HasAssetsForLocation(key));
        // The event island's themes are checked one by one below.
        if (key.island == Island::EventLocation) continue;
        auto config = configs->GetLocation(key);
        const auto& names = config->AssetNamesCollection();
        for (const auto& byGroup : names.m_AssetNamesByGroup) {
            // A lookup by type gives null when the bundle carries another kind of config, so this
            // also catches a bundle filed under the wrong group.
            if (byGroup.Group() == ProductionGroup::Mine) EXPECT_NE(collector->GetLocationViewAsset<MineViewConfig>(byGroup.AssetPath()), nullptr);
            else if (byGroup.Group() == ProductionGroup::Lift) EXPECT_NE(collector->GetLocationViewAsset<LiftViewConfig>(byGroup.AssetPath()), nullptr);
            else EXPECT_NE(collector->GetLocationViewAsset<TradeViewConfig>(byGroup.AssetPath()), nullptr);
        }
        auto backdrop = collector->GetLocationViewAsset<ParalaxConfig>(names.m_ParalaxAssetName.AssetPath());
        // Stops the test here, because the next lines dereference the backdrop.
        ASSERT_NE(backdrop, nullptr) << key.ToString();
        // The backdrop carries the key of its location, so a config that names another location's
        // backdrop fails here.
        EXPECT_EQ(backdrop->Key(), key);
        EXPECT_NE(backdrop->Back(), nullptr);
        EXPECT_EQ(collector->GetLocationViewAsset<ResourceConfig>(names.m_ResourcesAssetName.AssetPath())->m_ResourceIcon, config->ResourceIcon());
        // Only presence is checked, since a common bundle may be held without a view config.
        EXPECT_TRUE(collector->HasLocationViewAsset(names.m_CommonAssetName.AssetPath()));
    }
    const auto themes = configs->GetLocationsAtIsland(Island::EventLocation).locations;
    // Keeps the loop below from passing on an empty or single-entry list.
    EXPECT_GE(themes.size(), 2u);
    for (const auto& theme : themes) {
        const auto& names = theme->AssetNamesCollection();
        auto backdrop = collector->GetLocationViewAsset<ParalaxConfig>(names.m_ParalaxAssetName.AssetPath());
        ASSERT_NE(backdrop, nullptr) << names.m_ParalaxAssetName.AssetPath();
        // Every theme's backdrop carries the island's first key, whichever theme it belongs to.
        EXPECT_EQ(backdrop->Key(), LocationKey(Island::EventLocation, Location::Location1));
        EXPECT_NE(backdrop->Back(), nullptr);
        EXPECT_EQ(collector->GetLocationViewAsset<ResourceConfig>(names.m_ResourcesAssetName.AssetPath())->m_ResourceIcon, theme->ResourceIcon());
    }
    EXPECT_TRUE(m_Log.Errors().empty()) << testing::PrintToString(m_Log.Errors());
}

TEST_F(ViewBundlesTest, TheEventIslandsKeyCoversTheBundlesOfEveryEventLocation) {
    auto* configs = world_tests::Make<LocationsConfigController>("LocationsConfigController");
    Wire({configs});
    auto big = std::make_shared<BigLocationsConfig>();
    IslandBlock event;
    event.island = Island::EventLocation;
    // Two event locations with their own backdrop, resource and mine bundles and one shared common
    // bundle. For i = 1 the names are paralax_1_2, resource_1_2 and mine_island2.
    for (int i = 0; i < 2; ++i) {
        auto location = std::make_shared<LocationConfig>();
        location->location = LocationKey(Island::EventLocation, static_cast<Location>(i));
        location->m_AssetNamesCollection.m_ParalaxAssetName.m_AssetPath = "paralaxes/paralax_1_" + std::to_string(i + 1);
        location->m_AssetNamesCollection.m_ResourcesAssetName.m_AssetPath = "resources/resource_1_" + std::to_string(i + 1);
        location->m_AssetNamesCollection.m_CommonAssetName.m_AssetPath = "view_common/view_common";
        location->m_AssetNamesCollection.m_AssetNamesByGroup = {{{"mines/mine_island" + std::to_string(i + 1)}, ProductionGroup::Mine}};
        event.locations.push_back(location);
    }
    big->islands.push_back(event);
    configs->SetBigLocationsConfig(big);
    LocationAssetPathBuilder paths;
    LocationViewAssetsBridge bridge(paths, configs, collector);
    int answers = 0;
    // Location7 is not among the two configured locations. The bundles of both are loaded all the
    // same, so for this island the location part of the key does not narrow the choice.
    bridge.Load({Island::EventLocation, Location::Location7}, [&answers] { ++answers; }, nullptr);
    Frames(1, 0.0);
    EXPECT_EQ(answers, 8);  // four names of each location, the common one twice
    EXPECT_TRUE(bridge.HasAssetsForLocation({Island::EventLocation, Location::Location1}));
    EXPECT_TRUE(collector->HasLocationViewAsset("mines/mine_island2"));
    // Only bundles named by a configured location are fetched, not whatever else lies beside them.
    EXPECT_FALSE(collector->HasLocationViewAsset("mines/mine_island3"));
    // Held: every bundle answers at once.
    bridge.Load({Island::EventLocation, Location::Location1}, [&answers] { ++answers; }, nullptr);
    // Eight more answers with no frame in between: they came during Load.
    EXPECT_EQ(answers, 16);
}

TEST_F(ViewBundlesTest, TheStartSceneWaitsForTheBundlesOfTheLocationsThePlayerKnows) {
    auto* configs = world_tests::Make<LocationsConfigController>("LocationsConfigController");
    auto* requesters = engine::GameObject::Create("StartLoads");
    auto* balance = requesters->AddComponent<StartBalanceLoadRequester>();
    auto* views = requesters->AddComponent<StartLocationsViewLoadRequester>();
    auto* newVersion = requesters->AddComponent<NewVersionController>();
    Wire({configs, views, balance, newVersion});

    // A new player: the first location only.
    EXPECT_EQ(views->ComputeElements(), (std::vector<LocationKey>{{Island::Island1, Location::Location1}}));

    GlobalLocationData record;
    record.AddLocation(LocationData({Island::Island1, Location::Location1}, true));
    record.AddLocation(LocationData({Island::Island1, Location::Location2}, true));
    LocationData notVisited({Island::Island1, Location::Location3}, true);
    // Opened but not yet visited, so it is left out of the expected list and its bundles are not
    // fetched at start.
    notVisited.m_NotVisited = true;
    record.AddLocation(notVisited);
    // Bought last and entered, though not opened (a damaged record): loaded all the same.
    record.AddLocation(LocationData({Island::Island2, Location::Location1}, false));
    record.last_opened_location = {Island::Island2, Location::Location1};
    // The record has no entry for this location; being the active one is enough to have it loaded.
    record.active_location = {Island::Island3, Location::Location2};
    std::string error;
    std::filesystem::create_directories(m_DataDir / "Data");
    // ComputeElements takes no record as an argument and reads the saved file, so the record has
    // to be on disk under this name first.
    ASSERT_TRUE(Controllers::DataLoading::DataLoaderFromFile().SaveData(
        record, Controllers::DataLoading::DataPathBuilder().Build("LocationsController"), &error))
        << error;
    // The comparison is sensitive to order: visited locations as recorded, then the last opened
    // one, then the active one.
    const std::vector<LocationKey> expected{{Island::Island1, Location::Location1},
                                            {Island::Island1, Location::Location2},
                                            {Island::Island2, Location::Location1},
                                            {Island::Island3, Location::Location2}};
    EXPECT_EQ(views->ComputeElements(), expected);
    // Killed between the two renames of a save pass: the record is in the pass on its way in.
    std::filesystem::rename(m_DataDir / "Data", m_DataDir / "Data.new");
    // The marker goes into the renamed folder, and the stream closes at the end of the statement,
    // so the file is complete before the next read.
    std::ofstream(m_DataDir / "Data.new" / Controllers::DataLoading::SavePassWriter::kMarker) << 5;
    EXPECT_EQ(views->ComputeElements(), expected);
    // The read also finished the interrupted pass: the record is back under Data, where later
    // reads expect it.
    EXPECT_TRUE(std::filesystem::exists(m_DataDir / "Data" / "LocationsController.data"));

    // The new-version stage starts the balance bundle and the views together, and is done
    // once both have reported.
    newVersion->Initing();
    // Both loads have started but no frame has run, so neither has reported yet.
    EXPECT_FALSE(newVersion->IsInitialized());
    EXPECT_FALSE(collector->HasLocationViewAsset("resources/resource_1_2"));
    Frames(1, 0.0);
    EXPECT_TRUE(newVersion->IsInitialized());
    LocationAssetPathBuilder paths;
    LocationViewAssetsBridge bridge(paths, configs, collector);
    for (const LocationKey& key : expected) EXPECT_TRUE(bridge.HasAssetsForLocation(key)) << key.ToString();
    // The location not yet visited stays without its bundles, which shows that the stage loaded
    // the computed list and not the whole island.
    EXPECT_FALSE(bridge.HasAssetsForLocation({Island::Island1, Location::Location3}));

    // Run again (the stage stepped back): everything is held, so it is done at once.
    newVersion->Initing();
    Frames(1, 0.0);
    EXPECT_TRUE(newVersion->IsInitialized());
}

}  // namespace
