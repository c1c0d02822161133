// The continent from the world map in the whole game, in a real window (SDL's offscreen
// driver): the continent button unlocks the continent for coins, opens the mines window with
// its road, gem counters and progress slider, and the tabs reach the super-manager screens.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "continents/ContinentController.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Map/MapWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace continent_mines_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

class ContinentMinesFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "CONTINENT_SHOTS"); }
};

TEST_F(ContinentMinesFrontEndTest, FromTheMapTheContinentIsUnlockedAndItsMinesWindowShowsTheRoadAndTheSlider) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    ASSERT_TRUE(map && view);
    BottonPanelModul* panel = GUIController::Instance()->GetGameUI()->BottomPanelModule();
    Click(panel->mapButton->GetGameObject());
    Run(1);
    auto buttons = engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true);
    ASSERT_EQ(buttons.size(), 1u);
    ContinentButtonManager& button = *buttons[0];
    ASSERT_TRUE(button.GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(button.m_LockedPart->ActiveInHierarchy());
    EXPECT_EQ(button.m_PriceText->GetText(), BigIntegerWrapper(map->PriceToOpen()).ToShortValue());
    Shot("continent-map-button-locked.png");

    // Too few coins: the continent stays locked.
    Soft().ResetIslandCurrency(map->PriceOpenType(), 10);
    Click(button.GetGameObject());
    Run(0.5);
    EXPECT_FALSE(map->IsOpen());
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen() * 2), map->PriceOpenType());
    for (auto* window : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (window->GetGameObject()->ActiveInHierarchy() && !dynamic_cast<MapWindow*>(window)) window->Close();
    Run(0.5);
    Click(button.GetGameObject());
    Run(0.5);
    ASSERT_TRUE(map->IsOpen());
    EXPECT_TRUE(button.m_OpenPart->ActiveInHierarchy());
    EXPECT_FALSE(button.m_LockedPart->ActiveInHierarchy());

    // Some blue gems, so the slider shows progress.
    ContinentCurrencyController::Instance()->AddValue(BigIntegerWrapper(60), ContinentCurrencyType::BlueGems);
    Click(button.GetGameObject());
    Run(1);
    ContinentMinesWindow& mines = *view->m_MinesWindow.Get();
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
    ASSERT_FALSE(mines.Panels().empty());
    MinePanel* first = mines.GetElementPool(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(first->m_LevelText->GetText(), "Mine 1");
    ASSERT_GT(mines.Panels().size(), 1u);
    EXPECT_FALSE(mines.GetElementPool(1)->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(mines.m_Slider->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(mines.m_Slider->m_ValueText->GetText(), "60/100");
    EXPECT_NEAR(mines.m_Slider->m_SliderProgress->GetFillAmount(), 0.6f, 1e-4f);
    Shot("continent-mines-window.png");

    // A mine that can't be bought yet says why.
    {
        ASSERT_TRUE(testing_support::UiDriver::Click(mines.GetElementPool(1)->m_BackButton.Get()));
        Run(0.2);
        EXPECT_TRUE(mines.m_AlertTape->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(mines.m_AlertTape->LastText(), "Finish the previous mine first");
        Shot("continent-mines-alert.png");
        Run(3);
        EXPECT_FALSE(mines.m_AlertTape->GetGameObject()->ActiveInHierarchy());
    }
}

}  // namespace
