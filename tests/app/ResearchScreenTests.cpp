// The research lab in the whole game, tapped through the event system on the manual clock.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/ui/RectTransform.h"
#include "progression/Research/ResearchController.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

namespace {

class ResearchScreenTest : public GameScreenTest {
protected:
    static ResearchController& Lab() { return *Hollin::Beans::Find<ResearchController>(); }
    template <typename T>
    static T* Get() {
        return WindowController::Instance()->GetWindow<T>();
    }
    static bool Shown(const Window* window) { return window && window->GetGameObject()->ActiveInHierarchy(); }
    static engine::GameObject* HudButton() {
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find("ResearchButton");
    }
    ResearchWindow* OpenLab() {
        EXPECT_TRUE(UiDriver::Click(HudButton()));
        Seconds(0.5);
        ResearchWindow* lab = Get<ResearchWindow>();
        EXPECT_TRUE(Shown(lab));
        return lab;
    }
    static ResearchLine* NodeOf(ResearchWindow& window, Island island, std::size_t index) {
        for (auto& tree : window.researchContinents)
            if (tree && tree->island == island) return tree->lines.at(index).Get();
        return nullptr;
    }
    static ui::Vector2 BoardPosition(ResearchWindow& window) { return window.moovingPart->GetComponent<ui::RectTransform>()->GetAnchoredPosition(); }
};

TEST_F(ResearchScreenTest, TheLabOpensFromTheHudItsBoardDragsWithinItsFrameAndATappedResearchIsBought) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    EXPECT_FALSE(lab->reset->GetGameObject()->ActiveSelf()) << "nothing spent yet";

    // A drag to the left shows the trees further right; a long one stops at the board's end.
    auto* boardRect = lab->moovingPart->GetComponent<ui::RectTransform>();
    auto* frame = lab->moovingPart->GetParent()->GetComponent<ui::RectTransform>();
    const ui::Vector2 center = *UiDriver::ScreenCenter(frame->GetGameObject());
    UiDriver::Drag(center, {center.x - 200, center.y}, 8);
    Seconds(1);
    EXPECT_LT(BoardPosition(*lab).x, -1);
    UiDriver::Drag(center, {center.x - 3000, center.y + 3000}, 8);
    Seconds(2);
    const float minX = frame->GetSizeDelta().x - boardRect->GetSizeDelta().x;
    const float maxY = boardRect->GetSizeDelta().y - frame->GetSizeDelta().y;
    EXPECT_NEAR(BoardPosition(*lab).x, minX, 1);
    EXPECT_NEAR(BoardPosition(*lab).y, maxY, 1);
    // A pinch leaves the board inside its frame as well.
    UiDriver::Pinch({center.x - 50, center.y}, {center.x + 50, center.y}, {center.x - 400, center.y}, {center.x + 400, center.y});
    Seconds(1);
    EXPECT_GE(BoardPosition(*lab).x, minX - 1);
    EXPECT_LE(BoardPosition(*lab).x, 1);
    EXPECT_GE(BoardPosition(*lab).y, -1);
    EXPECT_LE(BoardPosition(*lab).y, maxY + 1);
    // Back to the top of the first tree.
    UiDriver::Drag(center, {center.x + 3000, center.y - 3000}, 8);
    Seconds(2);
    EXPECT_NEAR(BoardPosition(*lab).x, 0, 1);
    EXPECT_NEAR(BoardPosition(*lab).y, 0, 1);

