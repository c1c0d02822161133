#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/services/Standins/RewardedAdsStandin.h"

using services::RewardedAdsStandin;

namespace {

class RewardedAdsStandinTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads = std::make_unique<RewardedAdsStandin>();
    }
    void TearDown() override {
        ads.reset();
        EngineTest::TearDown();
    }
    void Show() {
        ads->ShowRewarded("Barrier", [this](bool rewarded) { results.push_back(rewarded); });
    }

    std::unique_ptr<RewardedAdsStandin> ads;
    std::vector<bool> results;
};

}  // namespace

TEST_F(RewardedAdsStandinTest, AnAdvertisementLoadsPlaysAndGrantsItsRewardOnALaterFrame) {
    ads->SetLoadSeconds(2);
    ads->SetShowSeconds(30);
    EXPECT_FALSE(ads->IsRewardedReady("Barrier"));
    Seconds(2.1);
    ASSERT_TRUE(ads->IsRewardedReady("Barrier"));
    Show();
    EXPECT_TRUE(ads->Showing());
    EXPECT_FALSE(ads->IsRewardedReady("Barrier"));
    // Stops at 29.5 s of the 30 s show; the next second carries it past the end.
    Seconds(29.5);
    EXPECT_TRUE(results.empty());
    Seconds(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The next one loads afresh.
    EXPECT_FALSE(ads->IsRewardedReady("Barrier"));
    Seconds(2.1);
    EXPECT_TRUE(ads->IsRewardedReady("Barrier"));
    EXPECT_EQ(ads->Shows(), std::vector<std::string>{"Barrier"});
}

TEST_F(RewardedAdsStandinTest, FailuresNoFillAndASecondShowGrantNothing) {
    ads->SetLoadSeconds(0);
    ads->SetShowSeconds(5);
    ads->SetOutcome(RewardedAdsStandin::Outcome::Failed);
    Show();
    Seconds(5.1);
    EXPECT_EQ(results, std::vector<bool>{false});

    results.clear();
    ads->SetOutcome(RewardedAdsStandin::Outcome::Rewarded);
    ads->SetFill(false);
    // Even a full second makes no ad ready while fill is off.
    Seconds(1);
    EXPECT_FALSE(ads->IsRewardedReady("Barrier"));
    Show();
    EXPECT_TRUE(results.empty());  // not at once, as a real SDK would not
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});

    results.clear();
    ads->SetFill(true);
    // A load of zero seconds still gets a frame to finish before the show.
    Frames(1);
    Show();
    Show();  // while the first plays
    // The second request is refused inside the call, unlike the one without fill, so its false
    // precedes the true of the ad still playing.
    EXPECT_EQ(results, std::vector<bool>{false});
    Seconds(5.1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}
