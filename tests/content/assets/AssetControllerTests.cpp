/*
 * An asset controller is run against a small bundle zipped in memory, to pin down when assets
 * load, are shared and are released. A request hands back a handle at once, and Frames lets the
 * pending load finish, so the tests check the state before and after advancing. The facility's
 * load counter shows whether a request caused real work or reused an earlier one. Loaded and
 * unloaded events are gathered in two lists, compared as a whole so that an extra or misplaced
 * event fails too.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZipArchive.h"
#include "EngineFixture.h"
#include "content/assets/AssetController.h"
#include "content/assets/BundleAssetFacility.h"

namespace asset_controller_tests_file {

using Common::AssetBundles::LoadedBundle;
using Common::Assets::Asset;
using Common::Assets::AssetController;
using Common::Assets::AssetHandle;
using Common::Assets::BundleAssetFacility;
using Common::Assets::SpriteAsset;
using Common::Assets::TextAsset;

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) { return testing_support::ZipArchive(entries); }

// One bundle with a config, two sprites and a label over all three.
class AssetControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The two index files give the bundle its sprite names and labels, while the config is an
        // entry of its own. The label refers to it as "Config", without the extension.
        m_Bundles["view/fruit"] = LoadedBundle::Open(Archive({{"Config.json", R"({"speed": 2})"},
                                                              {"sprites.json", R"({"sprites": ["apple", "pear"]})"},
                                                              {"labels.json", R"({"Fruit": ["apple", "pear", "Config"], "Empty": []})"}}),
                                                     "fruit");
        // A fatal failure here makes gtest skip the test body, so no test runs without a
        // controller. TearDown still runs, and resetting the empty pointers does no harm.
        ASSERT_TRUE(m_Bundles["view/fruit"]);
        // The lambda returns a copy of the map as it stands at that call, and reads it through the
        // fixture.
        m_Facility = std::make_shared<BundleAssetFacility>([this] { return m_Bundles; });
        m_Controller = std::make_unique<AssetController>(m_Facility);
        // Subscribed before any request is made, so the lists hold every event from the first load
        // on.
        m_LoadedWatch = m_Controller->OnAssetLoaded.Subscribe([this](const std::string& key, const std::shared_ptr<AssetHandle>&) { m_Loaded.push_back(key); });
        m_UnloadedWatch = m_Controller->OnAssetUnloaded.Subscribe([this](const std::string& key) { m_Unloaded.push_back(key); });
    }
    // The subscriptions end while the controller that raises the events still exists, and the
    // controller goes before the engine it runs on.
    void TearDown() override {
        m_LoadedWatch.Reset();
        m_UnloadedWatch.Reset();
        m_Controller.reset();
        EngineTest::TearDown();
    }

    BundleAssetFacility::Bundles m_Bundles;
    std::shared_ptr<BundleAssetFacility> m_Facility;
    std::unique_ptr<AssetController> m_Controller;
    std::vector<std::string> m_Loaded, m_Unloaded;
    engine::Subscription m_LoadedWatch, m_UnloadedWatch;
};

TEST_F(AssetControllerTest, TwoRequestsInOneFrameShareOneLoadAndALaterOneFindsItLoaded) {
    std::shared_ptr<AssetHandle> first, second, third;
    EXPECT_FALSE(m_Controller->TryGetOrLoadObjectAsync("apple", first));
    EXPECT_FALSE(m_Controller->TryGetOrLoadObjectAsync("apple", second));
    // The counter rises when the load starts, before any frame has passed; the second request
    // joined the first.
    EXPECT_EQ(m_Facility->Loads(), 1);
    EXPECT_TRUE(m_Controller->IsLoading("apple"));
    std::shared_ptr<const SpriteAsset> sprite;
    EXPECT_FALSE(m_Controller->TryGetObject("apple", sprite));  // still loading
    EXPECT_FALSE(sprite);

    Frames(2);
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    // Both handles lead to the same asset object, not to two equal ones.
    EXPECT_EQ(first->Result(), second->Result());
    ASSERT_TRUE(first->As<SpriteAsset>());
    EXPECT_EQ(first->As<SpriteAsset>()->Sprite(), "apple");
    EXPECT_EQ(first->As<SpriteAsset>()->BundlePath(), "view/fruit");
    // One load raises one event, however many requests waited for it.
    EXPECT_EQ(m_Loaded, std::vector<std::string>{"apple"});

    // Once loaded, the call returns true and the handle is complete without another frame.
    EXPECT_TRUE(m_Controller->TryGetOrLoadObjectAsync("apple", third));
    EXPECT_TRUE(third->IsDone());
    EXPECT_EQ(m_Facility->Loads(), 1);
    EXPECT_TRUE(m_Controller->TryGetObject("apple", sprite));
    EXPECT_TRUE(sprite);
    // Loaded as a sprite, it is not a text asset.
    std::shared_ptr<const TextAsset> text;
    EXPECT_FALSE(m_Controller->TryGetObject("apple", text));
}

// The unload comes before any frame has run, so the load is still under way when its handle is
// released. The frames after it give the abandoned load time to finish, which must neither mark
// the name as loaded nor raise the loaded event.
TEST_F(AssetControllerTest, UnloadReleasesAtOnceAndALateCompletionDoesNotMakeTheNameLoaded) {
    std::shared_ptr<AssetHandle> handle;
    m_Controller->TryGetOrLoadObjectAsync("Config", handle);
    m_Controller->Unload("Config");
    EXPECT_TRUE(handle->IsReleased());
    EXPECT_EQ(m_Unloaded, std::vector<std::string>{"Config"});
    Frames(2);
    EXPECT_FALSE(m_Controller->IsLoaded("Config"));
    EXPECT_FALSE(m_Controller->IsLoading("Config"));
    EXPECT_TRUE(m_Loaded.empty());

    // A name never loaded: an information line, no event.
    m_Controller->Unload("pear");
    // The text says that the unload of 'pear' could not be done because it is neither loading nor
    // loaded. It is matched literally, so rewording it in the controller breaks this check.
    EXPECT_TRUE(m_Log.Contains("AssetController: Не удалось выполнить операцию - Unload RuntimeKey 'pear': не загружается и не загружен."));
    EXPECT_TRUE(m_Log.Errors().empty());
    // Still the one event from Config.
    EXPECT_EQ(m_Unloaded.size(), 1u);
}

// The names cover relative, absolute and bundle-qualified paths, the index files without their
// extension, and "Apple", which differs from a listed sprite only in case: lookup is exact.
TEST_F(AssetControllerTest, ANameFromATableIsLookedUpInTheIndexNeverFollowedAsAPath) {
    // Names a downloaded table might carry, each as it might try to leave the bundle or reach
    // its index files: none finds anything, and each load still completes.
    for (const std::string name : {"../fruit/Config", "view/fruit/Config", "/etc/passwd", "Config.json/../Config", "sprites", "labels", "Apple", ""}) {
        SCOPED_TRACE(name);
        std::shared_ptr<AssetHandle> handle;
        m_Controller->TryGetOrLoadObjectAsync(name, handle);
        Frames(2);
        ASSERT_TRUE(handle->IsDone());
        // A failed load still completes its handle, with no result and a reason in Error, so
        // waiting code is not left hanging.
        EXPECT_FALSE(handle->Result());
        EXPECT_FALSE(handle->Error().empty());
        // The failed load is recorded: the name counts as loaded, with nothing in it.
        std::shared_ptr<const Asset> asset;
        EXPECT_TRUE(m_Controller->TryGetObject(name, asset));
        EXPECT_FALSE(asset);
    }
    // The config itself is found by its name, with or without its extension.
    for (const std::string name : {"Config", "Config.json"}) {
        std::shared_ptr<AssetHandle> handle;
        m_Controller->TryGetOrLoadObjectAsync(name, handle);
        Frames(2);
        ASSERT_TRUE(handle->As<TextAsset>()) << name;
        EXPECT_EQ(handle->As<TextAsset>()->Text(), R"({"speed": 2})");
    }
}

TEST_F(AssetControllerTest, ALabelSharesWhatIsLoadedAndUnloadingItReleasesEveryAssetOfIt) {
    std::shared_ptr<AssetHandle> apple;
    m_Controller->TryGetOrLoadObjectAsync("apple", apple);
    Frames(2);
    ASSERT_EQ(m_Facility->Loads(), 1);

    // Both label loads start before a frame passes, so they overlap on pear as well as on the
    // apple already in memory.
    auto all = m_Controller->LoadAssetByLabelAsync("Fruit");
    auto sprites = m_Controller->LoadAssetByLabelAsync<SpriteAsset>("Fruit");
    Frames(3);
    ASSERT_TRUE(all->IsDone());
    ASSERT_EQ(all->Result().size(), 3u);
    EXPECT_EQ(all->Result()[0], apple);  // shared, in the label's order
    EXPECT_EQ(all->Result()[1]->Key(), "pear");
    EXPECT_EQ(all->Result()[2]->Key(), "Config");
    // One load for apple earlier plus two now makes three; the sprite-only request adds none.
    EXPECT_EQ(m_Facility->Loads(), 3);  // pear and Config only
    ASSERT_TRUE(sprites->IsDone());
    // The type filters the label: Config is a text asset, so two of the three remain.
    EXPECT_EQ(sprites->Result().size(), 2u);
    EXPECT_TRUE(m_Log.Contains("loaded into memory in ["));

    // The same label and type again: still loaded, and said so.
    auto again = m_Controller->LoadAssetByLabelAsync("Fruit");
    Frames(3);
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(m_Log.Contains("Assets have already been uploaded"));

    // By name: only the names asked for; the others stay loaded.
    std::optional<std::map<std::string, std::shared_ptr<const SpriteAsset>>> map;
    // The optional tells a callback that has not run from one that delivered an empty map. Of the
    // names asked for, "plum" is not under the label and is left out without an error, and apple
    // is omitted because it was not asked for.
    m_Controller->LoadAssetByLabelAsyncToMap<SpriteAsset>("Fruit", {"pear", "plum"},
                                                          [&map](auto result, const std::string&) { map = std::move(result); });
    Frames(3);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->size(), 1u);
    EXPECT_EQ(map->at("pear")->Sprite(), "pear");
    // Emptied again, so the next check proves that the second callback ran.
    map.reset();
    m_Controller->LoadAssetByLabelAsyncToMap<SpriteAsset>("Fruit", {"plum"}, [&map](auto result, const std::string&) { map = std::move(result); });
    Frames(3);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
    EXPECT_TRUE(m_Controller->IsLoaded("pear"));

    // Blank labels do nothing; a real one releases all three.
    m_Controller->UnloadByLabel("  ");
    Frames(2);
    EXPECT_TRUE(m_Unloaded.empty());
    m_Controller->UnloadByLabel("Fruit");
    Frames(2);
    // One event per asset, in the label's order. Loads are not counted by requester: apple was
    // asked for by name and through several label loads, yet one unload releases it, including the
    // handle from the first request.
    EXPECT_EQ(m_Unloaded, (std::vector<std::string>{"apple", "pear", "Config"}));
    EXPECT_TRUE(apple->IsReleased());
    EXPECT_FALSE(m_Controller->IsLoaded("Config"));

    // A label no bundle has cannot be unloaded, and says so; its load completes empty-handed.
    m_Controller->UnloadByLabel("Vegetables");
    auto none = m_Controller->LoadAssetByLabelAsync("Vegetables");
    Frames(2);
    EXPECT_TRUE(m_Log.Contains("AssetController: не удалось выгрузить 'Vegetables'"));
    // An unknown label ends like an unknown name: the handle is done, has nothing in it and
    // carries an error.
    EXPECT_TRUE(none->IsDone());
    EXPECT_TRUE(none->Result().empty());
    EXPECT_FALSE(none->Error().empty());
}

}  // namespace
