// The boosters window and the HUD's booster row and strip in the whole game, tapped through
// the event system on the manual clock.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Locations.h"
#include "production/ProductionMaster.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/BoostRoot.h"
#include "screens/Boosters/BoostersWindow.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Windows/WindowController.h"

namespace booster_screens_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

// The static helpers dereference the controllers and windows without a null check, so a test may
// use them only after ReachGame has succeeded.
class BoosterScreensTest : public GameScreenTest {
protected:
    static BoostersWindow& Window() { return *WindowController::Instance()->GetWindow<BoostersWindow>(); }
    static BoosterController& Boosters() { return *BoosterController::Instance(); }
    static engine::GameObject* Hud(const char* path) {
        return GUIController::Instance()->GetGameUI()->GetGameObject()->Find(path);
    }
    // Empty slots and cards without a description are skipped, and null comes back when no card
    // has the id, so callers assert the result before using it.
    static BoosterCard* CardOf(const std::vector<engine::Ref<BoosterCard>>& cards, int id) {
        for (const auto& card : cards)
            if (card && card->description && card->description->ID() == id) return card.Get();
        return nullptr;
    }
};

TEST_F(BoosterScreensTest, TheBoostButtonListsTheStockAndATapStartsABoosterShownOnTheHud) {
    ASSERT_TRUE(ReachGame());
    Boosters().AddBoost(1, 2, true);  // x2 for 30 minutes
    Boosters().AddBoost(11, 1, true);  // instant cash
    // The true argument makes the search include inactive objects.
    auto* panel = GUIController::Instance()->GetGameUI()->GetGameObject()->GetComponentInChildren<BottonPanelModul>(true);
    ASSERT_TRUE(UiDriver::Click(panel->boostButton.Get()));
    Seconds(1);
    ASSERT_TRUE(Window().GetGameObject()->ActiveInHierarchy());
    BoosterCard* doubler = CardOf(Window().NotActivatedBoosts(), 1);
    ASSERT_TRUE(doubler);
    EXPECT_EQ(doubler->GetCardState(), CardState::CanActivate);
    EXPECT_TRUE(doubler->notify->ActiveSelf());
    EXPECT_EQ(UiDriver::TextOf(doubler->notify.Get()), "2");
    EXPECT_EQ(UiDriver::TextOf(doubler->timer_lbl->GetGameObject()), "30m");
    ASSERT_TRUE(CardOf(Window().Instants(), 11));
    EXPECT_FALSE(Window().activeBossters->GetGameObject()->ActiveSelf());
    // Today's pool offers what the player does not own.
    int buyable = 0;
    // Only cards with a count of zero add to the sum, so the doubler, held twice here, is not
    // counted.
    for (const auto& card : Window().NotActivatedBoosts()) buyable += card->Count() == 0 ? 1 : 0;
    EXPECT_GT(buyable, 0);

    ASSERT_TRUE(UiDriver::Click(doubler->btn.Get()));
    // No time is run between the tap and these checks: the effect must apply at once, and the
    // running card must still read the full 30m.
    EXPECT_FLOAT_EQ(Boosters().Effect(), 2);
    EXPECT_DOUBLE_EQ(ProductionMaster::Instance()->GetLocationTempBonuses(Locations::Current()), 2.0);
    // A fatal assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(Window().ActivatedBoosts().size(), 1u);
    BoosterCard* running = Window().ActivatedBoosts().front().Get();
    EXPECT_EQ(running->GetGameObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(UiDriver::TextOf(running->timer_lbl->GetGameObject()), "30m");
    EXPECT_EQ(running->GetCardState(), CardState::Active);
    // One left: no badge.
    EXPECT_FALSE(CardOf(Window().NotActivatedBoosts(), 1)->notify->ActiveSelf());
    // The card comes up; going on sends the booster to the badge, which then reads x2.
    ASSERT_TRUE(UiDriver::Click(Window().continueButton.Get()));
    // These two seconds let the overlay go away, and they also count against the booster's 30
    // minutes, which the strip's texts below rely on.
    Seconds(2);
    EXPECT_FALSE(Window().m_ActivateOverlay->ActiveSelf());
    EXPECT_TRUE(Window().activeBossters->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Window().activeBosstersText->GetText(), "x2");

    // The HUD: one icon in the row and the strip counting down.
    auto* root = GUIController::Instance()->GetGameUI()->GetGameObject()->GetComponentInChildren<UI::MainScreen::BoostRoot>(true);
    ASSERT_TRUE(root);
    // The size is asserted first so that the front() calls below have an item to read.
    ASSERT_EQ(root->Items().size(), 1u);
    EXPECT_EQ(root->Items().front()->image->sprite, "booster_x2");
    EXPECT_TRUE(root->Items().front()->GetGameObject()->ActiveInHierarchy());
    engine::GameObject* strip = Hud("BoosterStrip/Background");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->ActiveInHierarchy());
    EXPECT_EQ(UiDriver::TextOf(strip->Find("Multiplier")), "x2");
    // 30 minutes are 1800 seconds; less the 2 already run, 1798 remain, which is 29m 58s.
    EXPECT_EQ(UiDriver::TextOf(strip->Find("TimeLeft")), "29m 58s");
    // Ten minutes more leave 1798 - 600 = 1198 seconds, or 19m 58s.
    Seconds(600, 0.5);
    EXPECT_EQ(UiDriver::TextOf(strip->Find("TimeLeft")), "19m 58s");
    // The total is now 2 + 600 + 1200 = 1802 seconds, just past the 1800 the booster lasts, so the
    // effect returns to 1 and the strip, row and active list empty.
    Seconds(1200, 0.5);
    EXPECT_FALSE(strip->ActiveInHierarchy());
    EXPECT_TRUE(root->Items().empty());
    EXPECT_FLOAT_EQ(Boosters().Effect(), 1);
    EXPECT_TRUE(Window().ActivatedBoosts().empty());
    EXPECT_FALSE(Window().activeBossters->GetGameObject()->ActiveSelf());

    // The boost button closes the window again.
    ASSERT_TRUE(UiDriver::Click(panel->boostButton.Get()) || UiDriver::Click(Window().close_btn.Get()));
    Seconds(1);
    EXPECT_FALSE(Window().GetGameObject()->ActiveInHierarchy());
}

}  // namespace
