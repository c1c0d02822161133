// The start against a broken or hostile server, one endpoint at a time: whatever the endpoint
// does, the start reaches the game within the minute of game time the start promises, the log
// names the cause, and what the server sent wrong is neither kept nor a reason to drop the
// player's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BackendFixture.h"
#include "Scenes.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/ManifestLoader.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"

namespace fs = std::filesystem;

namespace hostile_server_start_tests_file {

using backend::Backend;
using Content::Settings::ServerSettings;

class HostileServerStartTest : public testing_support::BackendTest {
protected:
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }
    // A fresh process on the same data folder: a new engine on a new clock.
    void Relaunch() {
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        m_Clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Get().Reset(m_Clock);
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }
    static bool InGame() { return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene; }
    // One start from the start scene to the first game frame; false when it never came.
    bool StartGame() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        // Coarse frames: the bound is in game time, and so are the start's waits.
        return RunUntil(InGame, 90 * 4, 0.25);
    }
    // A first start on an empty data folder.
    void Fresh() {
        Relaunch();  // the last run's save worker lets go of the folder first
        fs::remove_all(m_DataDir);
        fs::create_directories(m_DataDir);
        Relaunch();
    }
    static Common::AssetBundles::AssetBundleLoader* Loader() {
        auto* controller = Hollin::Beans::Find<Common::AssetBundles::AssetBundleController>();
        return controller ? controller->GetAssetBundleLoader() : nullptr;
    }
};

std::string Nested(std::size_t depth) { return R"({"status": "200", "error": "", "data": )" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST_F(HostileServerStartTest, EveryEndpointFaultStillReachesTheGameWithinAMinuteAndTheLogNamesTheCause) {
    const struct {
        const char* endpoint;
        const char* fault;
        std::string raw;  // a whole reply of the server's own, in place of the fault
        const char* logged;
    } cases[] = {
        {Backend::Manifest, "hang", "", "no answer within 30 s"},
        {Backend::Manifest, "huge", "", "the reply is larger than"},
        {Backend::Manifest, "malformed", "", "the answer cannot be read"},
        {Backend::Manifest, "none", Nested(200000), "the reply nests deeper than 64 levels"},
        {Backend::Settings, "hang", "", "no answer within 30 s"},
        {Backend::Settings, "500", "", "HTTP/1.1 500"},
        {Backend::Probe, "hang", "", "the bundle server does not answer"},
        {Backend::Bundle, "hang", "", "no answer from the server for [common/localization] in 60 s"},
        {Backend::Bundle, "wrong_hash", "", "Content error [its bytes hash to"},
        {Backend::Bundle, "bad_entry", "", "Content error ["},
        {Backend::LiveOps, "hang", "", "; the start goes on"},
        {Backend::LiveOps, "none", Nested(200000), "the reply nests deeper than 64 levels"},
        // Under the 8 MiB a reply may have, twice that once kept among the preferences.
        {Backend::LiveOps, "quotes:3000000", "", "more than the 1048576 kept for it"},
        {Backend::GeoIp, "hang", "", ""},
        {"all", "drop", "", "the bundle server does not answer; going on with what is on the device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + " " + c.fault + (c.raw.empty() ? "" : " (nested reply)"));
        fs::remove_all(m_DataDir);
        fs::create_directories(m_DataDir);
        Relaunch();
        ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{}));
        for (const std::string& endpoint : Backend::Endpoints()) m_Backend.SetRawReply(endpoint, "");
        ASSERT_TRUE(m_Backend.SetFault(c.endpoint, *backend::Fault::Parse(c.fault)));
        if (!c.raw.empty()) m_Backend.SetRawReply(c.endpoint, c.raw);
        m_Log.Clear();
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        // Coarse frames: the bound is in game time, and so are the start's waits.
        ASSERT_TRUE(RunUntil(InGame, 90 * 4, 0.25)) << "no game scene";
        EXPECT_LE(m_Clock->Seconds(), 75.0) << "a minute of waiting for one request at most, and the start's own stages";
        if (*c.logged) {
            EXPECT_TRUE(m_Log.Contains(c.logged)) << ::testing::PrintToString(m_Log.Errors());
        }
        // What the server sent wrong is not kept: the cache holds only whole builds of their name.
        std::error_code ec;
        if (fs::exists(Common::AssetBundles::DownloadCache::Root(), ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(Common::AssetBundles::DownloadCache::Root(), ec)) {
                if (!entry.is_regular_file()) continue;
                if (entry.path().extension() == ".checked") {
                    fs::path archive = entry.path();
                    EXPECT_TRUE(fs::is_regular_file(archive.replace_extension(".bundle"))) << "a check file without its archive";
                } else {
                    EXPECT_EQ(Common::AssetBundles::Hash128::Md5Of(engine::ReadWholeFile(entry.path()).value_or("")).ToString(), entry.path().stem().string());
                }
            }
        }
        EXPECT_LT(fs::file_size(m_DataDir / "prefs.json", ec), 64u << 10);
    }
}

