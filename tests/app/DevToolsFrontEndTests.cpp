// The developer test mode in a real window: the hidden spot clicked with the mouse, the code
// typed on the keyboard, the cheat panel and its statistics page as they are drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "FrontEndFixture.h"
#include "screens/Dev/CheatButtons.h"
#include "screens/Dev/DevInputField.h"
#include "services/Testing/TestController.h"
#include "world/Currency/HardCurrencyController.h"

namespace dev_tools_front_end_tests_file {

using game_screen_test::FrontEndTest;
using T = IndicatorType;

class DevToolsFrontEndTest : public FrontEndTest {
protected:
    // The panels along the bottom edge sit in the HUD's safe area, which the banner raises.
    engine::GameObject* Find(const std::string& path) const {
        engine::GameObject* hud = GUIController::Instance()->GetGameUI()->GetGameObject();
        if (engine::GameObject* object = hud->Find(path)) return object;
        return hud->Find("SafeArea/" + path);
    }
    void EraseOne() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_BACKSPACE;
        SDL_PushEvent(&e);
        Frame();
    }
    void Shot(const std::string& name) {
        const std::string shot = ::testing::TempDir() + name;
        EXPECT_TRUE(m_FrontEnd.SaveScreenshot(shot));
        std::printf("developer screenshot: %s\n", shot.c_str());
    }
};

TEST_F(DevToolsFrontEndTest, TheCodeTypedAfterSevenClicksOpensTheCheatPanelWhoseAddGemsRaisesTheCounter) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    engine::GameObject* cheats = Find("cheats_button");
    ASSERT_FALSE(cheats->ActiveInHierarchy());
    for (int i = 0; i < TestController::m_TargetCount; ++i) Click(Find("TestTapSpot"));
    engine::GameObject* field = Find("TestCodeField");
    ASSERT_TRUE(field->ActiveInHierarchy());
    TypeKeys("Minx");
    EraseOne();
    EXPECT_EQ(field->GetComponent<DevInputField>()->text(), "Min");
    TypeKeys(TestController::CHEAT().substr(3));
    EXPECT_EQ(field->GetComponent<DevInputField>()->text(), TestController::CHEAT());
    ASSERT_TRUE(cheats->ActiveInHierarchy());
    Run(0.5);
    Shot("devtools_code.png");

    Click(cheats);
    Run(0.5);
    ASSERT_TRUE(Find("DebugPanel")->ActiveInHierarchy());
    EXPECT_EQ(Text(T::Hard), "0");
    Shot("devtools_panel.png");
    Click(Find("DebugPanel/hardMoney"));
    Run(0.5);
    EXPECT_EQ(HardCurrencyController::Instance()->CurrencyValue()->ToString(), "1000");
    EXPECT_EQ(Text(T::Hard), Utility::Datas::BigIntegerWrapper(1000).ToShortValue());
    Click(Find("DebugPanel/m_EnableStats"));
    Click(Find("DebugPanel/WalkTest"));
    Run(1.5);
    EXPECT_GT(Find("DebugPanel/WalkTest")->GetComponent<WalkAllFiguresButton>()->Walked(), 0);
    Shot("devtools_gems.png");

    Click(Find("DebugPanel/Statistics"));
    Run(0.5);
    ASSERT_TRUE(Find("DebugPanel/DevelopmentStatistics")->ActiveInHierarchy());
    Shot("devtools_statistics.png");
    Click(Find("DebugPanel/DevelopmentStatistics/Back"));
    Run(0.5);

    // The ads test page reads what the network has loaded and asks it for a video.
    Click(Find("DebugPanel/AdsTest"));
    Run(0.5);
    ASSERT_TRUE(Find("DebugPanel/TestAdsPanel")->ActiveInHierarchy());
    EXPECT_EQ(testing_support::UiDriver::TextOf(Find("DebugPanel/TestAdsPanel/RewardReady")), "Reward ready:True");
    Shot("devtools_ads.png");
    Click(Find("DebugPanel/TestAdsPanel/ShowRewarded"));
    Run(0.5);
    EXPECT_EQ(testing_support::UiDriver::TextOf(Find("DebugPanel/TestAdsPanel/RewardReady")), "Reward ready:False");
}

}  // namespace
