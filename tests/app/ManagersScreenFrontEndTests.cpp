// The managers window in a real window (SDL's offscreen driver): real mouse events through
// the front end, frames drawn, and a picture of the window kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEndFixture.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Managers/ManagerBannerReview.h"
#include "screens/Review/ReviewWindow.h"
#include "core/TextLocalizer.h"
#include "ui/Hud/BottonPanelModul.h"

namespace managers_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Windows::Managers::ManagersWindow;

class ManagersScreenFrontEndTest : public FrontEndTest {};

TEST_F(ManagersScreenFrontEndTest, ATapOnTheSeatOpensTheWindowAndItsHireButtonHires) {
    ASSERT_TRUE(ReachGame());
    MinesController& mines = *MinesController::Instance();
    Click(mines.buy_block->soft_button->GetGameObject());
    Run(3);
    ASSERT_EQ(mines.GetMinesCount(), 1);
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(5000), Island::Island1);
    auto* seat = static_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(LineKey::Mine(0)));
    Click(seat->View()->GetGameObject());
    Run(0.5);
    auto windows = engine::Engine::Get().FindObjectsOfType<ManagersWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    ManagersWindow& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    Click(window.add_btn->GetGameObject());
    Click(window.add_btn->GetGameObject());
    Run(1);
    EXPECT_TRUE(ManagerController::Instance()->HasPlacedManager(LineKey::Mine(0)));
    EXPECT_FALSE(window.banner->Empty());
    EXPECT_EQ(ManagerController::Instance()->LocalData()->AllGroupManagers(ProductionGroup::Mine).size(), 2u);
    EXPECT_EQ(window.lines_block->Lines().size(), 1u);  // the second one, on its kind's tab
    // The banner's boost starts the ability; its countdown replaces the button.
    Click(window.banner->info_block->button_activate->GetGameObject());
    Run(2);
    EXPECT_TRUE(ManagerController::Instance()->GetManagerData(LineKey::Mine(0))->Timer().Active());
    EXPECT_TRUE(window.banner->info_block->timer_slider->ActiveSelf());

    const auto shot = m_DataDir / "managers-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("MANAGERS_WINDOW_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
}

// The mine review from the HUD: a card per placed manager, whose boost button starts the
// manager's ability and turns the card to its countdown.
TEST_F(ManagersScreenFrontEndTest, TheReviewsCardsStartTheirManagersAbility) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1e9), Island::Island1);
    MinesController& mines = *MinesController::Instance();
    mines.ListenSoftBuy();
    mines.ListenSoftBuy();
    ManagerController& managers = *ManagerController::Instance();
    for (LineKey line : {LineKey::Mine(0), LineKey::Mine(1), LineKey::Lift()}) managers.ListenBuyManager(line);
    Run(3);
    auto* panel = engine::Engine::Get().FindObjectOfType<BottonPanelModul>();
    ASSERT_TRUE(panel && panel->reviewMineButton);
    Click(panel->reviewMineButton->GetGameObject());
    Run(0.5);
    auto windows = engine::Engine::Get().FindObjectsOfType<ReviewWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    ReviewWindow& review = *windows.front();
    ASSERT_TRUE(review.GetGameObject()->ActiveInHierarchy());
    MainPartReviewWindow& shafts = *review.contentsPlacedManagers[2].Get();
    ASSERT_EQ(shafts.Lines().size(), 2u);
    const Picture picture = ShotPicture("review-window.png", "REVIEW_WINDOW_SHOTS");
    // Each shaft card's income and share are drawn on a backdrop lighter than the share's
    // green (#00941C), which does not read on the card's dark body.
    const SDL_Color green{0x00, 0x94, 0x1C, 255};
    for (const auto& line : shafts.Lines()) {
        auto* shaft = dynamic_cast<Windows::Managers::ManagerBannerReviewMine*>(line.Get());
        ASSERT_TRUE(shaft);
        const std::string text = shaft->incom->GetText();
        ASSERT_NE(text.find("<color=#00941C>"), std::string::npos) << text;
        SDL_Rect box = WindowBox(shaft->incom->GetGameObject());
        // The left-aligned text's own width, and its middle rows.
        box.w = static_cast<int>(shaft->incom->GetPreferredWidth() * static_cast<float>(box.w) / shaft->incom->GetRect()->GetRect().width);
        box.y += box.h / 4;
        box.h /= 2;
        ASSERT_GT(box.w * box.h, 0);
        const int lighter = picture.Count(box, [&](SDL_Color c) { return Luminance(c) > Luminance(green) + 0.2; });
        EXPECT_GT(lighter, box.w * box.h / 2) << text << ": " << lighter << " of " << box.w * box.h << " pixels lighter than the green";
    }
    auto* card = shafts.Lines()[0].Get();
    ASSERT_TRUE(card->info_block->button_activate->GetGameObject()->ActiveInHierarchy());
    Click(card->info_block->button_activate->GetGameObject());
    Run(1);
    EXPECT_TRUE(managers.GetManagerData(LineKey::Mine(0))->Timer().Active());
    EXPECT_FALSE(managers.GetManagerData(LineKey::Mine(1))->Timer().Active());
    card = shafts.Lines()[0].Get();
    EXPECT_FALSE(card->info_block->button_activate->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->info_block->timer_slider->ActiveSelf());
    Shot("review-window-running.png", "REVIEW_WINDOW_SHOTS");
}

