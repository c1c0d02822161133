// A rewarded video in a real window (SDL's offscreen driver): the sandbox network's panel
// covers the game with its countdown, and a real mouse click on its close button after the
// countdown gives the reward (COLLECT_SCREEN_SHOTS names a folder to copy the pictures to).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/services/IRewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rewarded_video_front_end_tests_file {

using game_screen_test::FrontEndTest;

class RewardedVideoFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        services::SandboxAdNetwork::SetPlayerWatches(true);
        FrontEndTest::SetUp();
    }
    void TearDown() override {
        FrontEndTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }
    // The share of the picture's pixels in the panel's backdrop colour.
    double BackdropShare(const std::string& name) {
        Shot(name, "COLLECT_SCREEN_SHOTS");
        SDL_Surface* loaded = IMG_Load((m_DataDir / name).string().c_str());
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            return -1;
        }
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        long count = 0;
        const auto* pixels = static_cast<const Uint8*>(shot->pixels);
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x) {
                const Uint8* p = pixels + y * shot->pitch + x * 4;
                if (p[0] < 20 && p[1] < 22 && p[2] < 32) ++count;
            }
        const double share = static_cast<double>(count) / (shot->w * shot->h);
        SDL_FreeSurface(shot);
        return share;
    }
};

TEST_F(RewardedVideoFrontEndTest, TheVideoCoversTheGameAndItsCloseButtonEndsItWithTheReward) {
    ASSERT_TRUE(ReachGame());
    auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
    auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    ASSERT_TRUE(panel && ads);
    EXPECT_LT(BackdropShare("before-video.png"), 0.2);
    std::optional<bool> rewarded;
    ads->ShowRewarded("Barrier", [&](bool ok) { rewarded = ok; });
    Run(3);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->CountdownText()->GetText().rfind("Reward in ", 0), 0u) << panel->CountdownText()->GetText();
    EXPECT_GT(BackdropShare("video.png"), 0.4);
    Run(13);
    EXPECT_EQ(panel->CountdownText()->GetText(), "Reward earned!");
    EXPECT_EQ(rewarded, true);
    Click(panel->CloseButton()->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_LT(BackdropShare("after-video.png"), 0.2);
}

}  // namespace
