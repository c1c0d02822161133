// The start scene's road to the game, against the local backend in this process: online, with
// no server at all, and with a bundle that nothing on the device can serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/NoInternetPopup.h"
#include "content/settings/ServerSettings.h"
#include "content/startup/StartBundlesManager.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace fs = std::filesystem;

namespace start_road_tests_file {

using Common::AssetBundles::StreamingAssetsService;
using Common::BundlesManagement::NoInternetPopup;
using Content::Settings::ServerSettings;

class StartRoadTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        m_Shipped = StreamingAssetsService::GetPathStreamingAsset();
    }
    void TearDown() override {
        ServerSettings::Set({});
        StreamingAssetsService::SetPathStreamingAsset(m_Shipped);
        BackendTest::TearDown();
    }

    void Start() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        // Every value the loading bar takes, from its first frame on.
        RunUntil([this] { return Bar() != nullptr; }, 5);
        ASSERT_TRUE(Bar());
        m_BarValues.push_back(Bar()->GetProgress());
        m_BarWatch = Bar()->OnChanged.Subscribe([this] {
            if (auto* bar = Bar()) m_BarValues.push_back(bar->GetProgress());
        });
    }
    static bool InGame() { return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene; }
    bool ReachesGame(int frames) { return RunUntil(InGame, frames); }
    static LoadingPanelState* Bar() { return engine::Engine::Get().FindObjectOfType<LoadingPanelState>(); }
    static NoInternetPopup* Popup() { return engine::Engine::Get().FindObjectOfType<NoInternetPopup>(true); }

    // The bundles the log says came from the server, in the order they arrived.
    std::vector<std::string> Downloaded() const {
        std::vector<std::string> out;
        const std::string prefix = "Successful download for [";
        for (const auto& line : m_Log.Texts())
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        return out;
    }

    // The shipped bundles copied to a folder of this test, but for `missing`.
    void ShipAllBut(const std::string& missing) {
        const fs::path copy = m_DataDir / "shipped";
        fs::copy(m_Shipped, copy, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(copy / (missing + ".bundle")));
        StreamingAssetsService::SetPathStreamingAsset(copy);
    }

    fs::path m_Shipped;
    std::vector<float> m_BarValues;
    engine::Subscription m_BarWatch;
};

TEST_F(StartRoadTest, OnlineEveryStartBundleComesFromTheBackendInOrderWhileTheBarRises) {
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    Start();
    ASSERT_TRUE(ReachesGame(60 * 40));
    const std::vector<std::string> expected = StartBundlesManager::StartBundles();
    std::vector<std::string> downloaded = Downloaded();
    std::erase_if(downloaded, [&](const std::string& path) { return std::find(expected.begin(), expected.end(), path) == expected.end(); });
    EXPECT_EQ(downloaded, expected);
    EXPECT_FALSE(m_Log.Contains("found in streaming assets"));
    EXPECT_GE(m_Backend.Hits(backend::Backend::Bundle), static_cast<int>(expected.size()));

    // The bar only ever rises: a step per start bundle up to the last, then the last tenth
    // while the game scene loads.
    EXPECT_TRUE(std::is_sorted(m_BarValues.begin(), m_BarValues.end())) << ::testing::PrintToString(m_BarValues);
    const float lastBundle = static_cast<float>(expected.size()) * 0.0375f;
    EXPECT_TRUE(std::any_of(m_BarValues.begin(), m_BarValues.end(), [&](float v) { return std::abs(v - lastBundle) < 1e-4f; }));
    EXPECT_NEAR(m_BarValues.back(), 0.99f, 1e-4f);
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->IsShown());
}

