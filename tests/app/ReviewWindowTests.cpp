// The mine review in the whole game: opened from the HUD, it lists the managers placed on
// the location by line kind and fires every ready ability at once.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "screens/Review/ReviewWindow.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Windows/WindowController.h"

namespace review_window_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

std::vector<std::string> Texts(const MainPartReviewWindow& group) {
    std::vector<std::string> texts;
    for (const auto& card : group.Lines())
        texts.push_back(card->lvlText->GetText() + (card->info_block->button_activate->GetGameObject()->ActiveSelf() ? " ready" : " running"));
    return texts;
}

TEST_F(GameScreenTest, TheMineReviewListsThePlacedManagersByLineAndFiresTheReadyOnes) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1e9));
    MinesController& mines = *MinesController::Instance();
    ManagerController& managers = *ManagerController::Instance();
    mines.ListenSoftBuy();
    mines.ListenSoftBuy();
    ASSERT_EQ(mines.GetMinesCount(), 2);
    for (LineKey line : {LineKey::Mine(0), LineKey::Mine(1), LineKey::Lift()}) managers.ListenBuyManager(line);
    Seconds(3);

    auto* panel = engine::Engine::Get().FindObjectOfType<BottonPanelModul>();
    ASSERT_TRUE(panel && panel->reviewMineButton);
    ASSERT_TRUE(UiDriver::Click(panel->reviewMineButton.Get()));
    Seconds(0.5);
    ReviewWindow* review = WindowController::Instance()->GetWindow<ReviewWindow>();
    ASSERT_TRUE(review && review->GetGameObject()->ActiveInHierarchy());
    ASSERT_EQ(review->contentsPlacedManagers.size(), 3u);
    MainPartReviewWindow& lift = *review->contentsPlacedManagers[0].Get();
    MainPartReviewWindow& warehouse = *review->contentsPlacedManagers[1].Get();
    MainPartReviewWindow& shafts = *review->contentsPlacedManagers[2].Get();
    EXPECT_EQ(Texts(lift), std::vector<std::string>{"Lift, level 1 ready"});
    EXPECT_TRUE(Texts(warehouse).empty());
    EXPECT_TRUE(warehouse.emptyLine->ActiveSelf());
    EXPECT_EQ(Texts(shafts), (std::vector<std::string>{"Shaft 1, level 1 ready", "Shaft 2, level 1 ready"}));
    // Each shaft's card gives its share of the shafts' income: together, all of it.
    double shares = 0;
    for (const auto& card : shafts.Lines()) {
        auto* shaft = dynamic_cast<Windows::Managers::ManagerBannerReviewMine*>(card.Get());
        ASSERT_TRUE(shaft);
        const std::string text = shaft->incom->GetText();
        const auto open = text.find("> "), percent = text.find("%<");
        ASSERT_TRUE(open != std::string::npos && percent != std::string::npos) << text;
        shares += std::stod(text.substr(open + 2, percent - open - 2));
    }
    EXPECT_NEAR(shares, 100, 0.02);
    EXPECT_FALSE(shafts.m_ProductivityText->GetText().empty());
    // Without a manager the warehouse sells nothing of its own accord: the weakest kind.
    EXPECT_TRUE(warehouse.NotifyButton()->ActiveSelf());
    EXPECT_FALSE(lift.NotifyButton()->ActiveSelf());
    EXPECT_FALSE(shafts.NotifyButton()->ActiveSelf());

    ASSERT_TRUE(UiDriver::Click(review->activateBtn.Get()));
    EXPECT_EQ(Texts(shafts), (std::vector<std::string>{"Shaft 1, level 1 running", "Shaft 2, level 1 running"}));
    EXPECT_EQ(Texts(lift), std::vector<std::string>{"Lift, level 1 running"});
    // Nothing is ready any more: a second press fires nothing.
    EXPECT_FALSE(review->ActivateIdlingManagers());

    ASSERT_TRUE(UiDriver::Click(review->closeButton.Get()));
    Seconds(0.5);
    EXPECT_FALSE(review->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
