// The super managers' screens in a real window (SDL's offscreen driver): the HUD button, the
// collection, a manager's upgrade window, the gem shortage popup and the reveal, tapped with
// real mouse events; pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "screens/Managers/ManagersWindow.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/Window.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace super_managers_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using testing_support::UiDriver;

class SuperManagersScreenFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "SUPER_MANAGERS_SHOTS"); }
};

TEST_F(SuperManagersScreenFrontEndTest, TheHudButtonLeadsToACardWhoseManagerLevelsUp) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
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

// The managers window's super tab on a shaft: the owned shaft super manager's row, whose
// button places it on the shaft.
TEST_F(SuperManagersScreenFrontEndTest, TheSuperTabOfAShaftListsItsSuperManagerAndPlacesIt) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    auto* supers = SuperManagersController::Instance();
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_TRUE(supers && provider);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(managers.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
    MinesController::Instance()->ListenSoftBuy();
    ASSERT_TRUE(supers->AddManager(1));
    Run(5);
    for (auto* window : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (window->IsOpen()) window->Close();
    Run(1);
    ManagerController::Instance()->OpenManagersWindow(LineKey::Mine(0), ManagerType::Super);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<Windows::Managers::ManagersWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    auto& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    const auto& lines = window.lines_block->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->ViewSettings()->Index(), 1);
    Shot("managers-super-tab.png");
    Click(lines[0]->ButtonHire()->GetGameObject());
    Run(1);
    auto placed = ManagerController::Instance()->GetManagerData(LineKey::Mine(0));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->ManagerType(), ManagerType::Super);
    EXPECT_EQ(placed->Id(), 1);
    Shot("managers-super-placed.png");
    // No free super manager is left: the hint says so, clear of the super-manager shop's button below.
    ui::Text* hint = window.lines_block->m_EmptyLineText.Get();
    ASSERT_TRUE(hint && hint->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(window.m_ButtonSuperManager->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Overlap(InkBox(*hint), WindowBox(window.m_ButtonSuperManager->GetGameObject())));
    EXPECT_FALSE(window.add_btn->GetGameObject()->ActiveSelf());
}

}  // namespace