// The marker on the weakest line kind of the review: a tap shows why in a bubble beside it,
// for six seconds; a tap while it shows changes nothing.
TEST_F(ManagersScreenFrontEndTest, TheReviewsWeakestMarkerSaysWhyForSixSeconds) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1e9), Island::Island1);
    ManagerController& managers = *ManagerController::Instance();
    for (LineKey line : {LineKey::Mine(0), LineKey::Lift()}) managers.ListenBuyManager(line);
    Run(3);
    auto* panel = engine::Engine::Get().FindObjectOfType<BottonPanelModul>();
    ASSERT_TRUE(panel && panel->reviewMineButton);
    Click(panel->reviewMineButton->GetGameObject());
    Run(0.5);
    auto windows = engine::Engine::Get().FindObjectsOfType<ReviewWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    // Without a manager the warehouse sells nothing of its own: the weakest kind.
    MainPartReviewWindow& warehouse = *windows.front()->contentsPlacedManagers[1].Get();
    engine::GameObject* marker = warehouse.NotifyButton();
    engine::GameObject* hint = warehouse.messObject.Get();
    ASSERT_TRUE(marker && marker->ActiveInHierarchy() && hint);
    EXPECT_FALSE(hint->ActiveSelf());

    Click(marker);
    Run(0.5);
    ASSERT_TRUE(hint->ActiveInHierarchy());
    const Picture picture = ShotPicture("review-weakest-hint.png", "REVIEW_WINDOW_SHOTS");
    // The bubble stands beside the marker, on the window, and its text reads on it.
    const SDL_Rect bubble = WindowBox(hint), badge = WindowBox(marker);
    EXPECT_TRUE(Overlap(bubble, badge) || std::abs(bubble.x + bubble.w - (badge.x + badge.w / 2)) < badge.w);
    EXPECT_GE(bubble.x, 0);
    auto* text = hint->GetComponentInChildren<ui::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), TextLocalizer::Localize("Upgrade_Imbalance"));
    const SDL_Rect ink = InkBox(*text);
    const int dark = picture.Count(ink, [](SDL_Color c) { return Luminance(c) < 0.2; });
    const int light = picture.Count(ink, [](SDL_Color c) { return Luminance(c) > 0.5; });
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);

    Run(3);
    Click(marker);
    Run(2);
    EXPECT_TRUE(hint->ActiveSelf()) << "the first tap's six seconds are not over";
    Run(1);
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
