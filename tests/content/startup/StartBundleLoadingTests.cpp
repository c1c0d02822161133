/*
 * Exercises the loading of the start bundles and what the player sees of it: the bar, the progress
 * line and the no-internet popup. The manager asks for one bundle at a time and goes on when the
 * present request is answered. A failure or a missed deadline makes it ask for the same bundle
 * again, and an open no-internet popup holds that deadline back. The fake requester keeps the
 * callbacks, so a test can answer, fail, stay silent or answer too late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "content/bundles/NoInternetPopup.h"
#include "content/startup/LoadingDescriptionBuilder.h"
#include "content/startup/StartBundlesManager.h"
#include "content/startup/StartSceneBundleLoadViewer.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace start_bundle_loading_tests_file {

using Common::AssetBundles::LoadingDescriptionBuilder;
using Common::AssetBundles::StartSceneBundleLoadViewer;
using Common::BundlesManagement::NoInternetPopup;

// Answers at once from the online flag, with no request sent. SetInternetReachable does nothing,
// so the code under test cannot change what the test has set.
class FakeChecker final : public Common::AssetBundles::IInternetChecker {
public:
    bool online = true;
    bool IsInternetReachable() override { return online; }
    void CheckInternetByRequest(std::function<void()> reachable, std::function<void()> notReachable) override {
        online ? reachable() : notReachable();
    }
    void SetInternetReachable(bool) override {}
};

// Holds every request; the test answers them.
class HeldRequests final : public IDataLoadRequester {
public:
    struct Request {
        std::string path;
        RequestCallback done;
        FailCallback failed;
    };
    // Never shortened, so the index of a request is also its place in the history, and callbacks
    // of answered requests can be called once more.
    std::vector<Request> requests;
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override {
        requests.push_back({mainPath, std::move(requestCallback), std::move(failCallback)});
    }
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string&) override { return nullptr; }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(r.path);
        return out;
    }
};

class FakeStartManager final : public Scenes::IStartSceneManagers {
public:
    std::function<void()> onRestart;
    int restarts = 0;
    void RestartPreviousStage() override {
        ++restarts;
        // Runs inside the call, so a manager that asks for a restart is started again before its
        // failure callback returns.
        if (onRestart) onRestart();
    }
};

using StartBundleLoadingTest = testing_support::EngineTest;

TEST(StartSceneBundleLoadViewer, TheBarTakesOneStepPerRequestOfTheBatchAndStopsAtNinetyPercent) {
    struct Case {
        float progress;
        int currentBundle;
        float bar;
    };
    // One request is worth 0.9 / 24 = 0.0375, and the bar is (request - 1 + progress) * 0.0375,
    // with progress held to 0..1. Half of the third request is 2.5 * 0.0375 = 0.09375; progress
    // 1.7 counts as 1, and -0.3 as 0. Beyond 24 requests the bar stays at 0.9.
    for (const Case& c : {Case{0.5f, 3, 0.09375f}, Case{0, 1, 0}, Case{1, 1, 0.0375f}, Case{1.7f, 2, 0.075f}, Case{-0.3f, 2, 0.0375f},
                          Case{1, 24, 0.9f}, Case{0.5f, 40, 0.9f}})
        EXPECT_FLOAT_EQ(StartSceneBundleLoadViewer::SliderValue(c.progress, c.currentBundle), c.bar) << c.progress << " of request " << c.currentBundle;
}

TEST_F(StartBundleLoadingTest, TheStartViewerMovesTheLoadingBarAndItsPercentText) {
    auto* object = engine::GameObject::Create("start");
    auto* bar = object->AddComponent<LoadingPanelState>();
    auto* viewer = object->AddComponent<StartSceneBundleLoadViewer>();
    viewer->m_Slider = bar;
    // The batch size of 20 has no part in the result, which equals SliderValue(0.5, 3). The text
    // shows whole percent, 9.375 becoming 9%.
    viewer->LoadingBundleProgress(0.5f, "x", 1, "MB", 3, 20);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.09375f);
    EXPECT_EQ(bar->GetProgressText(), "9%");
    // The next batch starts again at its first request: the bar does not fall back.
    viewer->LoadingBundleProgress(0.2f, "y", 1, "MB");
    // Request 1 at 0.2 alone would be 0.0075, below what is already shown.
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.09375f);
}

TEST_F(StartBundleLoadingTest, TheGameSceneProgressLineGivesWhatIsLeftToDownloadAndTheRequestsPlace) {
    LoadingDescriptionBuilder builder("extra_loading");  // no table here: the key shows as #extra_loading#
    // What is left is the size times the part not yet loaded: 2.5 * 0.4 = 1 MB. The name is not
    // shown.
    EXPECT_EQ(builder.LoadingBundleProgress(0.6f, "ignored", 2.5f, "MB", 2, 3), "#extra_loading# 1 MB [2/3]");
    // Two decimals, halves to even; a finished file has nothing left.
    EXPECT_EQ(builder.LoadingBundleProgress(0.875f, "", 1, "KB", 1, 1), "#extra_loading# 0.12 KB [1/1]");
    EXPECT_EQ(builder.LoadingBundleProgress(1, "", 7, "MB", 4, 4), "#extra_loading# 0 MB [4/4]");
}

TEST_F(StartBundleLoadingTest, TheNoInternetPopupBlocksUntilTheConnectionIsBackAndRunsItsCallbackOnce) {
    FakeChecker checker;
    NoInternetPopup* popup = NoInternetPopup::Create();
    popup->Init(&checker);
    int calls = 0;

    // Blocking and offline: a tap leaves it open, its buttons usable again.
    checker.online = false;
    popup->Show([&calls] { ++calls; }, true);
    ASSERT_TRUE(popup->IsShown());
    // Its texts are the table's, read when shown.
    EXPECT_EQ(testing_support::UiDriver::TextOf(popup->Title()->GetGameObject()), "#NoInternet_Title#");
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->ContinueButton()));
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->ContinueButton()->interactable);
    EXPECT_TRUE(popup->BackgroundButton()->interactable);
    EXPECT_EQ(calls, 0);

    // The connection is back: a tap closes it and runs the callback once, however often tapped.
    checker.online = true;
    // A tap on the shade beside the panel counts as well.
    testing_support::UiDriver::Tap({30, 30});
    EXPECT_FALSE(popup->IsShown());
    // Hiding a popup that is already closed must not run the callback a second time.
    popup->Hide();
    EXPECT_EQ(calls, 1);

    // Not blocking: the first tap closes it, offline or not.
    checker.online = false;
    popup->Show([&calls] { ++calls; }, false);
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->ContinueButton()));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(calls, 2);
}

TEST_F(StartBundleLoadingTest, AFailedStartBundleIsAskedForAgainNeverSkipped) {
    HeldRequests requester;
    FakeStartManager start;
    auto* manager = engine::GameObject::Create("start")->AddComponent<StartBundlesManager>();
    manager->m_LoadRequester = &requester;
    manager->m_StartManager = &start;
    // The start-up machine steps back and runs the manager's stage again.
    start.onRestart = [manager] { manager->Initing(); };
    const auto& bundles = StartBundlesManager::StartBundles();
    ASSERT_GE(bundles.size(), 3u);

    manager->Initing();
    ASSERT_EQ(requester.Paths(), std::vector<std::string>{bundles[0]});
    requester.requests[0].done(nullptr);
    requester.requests[1].failed();
    EXPECT_EQ(start.restarts, 1);
    EXPECT_EQ(manager->LastFailedBundle(), bundles[1]);
    // The retry resumes at the failed bundle although Initing ran anew: bundles[0] is not asked
    // for again. The third request is already in the list because the restart happens within
    // failed().
    EXPECT_EQ(requester.Paths(), (std::vector<std::string>{bundles[0], bundles[1], bundles[1]}));
    // A late word from the failed try changes nothing.
    requester.requests[1].done(nullptr);
    EXPECT_EQ(requester.requests.size(), 3u);

    // Starts at the retry, index 2. Each answer adds the next request, so the vector grows while
    // the loop runs; the limit of 40 stops it if the manager never ends.
    for (std::size_t i = 2; i < requester.requests.size() && i < 40; ++i) requester.requests[i].done(nullptr);
    EXPECT_TRUE(manager->IsInitialized());
    std::vector<std::string> expected = {bundles[0], bundles[1]};
    expected.insert(expected.end(), bundles.begin() + 1, bundles.end());
    EXPECT_EQ(requester.Paths(), expected);
}

TEST_F(StartBundleLoadingTest, ARequestThatNeverAnswersCountsAsFailedAndIsTriedAgain) {
    HeldRequests requester;
    auto* manager = engine::GameObject::Create("start")->AddComponent<StartBundlesManager>();
    manager->m_LoadRequester = &requester;
    manager->Initing();  // no start-up machine here: it tries again by itself
    ASSERT_EQ(requester.requests.size(), 1u);
    // One second before the deadline nothing may have changed. Three more seconds pass it by two,
    // too few for the second request to run out as well.
    Seconds(StartBundlesManager::RequestDeadlineSeconds - 1);
    EXPECT_EQ(requester.requests.size(), 1u);
    EXPECT_EQ(manager->Failures(), 0);
    Seconds(3);
    EXPECT_EQ(manager->Failures(), 1);
    ASSERT_EQ(requester.requests.size(), 2u);
    EXPECT_EQ(requester.requests[1].path, requester.requests[0].path);
    EXPECT_TRUE(m_Log.Contains("no answer for [" + requester.requests[0].path + "]"));
    EXPECT_FALSE(manager->IsInitialized());
}

TEST_F(StartBundleLoadingTest, TheDeadlineWaitsWhileTheNoInternetPopupWaitsForThePlayer) {
    FakeChecker checker;
    checker.online = false;
    NoInternetPopup* popup = NoInternetPopup::Create();
    popup->Init(&checker);
    HeldRequests requester;
    auto* manager = engine::GameObject::Create("start")->AddComponent<StartBundlesManager>();
    manager->m_LoadRequester = &requester;
    manager->Initing();
    popup->Show([] {}, true);
    // Three deadlines long, and still no failure: with the popup open the time does not count
    // against the request.
    Seconds(3 * StartBundlesManager::RequestDeadlineSeconds);
    EXPECT_EQ(manager->Failures(), 0);
    EXPECT_EQ(requester.requests.size(), 1u);

    // Once the popup is gone the request has its deadline again.
    checker.online = true;
    popup->Hide();
    ASSERT_FALSE(popup->IsShown());
    Seconds(StartBundlesManager::RequestDeadlineSeconds + 3);
    EXPECT_EQ(manager->Failures(), 1);
    // One failure and one new request: the three deadlines spent behind the popup are not charged
    // afterwards.
    EXPECT_EQ(requester.requests.size(), 2u);
}

}  // namespace