// The developer reset leaves nothing of the last run: the saves and the downloaded bundles go.
TEST_F(StartRoadTest, TheDeveloperResetDropsTheDownloadedBundlesWithTheSaves) {
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    Start();
    ASSERT_TRUE(ReachesGame(60 * 40));
    std::error_code ec;
    ASSERT_FALSE(fs::is_empty(m_DataDir / "BundleCache", ec));
    auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>();
    ASSERT_TRUE(data);
    data->DeleteAllData();
    EXPECT_FALSE(fs::exists(m_DataDir / "BundleCache", ec));
    EXPECT_FALSE(fs::exists(m_DataDir / "Data", ec));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(StartRoadTest, OfflineTheFirstStartTakesTheShippedCopiesAndReachesTheGame) {
    Start();
    ASSERT_TRUE(ReachesGame(60 * 40));
    EXPECT_TRUE(Downloaded().empty());
    for (const std::string& path : StartBundlesManager::StartBundles())
        EXPECT_TRUE(m_Log.Contains("Loading " + path + " from streaming assets") || m_Log.Contains("from StreamingAssets: [" + path + "]")) << path;
    EXPECT_FALSE(m_Log.Contains("could not be loaded; the start steps back"));
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(StartRoadTest, ABundleNothingCanServeHoldsTheStartBehindThePopupUntilRetryFindsTheBackendBack) {
    ShipAllBut("windows/windows");
    ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{backend::FaultMode::Drop}));
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    Start();
    EXPECT_FALSE(ReachesGame(60 * 60));
    NoInternetPopup* popup = Popup();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(m_Log.Contains("BundlesDataLoadRequester >>> doesn't load bundle [windows/windows]"));
    EXPECT_FALSE(m_Log.Contains("successful loading constants bundle"));

    // "Try again" while the backend is still away: the same bundle is asked for again, fails
    // again, and the popup is back; the start never went past it.
    const int failures = engine::Engine::Get().FindObjectOfType<StartBundlesManager>()->Failures();
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->ContinueButton()));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(RunUntil([popup] { return popup->IsShown(); }, 60 * 10));
    EXPECT_GT(engine::Engine::Get().FindObjectOfType<StartBundlesManager>()->Failures(), failures);
    EXPECT_FALSE(InGame());

    // With the device offline a tap leaves the popup up and its buttons usable.
    net::Http::SetReachabilityOverride(net::NetworkReachability::NotReachable);
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->ContinueButton()));
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->ContinueButton()->interactable);
    EXPECT_FALSE(ReachesGame(60 * 5));

    // The network and the backend come back: "try again" closes it and the start goes on with
    // that bundle.
    net::Http::SetReachabilityOverride(std::nullopt);
    ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{}));
    Seconds(31);  // past the offline answer the last failure forced
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->ContinueButton()));
    EXPECT_FALSE(popup->IsShown());
    ASSERT_TRUE(ReachesGame(60 * 40));
    const auto downloaded = Downloaded();
    EXPECT_NE(std::find(downloaded.begin(), downloaded.end(), "windows/windows"), downloaded.end());
    EXPECT_TRUE(m_Log.Contains("[windows/windows] could not be loaded; the start steps back to try it again"));
}

TEST_F(StartRoadTest, AServerThatOnlySendsBrokenBundlesLeavesTheStartOnTheShippedCopiesWithoutThePopup) {
    // Each try of each download is refused; the shipped copy serves, and that is no failure
    // of the start: no popup, no step back.
    for (const auto fault : {backend::FaultMode::WrongHash, backend::FaultMode::BadEntry, backend::FaultMode::ServerError}) {
        SCOPED_TRACE(backend::Fault{fault}.ToString());
        engine::Engine::Get().Reset(m_Clock);
        fs::remove_all(m_DataDir / "BundleCache");
        m_Log.Clear();
        ASSERT_TRUE(m_Backend.SetFault(backend::Backend::Bundle, backend::Fault{fault}));
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        Start();
        ASSERT_TRUE(ReachesGame(60 * 40));
        EXPECT_TRUE(Downloaded().empty());
        EXPECT_TRUE(m_Log.Contains("Total error ["));
        EXPECT_FALSE(m_Log.Contains("could not be loaded; the start steps back"));
        EXPECT_FALSE(m_Log.Contains("doesn't load bundle"));
        ASSERT_TRUE(Popup());
        EXPECT_FALSE(Popup()->IsShown());
        std::error_code ec;
        EXPECT_FALSE(fs::exists(m_DataDir / "BundleCache", ec) && !fs::is_empty(m_DataDir / "BundleCache", ec));
    }
}

