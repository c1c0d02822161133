#include <optional>
#include <vector>

#include "AdsTestSupport.h"

namespace ads_tests {

namespace ads_controller_tests_file {

using Outcome = services::SandboxAdNetwork::Outcome;

TEST_F(AdsTest, TheStartWaitsForTheSdkAndThenLoadsTheVideo) {
    EXPECT_TRUE(ads->IsAdSdkInitialized());
    EXPECT_TRUE(ads->AppTrackingStatus());
    EXPECT_TRUE(AdsController::IsRewardReady());
    EXPECT_TRUE(AdsController::IsInterAdReady());
}

struct VideoCase {
    const char* name;
    bool fill;
    Outcome outcome;
    bool twice;  // the network reports the reward twice
    std::vector<bool> heard;
};

TEST_F(AdsTest, ARewardedVideoIsAnsweredOnceByHowItEnded) {
    const VideoCase cases[] = {
        {"watched", true, Outcome::Rewarded, false, {true}},
        {"reward reported twice", true, Outcome::Rewarded, true, {true}},
        {"failed to display", true, Outcome::DisplayFailed, false, {false}},
        {"closed early", true, Outcome::ClosedEarly, false, {false}},
        {"no fill", false, Outcome::Rewarded, false, {false}},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        network->SetFill(c.fill);
        network->SetOutcome(c.outcome);
        network->SetDuplicateRewards(c.twice);
        if (!c.fill) {
            // What was loaded is used up by a show; without fill nothing comes after it.
            network->SetOutcome(Outcome::Rewarded);
            AdsController::ShowRewardedVideo(nullptr, "drain");
            Seconds(20);
            network->SetOutcome(c.outcome);
        }
        int shown = 0;
        engine::Subscription shownSub = AdsController::OnRewardedAdShown().Subscribe([&] { ++shown; });
        std::vector<bool> heard;
        AdsController::ShowRewardedVideo([&](bool rewarded) { heard.push_back(rewarded); }, "Barrier");
        if (c.fill && c.outcome == Outcome::Rewarded) {
            Seconds(1);
            // The game is muted while the video plays.
            EXPECT_FLOAT_EQ(ui::AudioListener::volume(), 0.0f);
            EXPECT_TRUE(heard.empty());
        }
        Seconds(20);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(shown, c.heard == std::vector<bool>{true} ? 1 : 0);
        EXPECT_FLOAT_EQ(ui::AudioListener::volume(), 0.8f);
        network->SetFill(true);
        network->SetDuplicateRewards(false);
        Seconds(5);
    }
    // Only watched videos are told to attribution: the two watched and the one used up before
    // the network ran dry.
    EXPECT_EQ(analytics.Named("af_ad_view_rewarded").size(), 3u);
}

TEST_F(AdsTest, AFailedLoadIsRetriedAfterThreeSecondsNeverInALoop) {
    // The loaded video is used; from now on nothing fills.
    AdsController::ShowRewardedVideo(nullptr, "first");
    network->SetFill(false);
    Seconds(16);
    const int before = network->LoadCalls(services::AdUnit::Rewarded);
    std::vector<double> calls;
    int seen = before;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        if (network->LoadCalls(services::AdUnit::Rewarded) != seen) {
            seen = network->LoadCalls(services::AdUnit::Rewarded);
            calls.push_back(frame / 60.0);
        }
    }
    // A load takes 1 s to fail, then 3 s pass before the next: about one try every 4 s.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_LE(calls.size(), 6u);
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i] - calls[i - 1], 3.9) << i;
    // Once the network fills again, the next retry loads a video.
    network->SetFill(true);
    Seconds(5);
    EXPECT_TRUE(AdsController::IsRewardReady());
}

TEST_F(AdsTest, TheFullScreenEventsFrameEveryShow) {
    std::vector<std::string> events;
    engine::Subscription catchSub = AdsController::OnSomeAdCatchScreen().Subscribe([&] { events.push_back("catch"); });
    engine::Subscription returnSub = AdsController::OnSomeAdReturnScreen().Subscribe([&] { events.push_back("return"); });
    engine::Subscription interSub = AdsController::OnInterstitialAdShown().Subscribe([&] { events.push_back("interstitial"); });
    int interPaid = 0;
    AdsController::ShowInterstitial([&](bool) { ++interPaid; });
    Seconds(20);
    AdsController::ShowRewardedVideo(nullptr, "Barrier");
    Seconds(20);
    EXPECT_EQ(events, (std::vector<std::string>{"catch", "return", "interstitial", "catch", "return"}));
    EXPECT_EQ(interPaid, 1);
    EXPECT_EQ(analytics.Named("ad_revenue").size(), 2u);
}

}  // namespace
}  // namespace ads_tests
