// The research lab in the whole game, tapped through the event system on the manual clock.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include <algorithm>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progression/Research/ResearchController.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Windows/WindowController.h"
#include "ui/Hud/GUIController.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Currency/HardCurrencyController.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

namespace {

// Drives the whole game through its research lab by taps and finger gestures, then checks both
// what the widgets show and what the controllers hold. A test first calls ReachGame, which pays
// the lab's lock, and then usually OpenLab, which taps the HUD button; popups and offers are
// looked up by type once a tap has brought them up. Frames and Seconds move the manual clock, so
// an effect that takes time is checked after one of them. Wallets and research points live in
// controllers shared with the windows, so a test can change them directly and watch the window
// follow.
class ResearchScreenTest : public GameScreenTest {
protected:
    // A new game's lab is locked until its price is paid; these tests begin with it paid.
    bool ReachGame() {
        // The base step has to succeed first, because the next line uses a controller of the
        // running game. The qualified name matters: this method hides the base one, and a plain
        // call would recurse.
        if (!GameScreenTest::ReachGame()) return false;
        if (auto* research = Content::ContentBlockerController::Instance()->ResearchCondition()) research->ForceComplete();
        return true;
    }
    static ResearchController& Lab() { return *ResearchController::Instance(); }
    template <typename T>
    static T* Get() {
        return WindowController::Instance()->GetWindow<T>();
    }
    // Accepts null, so a window that was not found counts as not shown. A window whose parent is
    // inactive does not count as shown either.
    static bool Shown(const Window* window) { return window && window->GetGameObject()->ActiveInHierarchy(); }
    static engine::GameObject* HudButton() {
        // The search starts at the topmost parent, because Find is asked for a button that need
        // not sit under the game UI's own object.
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find("ResearchButton");
    }
    ResearchWindow* OpenLab() {
        // The checks here are EXPECT because gtest's ASSERT macros can't be used in a function
        // that returns a value. After a failure the method still returns, possibly null, so
        // callers assert the pointer before using it.
        EXPECT_TRUE(UiDriver::Click(HudButton()));
        Seconds(0.5);
        ResearchWindow* lab = Get<ResearchWindow>();
        EXPECT_TRUE(Shown(lab));
        return lab;
    }
    // The index counts the nodes of one island's tree from 0: the tests use 3 for the knot and 8
    // for the head of the second branch. An island without a tree gives null, while an index past
    // the end throws from at().
    static ResearchLine* NodeOf(ResearchWindow& window, Island island, std::size_t index) {
        for (auto& tree : window.researchContinents)
            if (tree && tree->island == island) return tree->lines.at(index).Get();
        return nullptr;
    }
    // Where the board is, in canvas units at the usual depth.
    static ui::Vector2 BoardPosition(ResearchWindow& window) {
        const engine::Vector3 p = window.moovingPart->localPosition;
        return {p.x * ResearchWindow::kBoardUnit, p.y * ResearchWindow::kBoardUnit};
    }
    // How far the frame shows past the board's edges; 0 while the board covers it.
    static float Gap(ResearchWindow& window) {
        const ui::Rect board = window.moovingPart->GetComponent<ui::RectTransform>()->GetWorldRect();
        const ui::Rect frame = Frame(window)->GetWorldRect();
        // Each difference is positive when the frame's edge lies outside the board's on that side.
        // With the frame's left edge at 100 and the board's at 110 the gap is 10; with the board's
        // at 90 it is -10, which the final 0 turns into no gap.
        return std::max({board.xMin() - frame.xMin(), frame.xMax() - board.xMax(), board.yMin() - frame.yMin(), frame.yMax() - board.yMax(), 0.0f});
    }
    // The frame is found by position in the hierarchy, two levels above the moving part, so a
    // level added or removed between them breaks every measurement against it.
    static ui::RectTransform* Frame(ResearchWindow& window) { return window.moovingPart->GetParent()->GetParent()->GetComponent<ui::RectTransform>(); }
    // One finger, moved a step every frame, then lifted; the board glides out.
    void Drag(ui::Vector2 from, ui::Vector2 perFrame, int frames) {
        auto& events = ui::EventSystem::Current();
        events.PointerDown(0, from);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            from = from + perFrame;
            events.PointerMove(0, from);
            Frames(1);
        }
        events.PointerUp(0, from);
        // The glide must be over before a caller reads the board's position, or the value would
        // still be changing.
        Seconds(2);
    }
    // Two fingers on a line through `at`, from `from` to `to` pixels apart.
    void Pinch(ui::Vector2 at, float from, float to, int frames) {
        auto& events = ui::EventSystem::Current();
        events.PointerDown(0, {at.x - from / 2, at.y});
        events.PointerDown(1, {at.x + from / 2, at.y});
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            events.PointerMove(0, {at.x - d / 2, at.y});
            events.PointerMove(1, {at.x + d / 2, at.y});
            Frames(1);
        }
        // The fingers lift exactly where the last step left them, so the release adds no movement
        // of its own.
        events.PointerUp(1, {at.x + to / 2, at.y});
        events.PointerUp(0, {at.x - to / 2, at.y});
        Frames(2);
    }
};