// Preferences that the last run left unreadable: kept aside, and the bundles cached before
// stay where they are for the next start.
TEST_F(HostileServerStartTest, PreferencesOverTheLimitAreKeptAsideAndTheBundleCacheStays) {
    Relaunch();
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    ASSERT_TRUE(RunUntil(InGame, 90 * 4, 0.25));
    const auto cached = Common::AssetBundles::DownloadCache::Versions("common/localization");
    ASSERT_EQ(cached.size(), 1u);
    engine::PlayerPrefs::Save();

    ASSERT_TRUE(engine::WriteFileAtomically(m_DataDir / "prefs.json", "{\"x\": \"" + std::string(engine::PlayerPrefs::MaxFileBytes, 'a') + "\"}"));
    Relaunch();
    m_Log.Clear();
    const int downloads = m_Backend.Hits(Backend::Bundle);
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    ASSERT_TRUE(RunUntil(InGame, 90 * 4, 0.25));
    EXPECT_TRUE(m_Log.Contains("kept aside as prefs.json.bad"));
    EXPECT_TRUE(fs::exists(m_DataDir / "prefs.json.bad"));
    EXPECT_FALSE(m_Log.Contains("AssetBundles >>> Clearing cache"));
    EXPECT_EQ(Common::AssetBundles::DownloadCache::Versions("common/localization"), cached);
    EXPECT_EQ(m_Backend.Hits(Backend::Bundle), downloads) << "the cached bundles served the start";
}

// However the bundle list fails, at once or by never answering, a start asks for it once (its
// tries) and waits for it no longer than they take: the first bundle does not wait on the
// server again for the list it could not have, on a first start or with the cache of an
// earlier one.
TEST_F(HostileServerStartTest, ABundleListThatFailsIsAskedForOnceAStartAndHoldsItOnlyForItsOwnTries) {
    using Common::AssetBundles::AssetBundlesConstants;
    using Common::AssetBundles::ManifestLoader;
    for (const char* fault : {"hang", "500", "drop"})
        for (const bool cached : {false, true}) {
            SCOPED_TRACE(std::string(fault) + (cached ? ", after a good start" : ", a first start"));
            Fresh();
            ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{}));
            if (cached) {
                ASSERT_TRUE(StartGame());
                engine::PlayerPrefs::Save();
                Relaunch();
            }
            ASSERT_TRUE(m_Backend.SetFault(Backend::Manifest, *backend::Fault::Parse(fault)));
            const int asked = m_Backend.Hits(Backend::Manifest);
            ASSERT_TRUE(StartGame()) << "no game scene";
            EXPECT_LE(m_Clock->Seconds(), ManifestLoader::AllTriesSeconds + 10) << "the list's tries and the start's own stages";
            EXPECT_GE(m_Backend.Hits(Backend::Manifest) - asked, 1);
            EXPECT_LE(m_Backend.Hits(Backend::Manifest) - asked, AssetBundlesConstants::DefaultTries);
        }
}

// A bundle server that sends more than a bundle can be, in one reply without end or in many
// large ones, costs a start what one run may read at most; the shipped copies serve the rest.
TEST_F(HostileServerStartTest, ABundleServerSendingWithoutEndIsReadOnceUpToWhatARunMayTake) {
    using Common::AssetBundles::AssetBundleLoader;
    using Common::AssetBundles::LoadedBundle;
    const struct {
        const char* name;
        const char* fault;
        int junkBundles;  // start bundles served as archives of 40 MiB that do not open
        const char* logged;
    } cases[] = {
        {"a body without end", "endless", 0, "-byte limit of a bundle; it is asked for no more bundles in this run"},
    };
    const std::vector<std::string> start = {"common/localization", "common/constants", "windows/windows", "common/balance", "lifts/lift_island1"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{}));
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse(c.fault)));
        std::vector<std::string> served;
        for (int i = 0; i < c.junkBundles; ++i) {
            served.push_back(m_Backend.BundleBytes(start[static_cast<std::size_t>(i)]));
            m_Backend.SetBundle(start[static_cast<std::size_t>(i)], std::string(std::size_t{40} << 20, static_cast<char>('a' + i)));
        }
        const std::size_t sent = m_Backend.BytesSent(Backend::Bundle);
        m_Log.Clear();
        ASSERT_TRUE(StartGame()) << "no game scene";
        // What a run may read, and the one reply that went past it.
        const std::size_t bound = AssetBundleLoader::MaxBytesPerRun + LoadedBundle::MaxArchiveBytes;
        EXPECT_LE(m_Backend.BytesSent(Backend::Bundle) - sent, bound) << "before the first game frame";
        Frames(4 * 120, 0.25);
        EXPECT_LE(m_Backend.BytesSent(Backend::Bundle) - sent, bound) << "with the background fetch of the game's first minutes";
        ASSERT_TRUE(Loader());
        EXPECT_LE(Loader()->BytesRead(), bound);
        EXPECT_TRUE(m_Log.Contains(c.logged)) << ::testing::PrintToString(m_Log.Errors());
        for (std::size_t i = 0; i < served.size(); ++i) m_Backend.SetBundle(start[i], served[i]);
    }
}

}  // namespace