// A server that takes every bundle request and never answers: its own four tries would hold
// each bundle for about sixteen minutes.
TEST_F(StartRoadTest, AServerThatNeverAnswersLeavesTheStartOnTheShippedCopiesAndItsDownloadIsCachedForLater) {
    ASSERT_TRUE(m_Backend.SetFault(backend::Backend::Bundle, backend::Fault{backend::FaultMode::Hang}));
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    const double start = m_Clock->Seconds();
    Start();
    // Coarse frames: the bound is in game time, and the loader's time-outs are too.
    ASSERT_TRUE(RunUntil(InGame, 180 * 4, 0.25)) << "no game scene after three minutes of game time";
    EXPECT_LT(m_Clock->Seconds() - start, 180.0);
    EXPECT_GE(m_Backend.Hits(backend::Backend::Bundle), 1);
    EXPECT_TRUE(Downloaded().empty());
    EXPECT_TRUE(m_Log.Contains("no answer from the server for [common/localization] in 60 s; the shipped copy serves"));
    EXPECT_FALSE(m_Log.Contains("could not be loaded; the start steps back"));
    EXPECT_FALSE(m_Log.Contains("doesn't load bundle"));
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->IsShown());

    // The download the start stopped waiting for goes on; once the server answers again its
    // build lands in the cache for the next start, and the copy the game took stays whole.
    auto* requester = engine::Engine::Get().FindObjectOfType<Common::AssetBundles::BundlesDataLoadRequester>();
    ASSERT_TRUE(requester);
    const auto taken = requester->LoadedBundles().at("common/localization");
    ASSERT_TRUE(m_Backend.SetFault(backend::Backend::Bundle, backend::Fault{}));
    // Other content the game fetches in the background may land too.
    auto localizationLanded = [this] {
        const auto downloaded = Downloaded();
        return std::find(downloaded.begin(), downloaded.end(), "common/localization") != downloaded.end();
    };
    EXPECT_TRUE(RunUntil(localizationLanded, 300 * 2, 0.5));
    EXPECT_FALSE(Common::AssetBundles::DownloadCache::Versions("common/localization").empty());
    EXPECT_TRUE(taken->IsAlive());
    EXPECT_EQ(requester->LoadedBundles().at("common/localization"), taken);
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(StartRoadTest, AServerThatNeverAnswersABundleWithNoShippedCopyBringsThePopup) {
    ShipAllBut("windows/windows");
    ASSERT_TRUE(m_Backend.SetFault(backend::Backend::Bundle, backend::Fault{backend::FaultMode::Hang}));
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    const double start = m_Clock->Seconds();
    Start();
    ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShown(); }, 180 * 4, 0.25)) << "no popup after three minutes of game time";
    EXPECT_LT(m_Clock->Seconds() - start, 180.0);
    EXPECT_FALSE(InGame());
    EXPECT_TRUE(m_Log.Contains("no answer from the server for [windows/windows] in 60 s; nothing on the device can serve it"));
    EXPECT_FALSE(m_Log.Contains("successful loading constants bundle"));

    // The popup holds the start.
    EXPECT_FALSE(RunUntil(InGame, 30 * 4, 0.25));
    EXPECT_TRUE(Popup()->IsShown());
    ASSERT_TRUE(m_Backend.SetFault(backend::Backend::Bundle, backend::Fault{}));
    Seconds(31, 0.25);
    testing_support::UiDriver::Click(Popup()->ContinueButton());
    EXPECT_TRUE(RunUntil(InGame, 60 * 4, 0.25));
}

TEST_F(StartRoadTest, AServerThatAnswersNothingAtAllStillStartsOnTheShippedCopies) {
    // The region, live-ops, probe and manifest requests hang as well as the bundles.
    ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{backend::FaultMode::Hang}));
    ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    const double start = m_Clock->Seconds();
    Start();
    ASSERT_TRUE(RunUntil(InGame, 180 * 4, 0.25)) << "no game scene after three minutes of game time";
    EXPECT_LT(m_Clock->Seconds() - start, 180.0);
    EXPECT_TRUE(Downloaded().empty());
    for (const std::string& path : StartBundlesManager::StartBundles())
        EXPECT_TRUE(m_Log.Contains("Loading " + path + " from streaming assets") || m_Log.Contains("from StreamingAssets: [" + path + "]") ||
                    m_Log.Contains("no answer from the server for [" + path + "] in 60 s; the shipped copy serves"))
            << path;
    EXPECT_FALSE(m_Log.Contains("could not be loaded; the start steps back"));
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->IsShown());
}

}  // namespace