TEST_F(ResearchScreenTest, TheLabOpensFromTheHudItsBoardDragsWithinItsFrameAndATappedResearchIsBought) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    EXPECT_FALSE(lab->reset->GetGameObject()->ActiveSelf()) << "nothing spent yet";

    // A drag to the left shows the trees further right; a long one stops at the board's end.
    auto* boardRect = lab->moovingPart->GetComponent<ui::RectTransform>();
    ui::RectTransform* frame = Frame(*lab);
    const ui::Vector2 center = *UiDriver::ScreenCenter(frame->GetGameObject());
    Drag(center, {-25, 0}, 8);
    EXPECT_LT(BoardPosition(*lab).x, -1);
    // 80 steps of 40 ask for 3200 pixels on each axis, meant to run past the end of the board so
    // that the limits stop it and not the finger.
    Drag(center, {-40, 40}, 80);
    // The limit is negative because the board is wider than the frame: a frame of 1000 and a board
    // of 3000 would give -2000. The vertical limit is taken the other way round and is positive.
    const float minX = frame->GetSizeDelta().x - boardRect->GetSizeDelta().x;
    const float maxY = boardRect->GetSizeDelta().y - frame->GetSizeDelta().y;
    EXPECT_NEAR(BoardPosition(*lab).x, minX, 1);
    EXPECT_NEAR(BoardPosition(*lab).y, maxY, 1);
    EXPECT_NEAR(Gap(*lab), 0, 1);
    // Spread fingers bring the board nearer, to the nearest depth and no nearer; it still covers
    // its frame, and a drag back reaches the top of the first tree with its corner in the frame's.
    ResearchMovement& movement = *lab->swipeResearch;
    engine::GameObject* camera = movement.ZoomCameras()->GetGameObject();
    // Kept before the first pinch, as the later check needs the untouched depth to tell that the
    // camera went back past it.
    const float usualDepth = camera->localPosition.z;
    Pinch(center, 100, 800, 20);
    // The comparison is exact: a zoom that runs past the limit must be clamped to the limit
    // itself, not merely come close to it.
    EXPECT_EQ(camera->localPosition.z, movement.m_LimitMaxZoom.upper);
    EXPECT_NEAR(Gap(*lab), 0, 1);
    Drag(center, {40, -40}, 80);
    EXPECT_NEAR(Gap(*lab), 0, 1);
    // Corners are compared as world rectangles because BoardPosition converts with a fixed unit
    // that fits the usual depth, and the camera is now nearer.
    EXPECT_NEAR(boardRect->GetWorldRect().xMin(), frame->GetWorldRect().xMin(), 1);
    EXPECT_NEAR(boardRect->GetWorldRect().yMax(), frame->GetWorldRect().yMax(), 1);
    // Fingers closing take it back; past the usual depth the board shows more of itself.
    Pinch(center, 800, 300, 20);
    EXPECT_LT(camera->localPosition.z, usualDepth);
    EXPECT_GE(camera->localPosition.z, movement.m_LimitMaxZoom.lower);
    EXPECT_NEAR(Gap(*lab), 0, 1);
    // Brings the board back towards the first tree's corner, so that the nodes tapped next are
    // within the frame.
    Drag(center, {40, -40}, 80);

    ResearchLine* second = NodeOf(*lab, Island::Island1, 1);
    ASSERT_TRUE(second);
    // A locked node can still be selected: the panel describes it but keeps its button hidden.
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
    // Read before the purchase, so the check below measures only what the research adds, whatever
    // bonus the mine already had.
    const float bonus = Lab().GetLocationProductionBonus(mine);
    ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), 4);
    EXPECT_FLOAT_EQ(Lab().GetLocationProductionBonus(mine), bonus + 0.05f);
    // The panel follows the purchase without the node being selected again. One level gives 5%, so
    // the next is announced as 10%.
    EXPECT_EQ(panel.levelupText->GetText(), "Level up");
    EXPECT_EQ(panel.lvl_lbl->GetText(), "Level 1");
    EXPECT_EQ(panel.bonus_lbl->GetText(), "Next level: 10%");

    auto* popup = Get<OpenResearchPopap>();
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(popup->youAsomeText->GetText(), "Mine 1 income +5%");
    // The picture flies in first; the button comes last.
    EXPECT_FALSE(popup->continueButton->GetGameObject()->ActiveSelf());
    // The continue button is still inactive half a second after the purchase; the tap below needs
    // it active, hence the longer wait.
    Seconds(3);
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
    // The island has no points yet, so the same button that buys a research brings up the offer.
    // The price is 1 and 0 are held, which gives "Missing: 1".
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
    // Sets the wallet to the card's price plus 60 whatever it held: the amount added is the target
    // less the start, and may be negative. Paying the price then leaves exactly 60.
    hard.AddValue(Lab().GetHardPrice(card.amount) + BigIntegerWrapper(60) - start);
    ASSERT_TRUE(UiDriver::Click(card.hardButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), card.amount);
    EXPECT_EQ(hard.CurrencyValue()->ToString(), "60");
    ASSERT_TRUE(UiDriver::Click(offer->close.Get()));
    Seconds(0.5);

    ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
    Seconds(3);
    // The popup is closed if it is there, and its absence is accepted, since this test is about
    // the reset and not the popup.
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
    // The reset took 50 of the 60 left after the card.
    EXPECT_EQ(hard.CurrencyValue()->ToString(), "10");
    // The card's points are whole again: one was spent on the research and the reset gave it back.
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), card.amount);
    EXPECT_EQ(Lab().GetCountOpenResearches(), 0);
}

}  // namespace

