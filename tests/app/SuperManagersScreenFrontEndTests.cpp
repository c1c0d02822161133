// The super managers' screens in a real window (SDL's offscreen driver): the HUD button, the
// collection, a manager's upgrade window, the gem shortage popup and the reveal, tapped with
// real mouse events; pictures of each are kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/render/FrontEnd.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

namespace {

constexpr int kWidth = 540, kHeight = 960;

class SuperManagersScreenFrontEndTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (!m_FrontEnd.Open(kWidth, kHeight)) GTEST_SKIP() << "no window can be opened here";
    }
    void TearDown() override {
        m_FrontEnd.Close();
        GameScreenTest::TearDown();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            m_FrontEnd.PumpEvents();
            Frames(1);
            m_FrontEnd.Draw();
        }
    }
    static void Push(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
    void Click(const engine::GameObject* object) {
        auto screen = UiDriver::ScreenCenter(object);
        ASSERT_TRUE(screen.has_value());
        const SDL_Point at{static_cast<int>(screen->x), kHeight - static_cast<int>(screen->y)};
        Push(SDL_MOUSEBUTTONDOWN, at);
        Run(1.0 / 60.0);
        Push(SDL_MOUSEBUTTONUP, at);
        Run(1.0 / 60.0);
    }
    void Shot(const char* name) {
        const auto shot = m_DataDir / name;
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        if (const char* keep = std::getenv("SUPER_MANAGERS_SHOTS")) std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                                                                                std::filesystem::copy_options::overwrite_existing);
    }

    render::FrontEnd m_FrontEnd;
};

}  // namespace

TEST_F(SuperManagersScreenFrontEndTest, TheHudButtonLeadsToACardWhoseManagerLevelsUp) {
    ASSERT_TRUE(ReachGame());
    auto* supers = SuperManagersController::Instance();
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_TRUE(supers && screens.size() == 1u);
    SuperManagerScreensController& ui = *screens.front();
    // The shipped tables, as the constants switch turns the feature on.
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(managers.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
    Run(0.2);
    ASSERT_TRUE(ui.m_HudButton->ActiveInHierarchy());
    Shot("super-managers-hud.png");

    ContinentCurrencyController::Instance()->AddValue(Utility::Datas::BigIntegerWrapper(10), ContinentCurrencyType::BlueGems);
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    ASSERT_TRUE(ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy());
    Shot("super-manager-reveal.png");
    Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy());

    Click(ui.m_HudButton.Get());
    Run(0.5);
    SuperManagersWindow& collection = *ui.m_SuperManagersWindow.Get();
    ASSERT_TRUE(collection.GetGameObject()->ActiveInHierarchy());
    Shot("super-managers-collection.png");
    Click(collection.Cards().at(0)->GetGameObject());
    Run(0.5);
    UpGradeManagerWindow& upgrade = *ui.m_UpGradeManagerWindow.Get();
    ASSERT_TRUE(upgrade.GetGameObject()->ActiveInHierarchy());
    Shot("super-manager-upgrade.png");
    Click(upgrade.m_UpdateButton->GetGameObject());
    Run(0.5);
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->Level(), 2);
    Click(upgrade.m_UpdateButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(ui.m_GemsShortagePopup->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->Level(), 2);
    Shot("super-manager-gems-shortage.png");
}
