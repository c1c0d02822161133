/*
 * Runs the bundle code against a local test backend that can be told to misbehave, and checks what
 * ends up loaded, cached, logged and requested. The fixture tests either restart the whole engine
 * through Start(), which puts a controller and a requester on a new game object, or drive a
 * loader's download routine by hand until it reports its end. The cache on disk, the stored
 * preferences, the backend's hit counts and the reachability checker outlive a restart, so tests
 * with several cases reset what they depend on at the top of each pass. The plain tests feed
 * manifests and archives built in memory to the readers and need no server.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <zip.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ZipArchive.h"
#include "BackendFixture.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/AssetBundleLoader.h"
#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/InternetChecker.h"
#include "content/bundles/LoadedBundle.h"
#include "content/bundles/ManifestLoader.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace bundle_loading_tests_file {

using namespace Common::AssetBundles;
using backend::Backend;
using backend::FaultMode;
using Content::Settings::ServerSettings;

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) { return testing_support::ZipArchive(entries); }

// A file that cannot be read comes back as an empty string, so a test that compares against
// shipped content has to rule out the empty result first or it would compare nothing with nothing.
std::string Shipped(const std::string& path) { return engine::ReadWholeFile(StreamingAssetsService::PathInStreamingAssets(path)).value_or(""); }

class BundleStartTest : public testing_support::BackendTest {
protected:
    // The base class goes first because the server settings need the address of its running
    // backend. The version is pinned to 1.0 so that a later SetVersion("1.1") counts as an update
    // and a plain restart does not.
    void SetUp() override {
        BackendTest::SetUp();
        net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Application::SetVersion("1.0");
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }
    // The settings name the backend of this one test, so they are cleared before the base class
    // takes that backend down.
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }

    // One start of the bundle engine, as the start scene runs it; true once the manifest step
    // and the localization bundle are done.
    bool Start() {
        // The old object is destroyed at once, not at the end of a frame, so that two engines
        // never run side by side. Pointers and references taken from the earlier controller, such
        // as its loader, are invalid after this line; the two members are assigned again below.
        if (m_Object) engine::Object::DestroyImmediate(m_Object);
        m_Object = engine::GameObject::Create("AssetBundles");
        m_Controller = m_Object->AddComponent<AssetBundleController>();
        m_Requester = m_Object->AddComponent<BundlesDataLoadRequester>();
        m_Requester->m_BundleController = m_Controller;
        // The start scene gives both the game's own checker; the device's reachability is pinned.
        m_Controller->m_InternetChecker = &m_Checker;
        m_Requester->m_InternetChecker = &m_Checker;
        // Both components are fully wired by now, and the controller is initialised ahead of the
        // requester that points at it.
        m_Controller->PreInit();
        m_Controller->Initing();
        m_Requester->Initing();
        // Frames have to be run for the start to make progress. False means it did not finish
        // within the limit, which callers assert on, so a start that hangs shows up as a failed
        // test and not as a stuck run.
        return RunUntil([&] { return m_Controller->IsInitialized() && m_Requester->IsLocalizeWasLoaded(); }, 3000);
    }
    // The text of one asset of `path`, once the requester has answered.
    std::string Load(const std::string& path, const std::string& asset) {
        // Three outcomes can be told apart: the asset's text, "<missing>" when the bundle loaded
        // but has no such asset, and an empty string when the request failed. Both callbacks set
        // the flag, so a failure ends the wait as quickly as a success does.
        bool done = false;
        std::string text;
        m_Requester->RequestDataLoader(
            path, [&](std::shared_ptr<Utility::IDataLoader> loader) {
                done = true;
                text = loader->LoadText(asset).value_or("<missing>");
            },
            [&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 3000)) << path;
        return text;
    }
    // The bundle the requester holds for `path`, as its archive bytes would open.
    std::shared_ptr<LoadedBundle> Held(const std::string& path) { return m_Controller->GetAssetBundleLoader()->GetBundleCollection().GetBundle(path); }

    // One checker serves both components and also the loaders that tests build themselves. It is
    // not renewed by Start(), so a case that ended with the network counted as down leaves it that
    // way until SetInternetReachable(true) is called.
    Common::AssetBundles::InternetChecker m_Checker;
    // Null until the first Start(); each further start destroys this object and puts a new one
    // here. The two component pointers below belong to it and share its lifetime.
    engine::GameObject* m_Object = nullptr;
    AssetBundleController* m_Controller = nullptr;
    BundlesDataLoadRequester* m_Requester = nullptr;
};

TEST_F(BundleStartTest, AFreshStartDownloadsAndCachesAndTheNextStartReadsTheCache) {
    ASSERT_TRUE(Start());
    EXPECT_NE(Load("common/balance", "MineBalanceTemplate"), "<missing>");
    // One request is the localization bundle fetched by the start itself, the other the balance
    // bundle fetched by Load. The count runs on over the second start, so it has to stay at 2
    // there.
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), 2);
    // A cached version is named by the MD5 of the archive's bytes, so the expected name is worked
    // out from what the backend serves and not read from the cache under test.
    const std::string localizationHash = Hash128::Md5Of(m_Backend.BundleBytes("common/localization")).ToString();
    ASSERT_EQ(DownloadCache::Versions("common/localization").size(), 1u);
    EXPECT_EQ(DownloadCache::Versions("common/localization")[0].ToString(), localizationHash);
    EXPECT_EQ(DownloadCache::Versions("common/balance").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ManifestLoader::GetFullPath(ManifestLoader::ManifestName)));

    ASSERT_TRUE(Start());
    EXPECT_NE(Load("common/balance", "MineBalanceTemplate"), "<missing>");
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), 2) << "the second start reads its bundles from the cache";
}

TEST_F(BundleStartTest, ANewBuildOfABundleIsDownloadedAgainAndTheOldVersionGoes) {
    ASSERT_TRUE(Start());
    const Hash128 old = DownloadCache::Versions("common/localization").at(0);
    // Changed between the two starts, so the second start gets a list naming another hash than the
    // cached one. That mismatch is what causes the second download; the count of 2 below is one
    // localization fetch per start.
    m_Backend.SetBundle("common/localization", Archive({{"Localization.csv", "Key,English\nHello,Hi again\n"}}));

    ASSERT_TRUE(Start());
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), 2);
    EXPECT_EQ(Load("common/localization", "Localization"), "Key,English\nHello,Hi again\n");
    const auto versions = DownloadCache::Versions("common/localization");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_FALSE(versions[0] == old);
}

TEST_F(BundleStartTest, AnUpdateOfTheGameDropsTheCache) {
    ASSERT_TRUE(Start());
    ASSERT_FALSE(DownloadCache::Versions("common/localization").empty());
    engine::Application::SetVersion("1.1");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_Log.Contains("AssetBundles >>> Clearing cache"));
    // Without the cleared cache the second start would find its localization bundle on disk and
    // the count would stay at 1. The new version is also stored, so the next start with 1.1 has
    // nothing to clear.
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), 2) << "the dropped bundle is fetched again";
    EXPECT_EQ(engine::PlayerPrefs::GetString(VersionValidator::AppVersionKey), "1.1");
}

TEST_F(BundleStartTest, CachedCopiesOfTheShippedBundlesAreDroppedOnceAndTheOthersStay) {
    ASSERT_TRUE(Start());
    EXPECT_NE(Load("common/balance", "MineBalanceTemplate"), "<missing>");
    ASSERT_FALSE(DownloadCache::Versions("common/localization").empty());
    ASSERT_FALSE(DownloadCache::Versions("common/balance").empty());
    auto& loader = *m_Controller->GetAssetBundleLoader();

    // Both bundles cached above also ship with the game, so both go: one line is logged for each
    // bundle and one with the total of 2. The second call finds nothing, returns false and logs no
    // new total, which is why that count stays at 1. The Russian texts are matched as they are
    // logged and must change together with the log lines.
    EXPECT_TRUE(loader.GetCache().TryClearCachedStreamingAssetsBundles(loader));
    EXPECT_TRUE(DownloadCache::Versions("common/localization").empty());
    EXPECT_TRUE(DownloadCache::Versions("common/balance").empty());
    EXPECT_EQ(m_Log.Count("Удален common/localization бандло из кэша, который уже есть в StreamingAssets"), 1);
    EXPECT_EQ(m_Log.Count("Удалено 2 бандлов из кэша, которые уже есть в StreamingAssets"), 1);
    EXPECT_FALSE(loader.GetCache().TryClearCachedStreamingAssetsBundles(loader)) << "nothing left to drop";
    EXPECT_EQ(m_Log.Count("Удалено 2 бандлов из кэша, которые уже есть в StreamingAssets"), 1);
}

TEST_F(BundleStartTest, WithoutTheServerTheShippedCopiesServe) {
    // Stopped before the first start, so neither the list nor a bundle was ever fetched in this
    // test. The empty cache at the end shows that shipped copies are served from where they are
    // and not copied into the download cache.
    m_Backend.Stop();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Held("common/localization"));
    EXPECT_NE(Load("common/balance", "MineBalanceTemplate"), "<missing>");
    EXPECT_TRUE(DownloadCache::Versions("common/localization").empty());
}

TEST_F(BundleStartTest, EveryBundleFaultEndsInTheShippedCopyWithALoggedError) {
    const std::string shipped = Shipped("common/localization");
    ASSERT_FALSE(shipped.empty());
    auto shippedBundle = LoadedBundle::Open(shipped, "shipped");
    ASSERT_TRUE(shippedBundle);
    for (const char* fault : {"drop", "500", "truncated", "wrong_hash", "bad_entry"}) {
        SCOPED_TRACE(fault);
        // Each pass starts with no cached bundle and an empty log. A copy left on disk could
        // answer the start without a download, and an old log line could satisfy the checks for a
        // fault that logged nothing.
        std::filesystem::remove_all(DownloadCache::Root());
        m_Log.Clear();
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse(fault)));
        ASSERT_TRUE(Start()) << "the start never hangs";
        // The fault is still set while this loads, so the text can only match if the shipped copy
        // took the place of the refused download.
        EXPECT_EQ(Load("common/localization", "Localization"), shippedBundle->LoadText("Localization").value_or("<none>"));
        EXPECT_TRUE(m_Log.Contains("Total error ["));
        EXPECT_TRUE(m_Log.Contains("while downloading [common/localization]"));
        EXPECT_TRUE(DownloadCache::Versions("common/localization").empty()) << "nothing refused is cached";
    }
}

TEST_F(BundleStartTest, ARequestForAnEntryThatAlreadyFinishedIsAnswered) {
    ASSERT_TRUE(Start());
    std::vector<std::string> answers;
    // The two requests go out in the same frame and so form one batch, worked through in order.
    // The wait ends as soon as the first answer is in, which leaves the batch half done: balance
    // finished, windows still loading.
    m_Requester->RequestDataLoader("common/balance", [&](std::shared_ptr<Utility::IDataLoader>) { answers.push_back("balance"); });
    m_Requester->RequestDataLoader("windows/windows", [&](std::shared_ptr<Utility::IDataLoader>) { answers.push_back("windows"); });
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3000));
    ASSERT_EQ(answers, std::vector<std::string>{"balance"});
    // "common/balance" is the finished first entry of the batch still loading "windows/windows".
    m_Requester->RequestDataLoader("common/balance", [&](std::shared_ptr<Utility::IDataLoader>) { answers.push_back("balance again"); });
    // No frame runs between the request and this check, so the answer has to come from inside the
    // call. A request merely attached to the finished entry would wait for a completion that has
    // already passed.
    EXPECT_EQ(answers.back(), "balance again");
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }, 3000));
    EXPECT_EQ(answers.back(), "windows");
}

TEST_F(BundleStartTest, TwoRequestsForOneBundleShareOneDownload) {
    ASSERT_TRUE(Start());
    int answers = 0;
    m_Requester->RequestDataLoader("windows/windows", [&](std::shared_ptr<Utility::IDataLoader>) { ++answers; });
    m_Requester->RequestDataLoader("windows/windows", [&](std::shared_ptr<Utility::IDataLoader>) { ++answers; });
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }, 3000));
    // A few more frames give a callback that is wrongly kept the chance to fire again; the count
    // is then checked a second time.
    Frames(5);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), 2);  // localization and windows, once each
    EXPECT_FALSE(m_Requester->GetLoadedData("never/requested"));
}

TEST_F(BundleStartTest, AManifestReplyThatCannotBeReadIsAFailureNotAnEmptySuccess) {
    m_Backend.SetFault(Backend::Manifest, *backend::Fault::Parse("malformed"));
    ManifestLoader loader;
    std::optional<bool> result;
    auto routine = loader.DownloadManifest({}, {}, [&](const std::shared_ptr<AssetBundleManifest>&, bool ok) { result = ok; });
    // The routine moves only when Advance is called and returns true once it has ended, so the
    // test steps it together with the frames. The optional stays empty if the callback never
    // comes, which keeps "no answer" apart from "answered with a failure".
    ASSERT_TRUE(RunUntil([&] { return routine.Advance(); }, 3000));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_FALSE(loader.GetManifest());
}

TEST_F(BundleStartTest, AFailedBundleListIsAnsweredFromMemoryForAWhileThenAskedForAgain) {
    m_Backend.SetFault(Backend::Manifest, *backend::Fault::Parse("500"));
    ManifestLoader loader;
    // Each call starts a new routine on the same loader, because the remembered failure lives in
    // the loader. With a new loader per call the second ask would go to the server again.
    const auto ask = [&] {
        std::optional<bool> result;
        auto routine = loader.DownloadManifest({}, {}, [&](const std::shared_ptr<AssetBundleManifest>&, bool ok) { result = ok; });
        EXPECT_TRUE(RunUntil([&] { return routine.Advance(); }, 3000));
        return result;
    };
    const int before = m_Backend.Hits(Backend::Manifest);
    EXPECT_EQ(ask(), std::optional<bool>(false));
    // Only a lower bound is checked, since one failed ask may cost several requests. What matters
    // is that the total does not grow on the second ask.
    const int first = m_Backend.Hits(Backend::Manifest) - before;
    EXPECT_GE(first, 1);
    // Another ask of the same start gets the failure without a request.
    EXPECT_EQ(ask(), std::optional<bool>(false));
    EXPECT_EQ(m_Backend.Hits(Backend::Manifest) - before, first);
    // Later, with the server back, the list is asked for again.
    m_Backend.SetFault(Backend::Manifest, backend::Fault{});
    // Moves game time to the end of the period in which the failure is remembered. The fault was
    // lifted before this, so the next ask both reaches the server and succeeds.
    Seconds(ManifestLoader::RetryAfterSeconds);
    EXPECT_EQ(ask(), std::optional<bool>(true));
    EXPECT_GT(m_Backend.Hits(Backend::Manifest) - before, first);
}

// ---- manifest and archive reading, no server ----

TEST(BundleManifest, EntriesThatAreNotPlainPathsAreRefused) {
    // A hash has 32 hex digits. This one mixes lower and upper case, so the rows that are kept
    // also show that both are accepted, and a refused row can only be refused for its name or
    // file.
    const std::string hash = "0123456789abcdef0123456789ABCDEF";
    struct Case {
        const char* name;
        const char* file;
        bool kept;
    } cases[] = {
        {"balance", "/bundles/common/balance.bundle", true},
        {"balance", "bundles/balance.bundle", true},
        {"../balance", "/bundles/x.bundle", false},
        {"a/b", "/bundles/x.bundle", false},
        {"..", "/bundles/x.bundle", false},
        {"balance", "/../etc/passwd", false},
        {"balance", "http://evil.example/x", false},
        {"balance", "//evil.example/x", false},
        {"balance", "/bundles/x.bundle?y=1", false},
        {"balance", "/bundles\\x.bundle", false},
    };
    for (const Case& c : cases) {
        // The innermost braces build one entry as an object and the pair around them an array of
        // one, which is the list of bundles in the category "common".
        nlohmann::json json = {{"common", {{{"name", c.name}, {"file", c.file}, {"manifest", ""}, {"AssetFileHash", hash}}}}};
        auto manifest = AssetBundleManifest::FromJson(json, "test");
        ASSERT_TRUE(manifest);
        manifest->InitAllObjects();
        // A refused entry is left out, but its category stays in the map with an empty list; at()
        // would throw if the category had gone as well.
        EXPECT_EQ(manifest->AllObjects().at("common").size(), c.kept ? 1u : 0u) << c.name << " " << c.file;
    }
    // A hash that cannot be read costs only its own entry, and the manifest itself still opens.
    // Text that is not JSON, or whose top level is not an object, gives no manifest at all.
    nlohmann::json badHash = {{"common", {{{"name", "balance"}, {"file", "/b"}, {"AssetFileHash", "xyz"}}}}};
    auto manifest = AssetBundleManifest::FromJson(badHash, "test");
    manifest->InitAllObjects();
    EXPECT_TRUE(manifest->AllObjects().at("common").empty());
    EXPECT_FALSE(AssetBundleManifest::FromText("[1, 2]", "test"));
    EXPECT_FALSE(AssetBundleManifest::FromText("{not json", "test"));
}

TEST(BundleManifest, LookupsSplitThePathIntoCategoryAndLastSegment) {
    // The empty key is the category of bundles whose path has no slash. The hashes are 31 zeros
    // and one digit, so they are valid, differ from each other and are not the zero hash that
    // stands for an unknown bundle.
    nlohmann::json json = {{"lifts", {{{"name", "island1_location1"}, {"file", "/l"}, {"AssetFileHash", std::string(31, '0') + "1"}}}},
                           {"", {{{"name", "balance"}, {"file", "/b"}, {"AssetFileHash", std::string(31, '0') + "2"}}}}};
    auto manifest = AssetBundleManifest::FromJson(json, "test");
    manifest->InitAllObjects();
    EXPECT_EQ(manifest->GetBundleUrl("lifts/island1_location1"), "/l");
    // Only the first and last segments count: "lifts/a/island1_location1" is looked up as
    // island1_location1 in lifts. A path with no match comes back unchanged as its own address, so
    // callers have to use the hash or CacheAssetExist to learn whether the bundle is listed.
    EXPECT_EQ(manifest->GetBundleUrl("lifts/a/island1_location1"), "/l");
    EXPECT_EQ(manifest->GetBundleUrl("balance"), "/b");
    EXPECT_EQ(manifest->GetBundleUrl("mines/island1_location1"), "mines/island1_location1");
    EXPECT_TRUE(manifest->GetAssetBundleHash("mines/island1_location1").IsZero());
    EXPECT_FALSE(manifest->CacheAssetExist("mines/island1_location1"));
    EXPECT_EQ(manifest->GetAssetBundleHash("balance").ToString(), std::string(31, '0') + "2");
}

TEST(BundleCache, BundlesWithTheSameLastSegmentKeepApartFiles) {
    // The folder comes from the whole path. If the last segment alone decided, these two bundles
    // would overwrite or delete each other's versions. What follows the dot in the last segment is
    // ignored, and a path that climbs out gets an empty folder name.
    EXPECT_NE(DownloadCache::FolderOf("lifts/island1_location1"), DownloadCache::FolderOf("mines/island1_location1"));
    EXPECT_EQ(DownloadCache::FolderOf("windows/windows.hd"), DownloadCache::FolderOf("windows/windows"));
    EXPECT_TRUE(DownloadCache::FolderOf("../x").empty());
}

TEST(BundleArchive, EntriesThatLeaveTheBundleOrAreTooLargeAreRefused) {
    std::string error;
    auto good = LoadedBundle::Open(Archive({{"a.csv", "1"}, {"sub/b.json", "{}"}, {"dir/", ""}}), "good", &error);
    ASSERT_TRUE(good) << error;
    // Assets are asked for without their extension but with their folder: "a" finds a.csv and
    // "sub/b" finds sub/b.json. The bare directory entry "dir/" does not make the archive invalid.
    EXPECT_EQ(good->LoadText("a").value_or(""), "1");
    EXPECT_EQ(good->LoadText("sub/b").value_or(""), "{}");

    EXPECT_FALSE(LoadedBundle::Open(Archive({{"../x", "1"}}), "escape", &error));
    EXPECT_NE(error.find("leaves the bundle"), std::string::npos) << error;
    EXPECT_FALSE(LoadedBundle::Open(Archive({{"/etc/x", "1"}}), "absolute", &error));
    // One byte over the limit, the smallest entry that has to be refused.
    EXPECT_FALSE(LoadedBundle::Open(Archive({{"big", std::string(LoadedBundle::MaxEntryBytes + 1, 'a')}}), "big", &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_FALSE(LoadedBundle::Open("not an archive", "junk", &error));
    const std::string whole = Archive({{"a", "hello"}});
    // A ZIP keeps its directory of entries at the end, so cutting off the second half removes the
    // part a reader needs to find anything.
    EXPECT_FALSE(LoadedBundle::Open(whole.substr(0, whole.size() / 2), "truncated", &error));
}

// The archive with the first entry's local and central headers stating `size` as its length.
std::string Stating(std::string zip, std::uint32_t size) {
    bool local = false;
    bool central = false;
    // The furthest write ends 28 bytes past the signature (offset 24 plus 4), which sets the bound
    // of the loop. The exchange turns each flag on at the first match and returns its old value,
    // so only the first entry is changed and the second keeps its true size.
    for (std::size_t at = 0; at + 28 <= zip.size(); ++at) {
        std::uint32_t signature = 0;
        std::memcpy(&signature, zip.data() + at, 4);
        if (signature == 0x04034b50u && !std::exchange(local, true)) std::memcpy(zip.data() + at + 22, &size, 4);
        if (signature == 0x02014b50u && !std::exchange(central, true)) std::memcpy(zip.data() + at + 24, &size, 4);
    }
    return zip;
}

// The stated size only sets the room made for an entry: one that says less is still read
// whole, one that says more (up to any size) gets what it holds and no more.
TEST(BundleArchive, AHeaderThatMisstatesTheSizeGetsWhatTheEntryHolds) {
    const std::string text(100000, 'x');
    // The entry holds 100000 bytes. The stated sizes lie far below, one below, one above and far
    // above that, up to the largest signed 32-bit number, for which no buffer should be set aside
    // up front. The second entry is read as well, to show that the wrong size does not disturb
    // what follows it.
    for (std::uint32_t stated : {0u, 10u, 99999u, 100001u, 16000000u, 0x7fffffffu}) {
        std::string error;
        auto bundle = LoadedBundle::Open(Stating(Archive({{"a.csv", text}, {"b.csv", "tail"}}), stated), "misstated", &error);
        ASSERT_TRUE(bundle) << stated << ": " << error;
        const auto read = bundle->LoadText("a");
        ASSERT_TRUE(read) << stated;
        EXPECT_EQ(read->size(), text.size()) << stated;
        EXPECT_EQ(*read, text) << stated;
        EXPECT_EQ(bundle->LoadText("b").value_or(""), "tail") << stated;
    }
}

TEST_F(BundleStartTest, AServerThatNeverAnswersGetsFourTriesWithGrowingTimeOuts) {
    QueueHolder queue;
    AssetBundleLoader loader(&queue, &m_Checker, nullptr);
    {
        // The list has to be loaded before a bundle is asked for, as it gives the bundle's address
        // and hash. The fault is set only afterwards.
        auto manifest = loader.DownloadManifest({}, {}, {});
        ASSERT_TRUE(RunUntil([&] { return manifest.Advance(); }, 3000));
    }
    m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse("delay:600000"));
    std::vector<std::pair<bool, bool>> completions;
    int noInternet = 0;
    int popups = 0;
    loader.m_ShowNoInternetPopup = [&] { ++popups; };
    auto download = loader.DownloadBundleByUrl("common/balance", [&] { ++noInternet; },
                                               [&](const std::shared_ptr<LoadedBundle>& bundle, bool ok) { completions.push_back({bundle != nullptr, ok}); });
    // Each try lasts its time-out of game time (plus the frame or two that end it).
    std::vector<double> failedAt;
    const double start = engine::Clock::Get().Seconds();
    // Each turn steps the download once and moves the clock by one second. The tries should fail
    // at about 30, 90, 270 and 990 seconds, so 1100 turns leave room for all four. The log is
    // searched for the number of the next failure, so each try is timed once, in order.
    for (int second = 0; second < 1100 && completions.empty(); ++second) {
        download.Advance();
        Frames(1, 1.0);
        if (m_Log.Contains("while downloading [common/balance] try: " + std::to_string(failedAt.size() + 1)))
            failedAt.push_back(engine::Clock::Get().Seconds() - start);
    }
    while (!download.Advance()) Frames(1);
    ASSERT_EQ(failedAt.size(), 4u);
    const double timeouts[] = {30, 60, 180, 720};
    for (std::size_t i = 0; i < 4; ++i) {
        const double lasted = failedAt[i] - (i == 0 ? 0 : failedAt[i - 1]);
        EXPECT_GE(lasted, timeouts[i]) << "try " << i + 1;
        EXPECT_LE(lasted, timeouts[i] + 3) << "try " << i + 1;
    }
    // Every completion is recorded, so this also shows that the callback came just once, after the
    // last try, without a bundle.
    EXPECT_EQ(completions, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_EQ(noInternet, 1);
    EXPECT_EQ(popups, 2) << "after the first and the third try";
    EXPECT_TRUE(DownloadCache::Versions("common/balance").empty());
}

TEST_F(BundleStartTest, AServerThatHasSentMoreThanARunCanUseIsAskedForNoMoreBundles) {
    QueueHolder queue;
    AssetBundleLoader loader(&queue, &m_Checker, nullptr);
    {
        auto manifest = loader.DownloadManifest({}, {}, {});
        ASSERT_TRUE(RunUntil([&] { return manifest.Advance(); }, 3000));
    }
    // Each reply is under the limit of one bundle, and none is the bundle the list names.
    const std::size_t junk = LoadedBundle::MaxArchiveBytes * 3 / 4;
    const std::vector<std::string> paths = {"common/localization", "common/constants", "windows/windows", "common/balance", "lifts/lift_island1"};
    // Replaced after the list was read, so the loader still expects the former hashes and every
    // reply fails on its content. A different letter per bundle keeps the replies distinct.
    for (std::size_t i = 0; i < paths.size(); ++i) m_Backend.SetBundle(paths[i], std::string(junk, static_cast<char>('a' + i)));
    std::vector<int> asked;
    for (const std::string& path : paths) {
        const int before = m_Backend.Hits(Backend::Bundle);
        std::optional<bool> ok;
        auto download = loader.DownloadBundleByUrl(path, {}, [&](const std::shared_ptr<LoadedBundle>&, bool result) { ok = result; });
        ASSERT_TRUE(RunUntil([&] { return download.Advance(); }, 3000)) << path;
        EXPECT_EQ(ok, std::optional<bool>(false)) << path;
        asked.push_back(m_Backend.Hits(Backend::Bundle) - before);
    }
    // Three replies pass what a run may read: the server is not asked for the last two.
    EXPECT_GE(asked[2], 1);
    EXPECT_EQ(asked[3], 0);
    EXPECT_EQ(asked[4], 0);
    // The total may pass the limit by up to one reply, because a download that begins below the
    // limit can still be read to its end.
    EXPECT_LE(loader.BytesRead(), AssetBundleLoader::MaxBytesPerRun + junk);
    EXPECT_TRUE(m_Log.Contains("this run can use")) << ::testing::PrintToString(m_Log.Texts());
}

TEST_F(BundleStartTest, ACachedBundleThatIsNotItsBuildIsDroppedAndFetchedAgainOrReplacedByTheShippedCopy) {
    const std::string shippedText = LoadedBundle::Open(Shipped("common/localization"), "shipped")->LoadText("Localization").value_or("<none>");
    const struct {
        const char* name;
        bool online;
        bool empty;  // else the balance bundle's archive under the localization's name
    } cases[] = {{"emptied, online", true, true}, {"swapped, online", true, false}, {"emptied, offline", false, true}, {"swapped, offline", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an offline pass leaves behind. The start below has to be online with an
        // empty cache, or there would be no freshly fetched copies to tamper with.
        ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{}));
        m_Checker.SetInternetReachable(true);  // the last offline case left it offline
        std::filesystem::remove_all(DownloadCache::Root());
        ASSERT_TRUE(Start());
        ASSERT_EQ(Load("common/balance", "MineBalanceTemplate").find("<missing>"), std::string::npos);
        ASSERT_EQ(DownloadCache::Versions("common/localization").size(), 1u);
        ASSERT_EQ(DownloadCache::Versions("common/balance").size(), 1u);
        const Hash128 hash = DownloadCache::Versions("common/localization").at(0);
        const std::string good = *engine::ReadWholeFile(DownloadCache::FileOf("common/localization", hash));
        const std::string other = *engine::ReadWholeFile(DownloadCache::FileOf("common/balance", DownloadCache::Versions("common/balance").at(0)));
        // The file keeps the name of the right hash and only its bytes change. A check of the name
        // alone would accept it, so the next start has to look at the content. The swapped case is
        // a valid archive, which opening it would not reveal either.
        ASSERT_TRUE(engine::WriteFileAtomically(DownloadCache::FileOf("common/localization", hash), c.empty ? "" : other));
        if (!c.online) {
            // Set only after both bundles are cached. The second start must then drop the wrong
            // file without being able to replace it, which leaves the shipped copy.
            ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{FaultMode::Drop}));
        }
        m_Log.Clear();
        const int hits = m_Backend.Hits(Backend::Bundle);
        ASSERT_TRUE(Start());
        EXPECT_TRUE(m_Log.Contains("AssetBundleCache >>> cached [common/localization] refused and dropped"));
        EXPECT_EQ(Load("common/localization", "Localization"), c.online ? LoadedBundle::Open(good, "good")->LoadText("Localization").value_or("") : shippedText);
        if (c.online) {
            // Exactly one more request: the refused bundle is fetched again within the same start,
            // and its file once more holds the bytes saved before the change.
            EXPECT_EQ(m_Backend.Hits(Backend::Bundle), hits + 1) << "fetched again";
            EXPECT_EQ(engine::ReadWholeFile(DownloadCache::FileOf("common/localization", hash)).value_or(""), good) << "repaired";
        } else {
            EXPECT_FALSE(DownloadCache::Has("common/localization", hash)) << "a wrong file does not stay";
        }
    }
}

// A wrong archive comes the same way on every try: it is not tried again, nor told to the
// player as a lost connection; a failure of the network is, after the first and third try.
TEST_F(BundleStartTest, ContentErrorsEndTheDownloadAtOnceAndOnlyNetworkFailuresShowTheNoInternetPopup) {
    const struct {
        const char* fault;
        bool network;
        const char* logged;
    } cases[] = {
        {"wrong_hash", false, "its bytes hash to"},
        {"bad_entry", false, "Content error ["},
        {"huge", false, "the reply is larger than"},
        {"500", true, "HTTP/1.1 500"},
        {"drop", true, "while downloading [common/balance] try: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QueueHolder queue;
        AssetBundleLoader loader(&queue, &m_Checker, nullptr);
        {
            auto manifest = loader.DownloadManifest({}, {}, {});
            ASSERT_TRUE(RunUntil([&] { return manifest.Advance(); }, 3000));
        }
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse(c.fault)));
        m_Log.Clear();
        const int hits = m_Backend.Hits(Backend::Bundle);
        int noInternet = 0;
        int popups = 0;
        std::optional<bool> result;
        loader.m_ShowNoInternetPopup = [&] { ++popups; };
        auto download = loader.DownloadBundleByUrl("common/balance", [&] { ++noInternet; }, [&](const std::shared_ptr<LoadedBundle>&, bool ok) { result = ok; });
        ASSERT_TRUE(RunUntil([&] { return download.Advance(); }, 3000));
        ASSERT_TRUE(result);
        EXPECT_FALSE(*result);
        EXPECT_TRUE(m_Log.Contains(c.logged));
        // A network failure uses all four tries, shows the popup after the first and third, and
        // reports the lost connection once at the end. A content failure costs one request and
        // does neither.
        EXPECT_EQ(m_Backend.Hits(Backend::Bundle) - hits, c.network ? 4 : 1);
        EXPECT_EQ(popups, c.network ? 2 : 0);
        EXPECT_EQ(noInternet, c.network ? 1 : 0);
        EXPECT_EQ(m_Log.Contains("; not tried again"), !c.network);
    }
}

// The loading screen's side as a player would see it: how often it was asked to show the
// no-internet popup.
class CountingViewer final : public ILoadBundleViewer {
public:
    void LoadingBundleProgress(float, const std::string&, float, const std::string&) override {}
    void LoadingBundleProgress(float, const std::string&, float, const std::string&, int, int) override {}
    void DuplicateLoadRequest() override {}
    void NoInternetAtLoadingBundle(std::function<void()> callback, bool) override {
        ++m_Popups;
        // Answers the popup at once, as a player closing it would. The request fails only after
        // that answer, so a viewer that ignored the callback would leave the test waiting for a
        // failure that never comes.
        if (callback) callback();
    }
    void CompleteLoading(bool) override {}
    void AlreadyLoad() override {}
    int m_Popups = 0;
};

// A bundle fetched ahead of time fails in the log only; once a player's request joins it, or
// a player asks for it alone, a lost network is told as before.
TEST_F(BundleStartTest, AFetchAheadThatFailsShowsNoPopupUnlessAPlayerWaitsForIt) {
    const struct {
        const char* name;
        bool ahead;
        bool playerJoins;
        bool popup;
    } cases[] = {
        {"fetched ahead", true, false, false},
        {"fetched ahead, then asked for by a player", true, true, true},
        {"asked for by a player", false, false, true},
    };
    // Nothing ships for it: only the server could give it.
    m_Backend.SetBundle("scenery/far_mine", Archive({{"viewConfig", "{}"}}));
    // The bundle was added before this, so the list fetched here names it; one start then serves
    // all the cases.
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingViewer viewer;
        auto provided = Hollin::Beans::Provide<ILoadBundleViewer>(&viewer);
        m_Requester->m_LoadBundleViewer = &viewer;
        m_Checker.SetInternetReachable(true);
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse("drop")));
        m_Log.Clear();
        int failed = 0;
        int loaded = 0;
        const int hits = m_Backend.Hits(Backend::Bundle);
        auto onLoaded = [&](std::shared_ptr<Utility::IDataLoader>) { ++loaded; };
        auto onFailed = [&] { ++failed; };
        if (c.ahead) m_Requester->RequestDataLoaderAhead("scenery/far_mine", onLoaded, onFailed);
        else m_Requester->RequestDataLoader("scenery/far_mine", onLoaded, onFailed);
        if (c.playerJoins) {
            // One frame lets the fetch ahead get under way, so the second request joins a running
            // download and does not merely queue beside it.
            Frames(1);
            m_Requester->RequestDataLoader("scenery/far_mine", onLoaded, onFailed);
        }
        // Each request gets its own failure call, so the joined case waits for two. The hit count
        // stays at 4 all the same, where two separate downloads would make 8.
        const int expected = c.playerJoins ? 2 : 1;
        ASSERT_TRUE(RunUntil([&] { return failed == expected; }, 3000)) << ::testing::PrintToString(m_Log.Texts());
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(m_Backend.Hits(Backend::Bundle) - hits, 4) << "one download of four tries";
        EXPECT_EQ(viewer.m_Popups > 0, c.popup) << viewer.m_Popups;
        EXPECT_EQ(m_Log.Contains("fetched ahead of time could not be had"), !c.popup);
        // The viewer lives on the stack of this pass while the requester lives on, so the pointer
        // is cleared before the viewer goes out of scope.
        m_Requester->m_LoadBundleViewer = nullptr;
    }
}

// Whatever the bundle server does with the bundle list, the start has its answer within the
// bound of all its tries, and asks for the list once.
TEST_F(BundleStartTest, TheBundleListIsAskedForOnceAndAServerThatHoldsItCannotHoldTheStart) {
    const struct {
        const char* fault;
        bool listed;
    } cases[] = {{"none", true}, {"hang", false}, {"500", false}, {"malformed", false}, {"huge", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::filesystem::remove_all(DownloadCache::Root());
        ASSERT_TRUE(m_Backend.SetFault(Backend::Manifest, *backend::Fault::Parse(c.fault)));
        m_Log.Clear();
        m_Checker.SetInternetReachable(true);  // the last case left it offline
        const int asked = m_Backend.Hits(Backend::Manifest);
        const double started = engine::Clock::Get().Seconds();
        ASSERT_TRUE(Start());
        // Measured on the game clock, with a few seconds for the rest of the start on top of the
        // bound for the list. The "hang" case depends on it: no reply comes, so only the loader's
        // own time-outs can end the wait.
        EXPECT_LE(engine::Clock::Get().Seconds() - started, ManifestLoader::AllTriesSeconds + 5);
        if (c.listed) {
            EXPECT_EQ(m_Backend.Hits(Backend::Manifest) - asked, 1);
            EXPECT_TRUE(m_Controller->GetAssetBundleLoader()->GetManifestLoader().GetManifest());
        } else {
            EXPECT_TRUE(m_Log.Contains("SERVER MANAGER ERROR: Request is failed by url")) << ::testing::PrintToString(m_Log.Texts());
        }
        EXPECT_NE(Load("common/localization", "Localization"), "<missing>");
    }
}

}  // namespace