    ResearchLine* second = NodeOf(*lab, Island::Island1, 1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(UiDriver::Click(second->selectButton.Get()));
    ResearchBotton& panel = *lab->researchBotton;
    EXPECT_EQ(panel.researchLine(), second);
    EXPECT_EQ(panel.desc_lbl->GetText(), "Shaft managers 3% cheaper");
    EXPECT_FALSE(panel.updateButton->GetGameObject()->ActiveSelf()) << "locked until the first research is opened";

    ResearchLine* first = NodeOf(*lab, Island::Island1, 0);
    ASSERT_TRUE(UiDriver::Click(first->selectButton.Get()));
    EXPECT_EQ(panel.levelupText->GetText(), "Open");
    EXPECT_EQ(panel.price_lbl->GetText(), "1");
    Lab().AddPoints(5, Island::Island1);
    const LocationKey mine{Island::Island1, Location::Location1};
    const float bonus = Lab().GetLocationProductionBonus(mine);
    ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), 4);
    EXPECT_FLOAT_EQ(Lab().GetLocationProductionBonus(mine), bonus + 0.05f);
    EXPECT_EQ(panel.levelupText->GetText(), "Level up");
    EXPECT_EQ(panel.lvl_lbl->GetText(), "Level 1");
    EXPECT_EQ(panel.bonus_lbl->GetText(), "Next level: 10%");

    auto* popup = Get<OpenResearchPopap>();
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(popup->youAsomeText->GetText(), "Mine 1 income +5%");
    ASSERT_TRUE(UiDriver::Click(popup->continueButton.Get()));
    Seconds(0.5);
    EXPECT_FALSE(Shown(popup));
    EXPECT_TRUE(Shown(lab));
    EXPECT_TRUE(lab->reset->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(NodeOf(*lab, Island::Island1, 1)->Locked) << "the next node is unlocked";
}

TEST_F(ResearchScreenTest, MissingPointsAreOfferedForCurrencyAndAPaidResetRefundsTheIsland) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    ResearchBotton& panel = *lab->researchBotton;
    ASSERT_TRUE(UiDriver::Click(NodeOf(*lab, Island::Island1, 0)->selectButton.Get()));
    ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
    Seconds(0.5);
    auto* offer = Get<NotEnoughtResearchPointsWindow>();
    ASSERT_TRUE(Shown(offer));
    EXPECT_EQ(offer->NotEnoughtPoint->GetText(), "Missing: 1");
    EXPECT_EQ(Lab().GetCountOpenResearches(), 0);

    // Without the hard currency the card buys nothing; with it the points go to the island.
    ResearchPointsCard& card = offer->shopCardResearch.front();
    HardCurrencyController& hard = *HardCurrencyController::Instance();
    const BigIntegerWrapper start(*hard.CurrencyValue());
    hard.AddValue(Lab().GetHardPrice(card.amount) + BigIntegerWrapper(60) - start);
    ASSERT_TRUE(UiDriver::Click(card.hardButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), card.amount);
    EXPECT_EQ(hard.CurrencyValue()->ToString(), "60");
    ASSERT_TRUE(UiDriver::Click(offer->close.Get()));
    Seconds(0.5);

    ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
    Seconds(0.5);
    if (auto* popup = Get<OpenResearchPopap>(); Shown(popup)) {
        ASSERT_TRUE(UiDriver::Click(popup->continueButton.Get()));
        Seconds(0.5);
    }
    ASSERT_TRUE(UiDriver::Click(lab->reset.Get()));
    Seconds(0.5);
    auto* reset = Get<ResetResearchPointWindow>();
    ASSERT_TRUE(Shown(reset));
    EXPECT_EQ(reset->allAmountPointText->GetText(), "Points spent: 1");
    EXPECT_TRUE(reset->resetResearchlines[0].resetButton->interactable);
    EXPECT_FALSE(reset->resetResearchlines[1].resetButton->interactable) << "nothing spent on the second island";
    ASSERT_TRUE(UiDriver::Click(reset->resetResearchlines[0].resetButton.Get()));
    Seconds(0.5);
    EXPECT_TRUE(Shown(reset)) << "a one-island reset keeps the window open";
    EXPECT_EQ(reset->allAmountPointText->GetText(), "Points spent: 0");
    EXPECT_EQ(hard.CurrencyValue()->ToString(), "10");
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), card.amount);
    EXPECT_EQ(Lab().GetCountOpenResearches(), 0);
}

}  // namespace