namespace {

TEST_F(ResearchScreenTest, TheSecondBranchOpensWithTheKnotAndTheHudRowFollowsTheLab) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    CurrencyIndicators& row = *GUIController::Instance()->GetGameUI()->Indicators();
    EXPECT_EQ(row.Shown(), ResearchWindow::kIndicatorStack);

    // Open the trunk up to its knot, through the lab itself.
    std::vector<int> ids;
    // Collects the ids in the order of the descriptions. The test then treats ids[i] and node i of
    // the tree as the same research, so both lists must keep the same order.
    for (const auto& desc : Lab().Descriptions())
        if (desc.Config.continent == Island::Island1) ids.push_back(desc.Config.id);
    ASSERT_GE(ids.size(), 12u);
    Lab().AddPoints(100, Island::Island1);
    ResearchLine* knot = NodeOf(*lab, Island::Island1, 3);
    ASSERT_TRUE(knot->Knot());
    // Bought in order, since each trunk node opens the next one. The 100 points added above keep
    // the price from being what stops a purchase.
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Lab().BuyUpgrade(ids[i], engine::Vector3{}));
    EXPECT_TRUE(NodeOf(*lab, Island::Island1, 8)->Locked) << "the branch waits for the knot";
    ASSERT_TRUE(Lab().BuyUpgrade(ids[3], engine::Vector3{}));
    // Nodes 4 and 8 head the two branches and open together with the knot. Nodes 5 and 9 stay
    // locked because the heads before them are not bought yet, and 7 lies further down the first
    // branch.
    struct Case {
        std::size_t node;
        bool locked;
    };
    // The first branch follows the knot in the list; the second's head opens with the knot too.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{7, true}, Case{8, false}, Case{9, true}})
        EXPECT_EQ(NodeOf(*lab, Island::Island1, c.node)->Locked, c.locked) << c.node;
    ASSERT_TRUE(Lab().BuyUpgrade(ids[8], engine::Vector3{}));
    EXPECT_FALSE(NodeOf(*lab, Island::Island1, 9)->Locked);

    // Closed, the lab gives the HUD row of the island back.
    for (auto* popup = Get<OpenResearchPopap>(); Shown(popup);) {
        // Calls the handler directly, so there is no wait for the button to fly in. The loop looks
        // again after each close, because several purchases were made and another popup may
        // follow.
        popup->OnClickContinue();
        Seconds(0.5);
    }
    ASSERT_TRUE(UiDriver::Click(lab->closeButton.Get()));
    Seconds(1);
    EXPECT_FALSE(Shown(lab));
    EXPECT_EQ(row.Shown(), CurrencyIndicators::_island1);
}

