/*
 * Runs the bundle loader, its queues, the controller's preload and the folder-based resources
 * loader against a test backend that serves small zip archives. The bundle tests obtain a manifest
 * first, since it supplies the addresses and hashes, then start a download and step the engine
 * until the callbacks have answered. Each archive's text names its own path, so an answer shows
 * which bundle arrived. The cache, the preferences, the server settings and the reachability
 * override are shared by the whole process, so the setup and the loops put back what they depend
 * on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "ZipArchive.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/AssetBundleLoader.h"
#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/BundleLoaderFromQueue.h"
#include "content/bundles/InternetChecker.h"
#include "content/bundles/LoadedBundle.h"
#include "content/bundles/ResourcesLoaderByFolder.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace bundle_queue_tests_file {

using namespace Common::AssetBundles;
using backend::Backend;
using Content::Settings::ServerSettings;

// Runs the routines started in the background.
class Host final : public engine::Component {};

// A bundle here is a zip with a single table whose text is chosen by the caller, which makes
// comparing texts enough to tell bundles apart.
std::string Archive(const std::string& text) { return testing_support::ZipArchive({{"Table.csv", text}}); }

// Gives each test a backend with five bundles, a reachable network, a fixed game version and a
// component to run background routines on.
class BundleQueueTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        // The base setup comes first, because the steps after it use the backend's address and
        // register bundles on it.
        BackendTest::SetUp();
        // Reachability is overridden so that the results do not depend on the network of the
        // machine that runs the tests.
        net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Application::SetVersion("1.0");
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        // The start categories and one bundle of a room that is not the common one.
        for (const char* path : {"content/tiles", "content/props", "rooms/common", "rooms/cave", "events/halloween"})
            m_Backend.SetBundle(path, Archive(std::string("of ") + path));
        m_Host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The settings outlive the test, so they are emptied here; otherwise the next test could
        // still find this backend's address in them.
        ServerSettings::Set({});
        BackendTest::TearDown();
    }
    // The download is a routine that moves only when advanced, and Advance returns true once it
    // has ended. The second check is needed because a routine can end without having brought a
    // manifest.
    void FetchManifest(AssetBundleLoader& loader) {
        auto manifest = loader.DownloadManifest({}, {}, {});
        ASSERT_TRUE(RunUntil([&] { return manifest.Advance(); }, 3000));
        ASSERT_TRUE(loader.GetManifestLoader().GetManifest());
    }
    std::string TextOf(const std::shared_ptr<LoadedBundle>& bundle) { return bundle ? bundle->LoadText("Table").value_or("<none>") : "<null>"; }

    // The loaders are given this checker's address. As a member of the fixture it outlives the
    // loaders, which are locals of the test bodies.
    Common::AssetBundles::InternetChecker m_Checker;
    engine::Component* m_Host = nullptr;
};

// Which start bundles the full preload fetches: every "content" and "events" bundle and the
// "common" room, less what the cache holds and what the project settings keep back.
TEST_F(BundleQueueTest, ThePreloadFetchesTheStartBundlesTheCacheLacksAndTheSettingsAllow) {
    const struct {
        const char* name;
        std::vector<std::string> cached;
        // No settings hold nothing back. In the third case the entry for halloween carries false
        // and events/halloween is missing from the expected list, while props carries true and
        // content/props stays in it. The entries name a bundle by the last part of its path.
        std::optional<ProjectSettings> settings;
        // Written in sorted order, because the names that arrive are sorted before the comparison;
        // the order of the downloads is not part of the test.
        std::vector<std::string> fetched;
    } cases[] = {
        {"nothing cached", {}, std::nullopt, {"content/props", "content/tiles", "events/halloween", "rooms/common"}},
        {"one cached", {"content/tiles"}, std::nullopt, {"content/props", "events/halloween", "rooms/common"}},
        {"held back", {}, ProjectSettings{{{"halloween", "", "", false}, {"props", "", "", true}}}, {"content/props", "content/tiles", "rooms/common"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start with an empty cache, or the bundles fetched by one case would
        // count as cached in the next.
        std::filesystem::remove_all(DownloadCache::Root());
        QueueHolder queue;
        AssetBundleLoader loader(&queue, &m_Checker, m_Host);
        FetchManifest(loader);
        auto manifest = loader.GetManifestLoader().GetManifest();
        // The cache is keyed by path and manifest hash. Storing the backend's own bytes under the
        // manifest's hash makes the bundle look like one from an earlier run, so the preload has
        // to leave it out.
        for (const std::string& path : c.cached) ASSERT_TRUE(DownloadCache::Store(path, manifest->GetAssetBundleHash(path), m_Backend.BundleBytes(path)));
        std::vector<std::string> fetched;
        auto preload = loader.AsyncLoadingAllBundles(m_Host, c.settings, manifest, {}, {}, {}, [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) {
            ASSERT_TRUE(ok);
            // Cuts the leading "of " from the text: "of content/tiles" becomes "content/tiles".
            fetched.push_back(TextOf(bundle).substr(3));
        });
        ASSERT_TRUE(RunUntil([&] { return preload.Advance(); }, 3000));
        std::sort(fetched.begin(), fetched.end());
        EXPECT_EQ(fetched, c.fetched);
        // Handing a bundle to the callback is not enough; it must also be found in the cache under
        // the hash the manifest gives for it.
        for (const std::string& path : c.fetched) EXPECT_TRUE(DownloadCache::Has(path, manifest->GetAssetBundleHash(path))) << path;
        EXPECT_FALSE(DownloadCache::Has("rooms/cave", manifest->GetAssetBundleHash("rooms/cave")));
        EXPECT_EQ(queue.Count(), 0);
    }
}

TEST_F(BundleQueueTest, APreloadWithNothingToFetchReportsTheFinalStepOnce) {
    QueueHolder queue;
    AssetBundleLoader loader(&queue, &m_Checker, m_Host);
    FetchManifest(loader);
    // The loader keeps its full manifest while the preload is handed this empty one, so the test
    // also shows that the argument decides what is fetched.
    auto empty = AssetBundleManifest::FromJson(nlohmann::json::parse(R"({"common": []})"), "test");
    ASSERT_TRUE(empty);
    std::vector<std::string> progress;
    std::vector<bool> completions;
    // Taken after the manifest has been fetched, so that the comparison at the end covers the
    // preload alone.
    const int hits = m_Backend.Hits(Backend::Bundle);
    auto preload = loader.AsyncLoadingAllBundles(
        m_Host, std::nullopt, empty, {}, {}, [&](float p, const std::string& file, float length, const std::string& unit) {
            progress.push_back(std::to_string(p) + " " + file + " " + std::to_string(length) + " [" + unit + "]");
        },
        [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) { completions.push_back(bundle == nullptr && !ok); });
    ASSERT_TRUE(RunUntil([&] { return preload.Advance(); }, 100));
    // to_string writes six decimals, so a progress of 1 reads 1.000000 and the length 0 reads
    // 0.000000; the brackets make the empty unit visible.
    EXPECT_EQ(progress, (std::vector<std::string>{"1.000000 final 0.000000 []"}));
    // A true in this list stands for a callback that got a null bundle and ok false. Having
    // nothing to fetch is thus answered once, and not as a success.
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), hits);

    // No manifest at all is refused the same way.
    completions.clear();
    auto none = loader.AsyncLoadingAllBundles(m_Host, std::nullopt, nullptr, {}, {}, {}, [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) {
        completions.push_back(bundle == nullptr && !ok);
    });
    ASSERT_TRUE(RunUntil([&] { return none.Advance(); }, 100));
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_TRUE(m_Log.Contains("Null Manifest!"));
}

// The controller's full preload after the start: online it fills the cache and reports
// success; when the update needs the network and there is none, it does not start.
TEST_F(BundleQueueTest, TheControllersPreloadFillsTheCacheOnlineAndWaitsForTheNetworkItNeeds) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        std::filesystem::remove_all(DownloadCache::Root());
        // Keeps the stored version equal to the 1.0 that SetUp gives the application, with the
        // same starting point in both rounds.
        engine::PlayerPrefs::SetString(VersionValidator::AppVersionKey, "1.0");
        net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto* controller = engine::GameObject::Create("AssetBundles")->AddComponent<AssetBundleController>();
        controller->m_InternetChecker = &m_Checker;
        controller->PreInit();
        controller->Initing();
        ASSERT_TRUE(RunUntil([&] { return controller->IsInitialized(); }, 3000));
        std::optional<bool> result;
        controller->OnComplete = [&](bool ok) { result = ok; };
        // The network goes away only now, after the start, which had to download its manifest.
        // Taken away earlier, it would test the start and not the preload.
        if (!online) net::Http::SetReachabilityOverride(net::NetworkReachability::NotReachable);
        // Leaves only messages from the preload in the log, so those of the start cannot satisfy
        // the checks below.
        m_Log.Clear();
        controller->DownloadRestBundles();
        // The outcome of the wait is deliberately left unchecked: offline no answer is expected,
        // so the wait runs to its limit and result stays empty.
        RunUntil([&] { return result.has_value(); }, 1200);
        auto manifest = controller->GetAssetBundleLoader()->GetManifestLoader().GetManifest();
        const Hash128 hash = manifest->GetAssetBundleHash("events/halloween");
        // One expectation serves both rounds: online the bundle must be in the cache, offline it
        // must not be.
        EXPECT_EQ(DownloadCache::Has("events/halloween", hash), online);
        if (online) {
            ASSERT_TRUE(result);
            EXPECT_TRUE(*result);
            EXPECT_TRUE(m_Log.Contains("LOADING >>> Success"));
        } else {
            EXPECT_FALSE(result) << "the preload did not start";
            EXPECT_TRUE(m_Log.Contains("AssetBundles >>> Need internet"));
        }
        // The next round creates its own controller, so this one has to be gone before that and
        // not merely marked for removal.
        engine::Object::DestroyImmediate(controller->GetGameObject());
    }
}

// Follows three requests for two bundles through the component queue: tiles starts at once, props
// waits, and the second request for props joins the one that is waiting.
TEST_F(BundleQueueTest, TheComponentQueueDownloadsABundleQueuedTwiceOnceAndAnswersBoth) {
    auto* component = engine::GameObject::Create("Queue")->AddComponent<BundleLoaderFromQueue>();
    AssetBundleLoader loader(component, &m_Checker, m_Host);
    FetchManifest(loader);
    const auto manifest = loader.GetManifestLoader().GetManifest();
    const int hits = m_Backend.Hits(Backend::Bundle);
    std::vector<std::string> answers;
    int noInternet = 0;
    auto info = [&](const std::string& path) { return BundleLoadingInfo(manifest->GetBundleUrl(path), path); };
    auto answer = [&](const char* who) {
        // The returned callback outlives this call, so who is captured by value; answers lives in
        // the test body and can be captured by reference.
        return [&answers, who, this](const std::shared_ptr<LoadedBundle>& bundle, bool ok) { answers.push_back(std::string(who) + (ok ? " " : " failed ") + TextOf(bundle)); };
    };
    component->Enqueue(info("content/tiles"), [&] { ++noInternet; }, {}, answer("first"));
    component->Enqueue(info("content/props"), [&] { ++noInternet; }, {}, answer("second"));
    // The name matches an entry that is still waiting, so no new entry is made; only the callback
    // is added, and it must be answered with the same bundle.
    component->Enqueue(info("content/props"), [&] { ++noInternet; }, {}, answer("third"));
    // Three requests leave a count of 1: tiles has already been taken out by the pump and the two
    // requests for props share one entry.
    EXPECT_EQ(component->Count(), 1) << "the first went straight to the pump";
    EXPECT_TRUE(m_Log.Contains("you already added this bundle to queue"));
    ASSERT_TRUE(component->Contains("content/props").Success);
    EXPECT_FALSE(component->Contains("content/tiles").Success);
    EXPECT_FALSE(component->Dequeue()) << "entries leave only through the pump";
    // Three answers alone do not show that the pump has finished, so the wait also asks for it to
    // stop loading before the log and the hits are read.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3 && !component->IsLoading(); }, 3000));
    EXPECT_EQ(answers, (std::vector<std::string>{"first of content/tiles", "second of content/props", "third of content/props"}));
    // Two downloads serve three answers: one for tiles and one for props.
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle) - hits, 2);
    EXPECT_EQ(noInternet, 0);
    // The loader made no request of its own here, yet its collection holds the bundle, because
    // what the queue downloads is recorded with the loader that was given the queue.
    EXPECT_TRUE(loader.GetBundleCollection().Contains("content/props"));
    EXPECT_TRUE(m_Log.Contains("All bundles download"));
}

// Given the component queue, the loader's server downloads go through it, and what they
// bring is held by the loader like any download.
TEST_F(BundleQueueTest, TheLoaderDownloadsThroughTheComponentQueueItIsGiven) {
    auto* component = engine::GameObject::Create("Queue")->AddComponent<BundleLoaderFromQueue>();
    AssetBundleLoader loader(component, &m_Checker, m_Host);
    FetchManifest(loader);
    std::vector<std::string> answers;
    auto public_chain = loader.DownloadBundle("content/tiles", [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) {
        answers.push_back((ok ? "" : "failed ") + TextOf(bundle));
    }, {}, false);
    ASSERT_TRUE(RunUntil([&] { return public_chain.Advance(); }, 3000));
    EXPECT_EQ(answers, (std::vector<std::string>{"of content/tiles"}));
    // This line in the log tells the queue's download from one the loader makes directly; the text
    // of the bundle would be the same either way.
    EXPECT_TRUE(m_Log.Contains("url [/bundles/content/tiles.bundle] bundle [content/tiles] start load"));
    EXPECT_EQ(TextOf(loader.GetBundleCollection().GetBundle("content/tiles")), "of content/tiles");
}

// One try each: bytes that are not the manifest's build and a failing server both end in a
// failed answer and one no-internet call, and nothing is kept.
TEST_F(BundleQueueTest, TheComponentQueueRefusesWhatItCannotHaveInOneTry) {
    for (const char* fault : {"wrong_hash", "500"}) {
        SCOPED_TRACE(fault);
        auto* component = engine::GameObject::Create("Queue")->AddComponent<BundleLoaderFromQueue>();
        AssetBundleLoader loader(component, &m_Checker, m_Host);
        FetchManifest(loader);
        // Set after the manifest has been fetched and tied to bundle requests, so the fault
        // strikes the download under test.
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse(fault)));
        const int hits = m_Backend.Hits(Backend::Bundle);
        std::vector<bool> answers;
        int noInternet = 0;
        const auto manifest = loader.GetManifestLoader().GetManifest();
        component->Enqueue(BundleLoadingInfo(manifest->GetBundleUrl("content/tiles"), "content/tiles"), [&] { ++noInternet; }, {},
                           [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) { answers.push_back(bundle == nullptr && !ok); });
        ASSERT_TRUE(RunUntil([&] { return !answers.empty() && !component->IsLoading(); }, 3000));
        EXPECT_EQ(answers, (std::vector<bool>{true}));
        EXPECT_EQ(noInternet, 1);
        EXPECT_EQ(m_Backend.Hits(Backend::Bundle) - hits, 1);
        EXPECT_FALSE(loader.GetBundleCollection().Contains("content/tiles"));
        // Bytes with the wrong hash must not stay in the cache, where a later load could take them
        // for the manifest's build.
        EXPECT_TRUE(DownloadCache::Versions("content/tiles").empty());
        // A default fault switches the failure off again, so it does not reach into the next
        // round.
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, backend::Fault{}));
        engine::Object::DestroyImmediate(component->GetGameObject());
    }
}

// The game's own resource folders, read by kind.
TEST_F(BundleQueueTest, TheResourcesLoaderReadsAFolderOrAFileByKind) {
    ResourcesLoaderByFolder loader(m_Host);
    // The kind is part of the lookup: Data/AssetBundlesConfig is found as text but not as a
    // sprite. A path that climbs out with ".." gets the same answer as a folder that does not
    // exist.
    const struct {
        const char* path;
        bool sprites;
        bool found;
        const char* contains;
    } cases[] = {
        {"Sprites", true, true, "manager"},
        {"Data/AssetBundlesConfig", false, true, "AssetBundlesConfig"},
        {"Data/AssetBundlesConfig", true, false, ""},
        {"NoSuchFolder", false, false, ""},
        {"../outside", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each failing case has to write its own message, so earlier ones are removed.
        m_Log.Clear();
        std::vector<std::string> names;
        bool found = false;
        if (c.sprites) {
            std::vector<SpriteResource> assets;
            found = loader.TryLoadAllAssets(c.path, assets);
            for (const auto& asset : assets) names.push_back(asset.name);
        } else {
            std::vector<TextResource> assets;
            found = loader.TryLoadSubAssets(c.path, assets);
            for (const auto& asset : assets) names.push_back(asset.name);
        }
        EXPECT_EQ(found, c.found);
        // The return value and the list must agree: a false result leaves the list empty, a true
        // one puts at least one asset in it.
        EXPECT_EQ(!names.empty(), c.found);
        if (c.found) EXPECT_NE(std::find(names.begin(), names.end(), c.contains), names.end());
        else EXPECT_TRUE(m_Log.Contains(std::string("Can't load multiple resources: ") + c.path));
    }
}

TEST_F(BundleQueueTest, TheResourcesLoaderLoadsOneAssetInTheBackgroundOnlyWithAHost) {
    ResourcesLoaderByFolder hosted(m_Host);
    std::vector<std::string> answers;
    auto answer = [&](std::optional<TextResource> asset, bool ok) { answers.push_back((ok ? "" : "failed ") + (asset ? asset->name : std::string("none"))); };
    // The returned true says that the request was taken on, not that the asset exists. The missing
    // name and the empty one return true as well, and their failure comes through the callback.
    EXPECT_TRUE(hosted.LoadAssetAsync<TextResource>("Data/AssetBundlesConfig", answer));
    EXPECT_TRUE(hosted.LoadAssetAsync<TextResource>("Data/Nothing", answer));
    EXPECT_TRUE(hosted.LoadAssetAsync<TextResource>("", answer));
    EXPECT_EQ(answers, (std::vector<std::string>{"failed none"})) << "an empty name answers at once";
    Frames(2);
    // The empty name was asked for last but stands first because it needs no background work; the
    // other two follow in the order they were asked for.
    EXPECT_EQ(answers, (std::vector<std::string>{"failed none", "AssetBundlesConfig", "failed none"}));
    EXPECT_TRUE(m_Log.Contains("Can't load resource: Data/Nothing"));

    ResourcesLoaderByFolder unhosted(nullptr);
    // Without a host there is nothing to run the background routine on, so the request is turned
    // down through the return value.
    EXPECT_FALSE(unhosted.LoadAssetAsync<TextResource>("Data/AssetBundlesConfig", answer));
}

}  // namespace bundle_queue_tests_file
