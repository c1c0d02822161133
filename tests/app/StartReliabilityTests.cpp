// Thirty starts of the game against a backend that fails at random: every request meets a
// fault drawn from a seeded sequence (dropped connections, server errors, cut or garbled
// replies, archives of the wrong build, short delays). Every start must reach the game scene
// within a minute of game time, and the download cache, kept from start to start, must only
// ever hold whole files of the build their name says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BackendFixture.h"
#include "Scenes.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundleTypes.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"

namespace fs = std::filesystem;
using Common::AssetBundles::DownloadCache;
using Common::AssetBundles::Hash128;
using Content::Settings::ServerSettings;

namespace {

constexpr int kStarts = 30;
constexpr int kMinuteOfFrames = 60 * 60;

class StartReliabilityTest : public testing_support::BackendTest {
protected:
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }

    // A fresh process, as far as the game can tell: a new engine on a new clock, on the same
    // data folder.
    void Relaunch() {
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        m_Clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Get().Reset(m_Clock);
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }

    // Every file of the download cache is "<hash>.bundle" in its bundle's folder, its bytes
    // hash to that name and are what the backend serves for that bundle.
    void ExpectSoundCache(int start) {
        std::error_code ec;
        if (!fs::exists(DownloadCache::Root(), ec)) return;
        for (const auto& entry : fs::recursive_directory_iterator(DownloadCache::Root(), ec)) {
            if (!entry.is_regular_file()) continue;
            const fs::path file = entry.path();
            SCOPED_TRACE("start " + std::to_string(start) + ": " + file.string());
            ASSERT_EQ(file.extension(), ".bundle");
            auto bytes = engine::ReadWholeFile(file);
            ASSERT_TRUE(bytes);
            EXPECT_EQ(Hash128::Md5Of(*bytes).ToString(), file.stem().string()) << "torn or wrong build";
            const std::string bundlePath = fs::relative(file.parent_path(), DownloadCache::Root()).generic_string();
            EXPECT_EQ(*bytes, m_Backend.BundleBytes(bundlePath)) << "not the backend's " << bundlePath;
            ++m_CachedFiles;
        }
    }

    int m_CachedFiles = 0;
};

}  // namespace

TEST_F(StartReliabilityTest, ThirtyStartsAgainstARandomlyFailingBackendAllReachTheGameWithASoundCache) {
    int startsWithFaults = 0;
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Relaunch();
        ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{backend::FaultMode::Random, 0, static_cast<unsigned>(1000 + start)}));
        m_Log.Clear();
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        int frames = 0;
        const bool reached = RunUntil(
            [&frames] {
                ++frames;
                return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene;
            },
            kMinuteOfFrames);
        ASSERT_TRUE(reached) << "no game scene after " << frames << " frames";
        EXPECT_LE(m_Clock->Seconds(), 60.0);
        if (!m_Log.Errors().empty()) ++startsWithFaults;
        ExpectSoundCache(start);
    }
    // The faults did come, and the cache was used.
    EXPECT_GT(startsWithFaults, kStarts / 2);
    EXPECT_GT(m_CachedFiles, 0);
}