TEST_F(ResearchScreenTest, TheOfferRecoloursItsPricesWhenCurrencyComesInWhileItIsShown) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    ResearchBotton& panel = *lab->researchBotton;
    ASSERT_TRUE(UiDriver::Click(NodeOf(*lab, Island::Island1, 0)->selectButton.Get()));
    auto* offer = Get<NotEnoughtResearchPointsWindow>();
    HardCurrencyController& hard = *HardCurrencyController::Instance();
    // Spends the whole balance, so that the price starts out of reach whatever a new game grants.
    hard.TryBuy(BigIntegerWrapper(*hard.CurrencyValue()), "BuyingStore", "nothing");
    const engine::Color white{1, 1, 1, 1};
    // Twice shown and closed: still one set of listeners, bound only while shown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // No research points are gained in either round, so the same tap opens the offer each
        // time. The second opening also has to work out the colour afresh, as the card was left
        // white by the first.
        ASSERT_TRUE(UiDriver::Click(panel.updateButton.Get()));
        Seconds(0.5);
        ASSERT_TRUE(Shown(offer));
        // The offer over the lab shows the wallets it sells for; closed, the lab's row is back.
        CurrencyIndicators& row = *GUIController::Instance()->GetGameUI()->Indicators();
        EXPECT_EQ(row.Shown(), CurrencyIndicators::_island1);
        ResearchPointsCard& card = offer->shopCardResearch.front();
        EXPECT_NE(card.hardPrice->color, white) << "no hard currency: the price reads as out of reach";
        // The first round starts from an empty wallet and the second from 1, so the balance ends
        // at the price or one above it. That is why the indicator is compared with the wallet and
        // not with the price.
        hard.AddValue(Lab().GetHardPrice(card.amount));
        EXPECT_EQ(card.hardPrice->color, white);
        EXPECT_EQ(offer->indicatorHardText->GetText(), hard.CurrencyValue()->ToShortValue());
        ASSERT_TRUE(UiDriver::Click(offer->close.Get()));
        Seconds(0.5);
        EXPECT_EQ(row.Shown(), ResearchWindow::kIndicatorStack);
        // Empties the wallet after the window is closed, then changes it once more. A listener
        // still bound would recolour the price as out of reach; white shows that none reacted.
        hard.TryBuy(BigIntegerWrapper(*hard.CurrencyValue()), "BuyingStore", "nothing");
        hard.AddValue(BigIntegerWrapper(1));
        EXPECT_EQ(card.hardPrice->color, white) << "closed, the window no longer follows the wallet";
    }
}

}  // namespace

namespace {

TEST_F(ResearchScreenTest, ResearchPointRewardsAreGrantedInTheGame) {
    ASSERT_TRUE(ReachGame());
    auto* rewards = Hollin::Beans::Find<IRewardCollectorsContainer>();
    ASSERT_TRUE(rewards);
    // Compared as a difference, so the test does not depend on the points the island starts with.
    const int before = Lab().AmountIsland(Island::Island2);
    const CurrencyReward reward(BigIntegerWrapper(4), {Island::Island2, Location::Location1}, RewardsConstants::ResearchCurrency, "4");
    EXPECT_TRUE(rewards->CollectReward(&reward));
    EXPECT_EQ(Lab().AmountIsland(Island::Island2), before + 4);
}

}  // namespace

