/*
 * Runs a simulated ad network on the engine's frame clock and compares the order of its callbacks
 * with an expected list. The fixture initializes the network and turns its callbacks into strings
 * in one shared vector. A test then loads, shows and closes ads, advancing time in between, since
 * answers come on later frames. One test also attaches the on-screen panel to the same network and
 * reads its text and button.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sandbox_ad_network_tests_file {

using services::AdUnit;
using services::SandboxAdNetwork;

class SandboxAdNetworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        network = std::make_unique<SandboxAdNetwork>();
        services::AdsCallbacks callbacks;
        callbacks.onInitialized = [this] { heard.push_back("initialized"); };
        callbacks.onLoaded = [this](AdUnit) { heard.push_back("loaded"); };
        callbacks.onLoadFailed = [this](AdUnit, const std::string& error) { heard.push_back("load failed: " + error); };
        callbacks.onDisplayFailed = [this](AdUnit, const std::string&) { heard.push_back("display failed"); };
        callbacks.onHidden = [this](AdUnit) { heard.push_back("hidden"); };
        callbacks.onRewardReceived = [this](AdUnit) { heard.push_back("reward"); };
        callbacks.onRevenuePaid = [this](AdUnit, const services::AdInfo&) { heard.push_back("revenue"); };
        network->SetLoadSeconds(2);
        network->SetShowSeconds(10);
        network->Initialize("player-1", callbacks);
    }
    void TearDown() override {
        // The engine is torn down while the network still exists, since a test may have given its
        // raw pointer to a panel.
        EngineTest::TearDown();
        network.reset();
    }
    std::unique_ptr<SandboxAdNetwork> network;
    std::vector<std::string> heard;
};

TEST_F(SandboxAdNetworkTest, NothingAnswersInsideTheCallAndALoadTakesItsSeconds) {
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    EXPECT_EQ(network->UserId(), "player-1");
    network->Load(AdUnit::Rewarded);
    Seconds(1.9);
    EXPECT_FALSE(network->IsReady(AdUnit::Rewarded));
    // 1.9 s was short of the 2 s load; now 2.1 s have passed.
    Seconds(0.2);
    EXPECT_TRUE(network->IsReady(AdUnit::Rewarded));
    network->SetFill(false);
    network->Load(AdUnit::Interstitial);
    Seconds(2.1);
    EXPECT_EQ(heard.back(), "load failed: no fill");
    EXPECT_FALSE(network->IsReady(AdUnit::Interstitial));
}

TEST_F(SandboxAdNetworkTest, TheVideoPanelCountsDownAndItsCloseButtonEndsTheVideo) {
    network->SetAutoClose(false);
    auto* panel = services::SandboxAdPanel::Create(network.get());
    Frames(1);
    network->Load(AdUnit::Rewarded);
    Seconds(2.1);
    // Drops "initialized" and "loaded", so the later comparison covers the show alone.
    heard.clear();
    network->Show(AdUnit::Rewarded, "Barrier");
    Seconds(4.5);
    ASSERT_TRUE(panel->IsShown());
    // 10 - 4.5 leaves 5.5 s, and the countdown rounds up to 6.
    EXPECT_EQ(panel->CountdownText()->GetText(), "Reward in 6 s");
    EXPECT_FALSE(network->IsReady(AdUnit::Rewarded));
    // 4.5 + 5.6 = 10.1 s, just past the 10 s video.
    Seconds(5.6);
    EXPECT_EQ(panel->CountdownText()->GetText(), "Reward earned!");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "revenue"}));
    // It stays until the player closes it.
    Seconds(30);
    EXPECT_TRUE(panel->IsShown());
    panel->CloseButton()->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(heard.back(), "hidden");
}

TEST_F(SandboxAdNetworkTest, ClosingBeforeTheEndPaysNothing) {
    network->SetAutoClose(false);
    Frames(1);
    network->Load(AdUnit::Rewarded);
    Seconds(2.1);
    heard.clear();
    network->Show(AdUnit::Rewarded, "Barrier");
    Seconds(5);
    network->Close();
    // Runs to 15 s, beyond the video's planned end at 10 s, to prove that no reward or revenue
    // arrives late.
    Seconds(10);
    EXPECT_EQ(heard, std::vector<std::string>{"hidden"});
    // A video that is not loaded cannot be shown.
    network->Show(AdUnit::Rewarded, "Barrier");
    // The earlier show used up the loaded ad and nothing was loaded since, so this request is
    // refused.
    Frames(1);
    EXPECT_EQ(heard.back(), "display failed");
}

}  // namespace