namespace {

TEST_F(ResearchScreenTest, TheSoftCardPaysWithTheIslandsCoinsAndAOneIslandResetLeavesTheOthers) {
    ASSERT_TRUE(ReachGame());
    ResearchWindow* lab = OpenLab();
    ASSERT_TRUE(lab);
    ASSERT_TRUE(UiDriver::Click(NodeOf(*lab, Island::Island1, 0)->selectButton.Get()));
    ASSERT_TRUE(UiDriver::Click(lab->researchBotton->updateButton.Get()));
    Seconds(0.5);
    auto* offer = Get<NotEnoughtResearchPointsWindow>();
    ASSERT_TRUE(Shown(offer));

    // The soft button buys with the coins of the island, and only with them.
    ResearchPointsCard& card = offer->shopCardResearch.front();
    HardCurrencyController& hard = *HardCurrencyController::Instance();
    const BigIntegerWrapper price = Lab().GetSoftPrice(card.amount, Island::Island1);
    // Out of reach the price reads so, and turns readable as the coins come in.
    Soft().TryBuyByIsland(BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)), Island::Island1, false);
    const engine::Color white{1, 1, 1, 1};
    EXPECT_NE(card.softPrice->color, white);
    // Fills up from the current balance to the price plus 7, so the 7 left after the purchase
    // shows that exactly the price was taken.
    Soft().AddValueAtIsland(price + BigIntegerWrapper(7) - BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)), Island::Island1);
    EXPECT_EQ(card.softPrice->color, white);
    // Serves two checks: the soft button must leave this balance alone, and at the end it must be
    // back after the reset's price was added and spent.
    const std::string hardBefore = hard.CurrencyValue()->ToString();
    ASSERT_TRUE(UiDriver::Click(card.softButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), card.amount);
    EXPECT_EQ(Soft().GetCurrencyValue(Island::Island1)->ToString(), "7");
    EXPECT_EQ(hard.CurrencyValue()->ToString(), hardBefore);
    ASSERT_TRUE(UiDriver::Click(offer->close.Get()));
    Seconds(0.5);

    // A research opened on each of two islands; the second island's row resets that island.
    auto firstOf = [](Island island) {
        for (const auto& desc : Lab().Descriptions())
            if (desc.Config.continent == island) return desc.Config.id;
        return -1;
    };
    // Used later as the island's whole balance, which holds as long as the second island starts
    // with no points.
    const int island2Points = card.amount + 5;
    Lab().AddPoints(island2Points, Island::Island2);
    ASSERT_TRUE(Lab().BuyUpgrade(firstOf(Island::Island1), engine::Vector3{}));
    ASSERT_TRUE(Lab().BuyUpgrade(firstOf(Island::Island2), engine::Vector3{}));
    for (auto* popup = Get<OpenResearchPopap>(); Shown(popup);) {
        popup->OnClickContinue();
        Seconds(0.5);
    }
    const int firstIsland = Lab().AmountIsland(Island::Island1);
    // The first island held exactly the card's amount, as checked after the purchase, so the
    // difference is what its research cost. Both costs are asserted to be above zero, or the
    // totals below would prove nothing.
    const int spentFirst = card.amount - firstIsland;
    ASSERT_GT(spentFirst, 0);
    ASSERT_GT(island2Points - Lab().AmountIsland(Island::Island2), 0);
    // Each tree shows the points of its own island.
    for (auto& tree : lab->researchContinents)
        if (tree && (tree->island == Island::Island1 || tree->island == Island::Island2)) {
            ASSERT_TRUE(tree->points);
            EXPECT_EQ(tree->points->GetText(), std::to_string(Lab().AmountIsland(tree->island))) << ToString(tree->island);
        }
    // Adds just the price of one reset, so paying it returns the wallet to its earlier balance.
    hard.AddValue(BigIntegerWrapper(Lab().ResetPrice()));
    ASSERT_TRUE(UiDriver::Click(lab->reset.Get()));
    Seconds(0.5);
    auto* reset = Get<ResetResearchPointWindow>();
    ASSERT_TRUE(Shown(reset));
    // The total covers both islands: if each research cost 1, the window reads 2 here and 1 once
    // the second island is reset.
    EXPECT_EQ(reset->allAmountPointText->GetText(), "Points spent: " + std::to_string(spentFirst + island2Points - Lab().AmountIsland(Island::Island2)));
    ResetResearchline* second = nullptr;
    // The row is looked up by its island and not by its index. It is taken by reference, so the
    // pointer kept refers to the window's own row and not to a copy that ends with the loop.
    for (auto& row : reset->resetResearchlines)
        if (row.island == Island::Island2) second = &row;
    ASSERT_TRUE(second);
    ASSERT_TRUE(UiDriver::Click(second->resetButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(reset->allAmountPointText->GetText(), "Points spent: " + std::to_string(spentFirst));
    EXPECT_EQ(Lab().AmountIsland(Island::Island2), island2Points);
    // The other island keeps both its remaining points and its opened research, which is the one
    // still counted below.
    EXPECT_EQ(Lab().AmountIsland(Island::Island1), firstIsland);
    EXPECT_EQ(Lab().GetCountOpenResearches(), 1);
    EXPECT_EQ(hard.CurrencyValue()->ToString(), hardBefore);
}

}  // namespace
