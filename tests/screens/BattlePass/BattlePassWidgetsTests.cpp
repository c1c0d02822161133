// The pass windows' pieces: the progress line's fill (also for two levels at the same points),
// a lot's marks for its status, the reward pop-up's layouts, the end window's text and the
// skip-level description.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/BattlePassEndWindow.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "screens/BattlePass/BattlePassSkipLevelWindow.h"
#include "screens/BattlePass/EventOpenButton.h"
#include "screens/BattlePass/LotLevelView.h"
#include "screens/BattlePass/ProgressLine.h"
#include "screens/BattlePass/RewardWindow.h"

namespace battle_pass_widgets_tests_file {

using engine::GameObject;

// Hangs a RectTransform on the object at once: LowerAnchor and the anchor checks fetch that
// component from the fill built here. With no parent given the object stands alone, as each test's
// root does.
GameObject* Rect(const char* name, GameObject* parent = nullptr) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>();
    return object;
}

// Turns a list of points into settings whose two arguments get the same levels, each with no
// rewards, so a test varies nothing but the points. Levels({10, 20}) gives two levels, needing 10
// and 20.
BattlePassViewSettings Levels(std::vector<int> required) {
    std::vector<BattlePassLevelViewSettings> levels;
    for (int points : required) levels.emplace_back(std::vector<RewardView>{}, points, 1);
    return BattlePassViewSettings(levels, levels);
}

class BattlePassWidgetsTest : public testing_support::EngineTest {
protected:
    // Wires a line by hand in the order it needs: the fill, the points' root and the point factory
    // come first, because CreatePoints builds one point per level out of them. SetStatus can be
    // called on what is returned.
    ProgressLine* Line(const BattlePassViewSettings& settings) {
        GameObject* root = Rect("Line");
        auto* line = root->AddComponent<ProgressLine>();
        line->m_Progress = Rect("Fill", root)->AddComponent<ui::Image>();
        line->m_PointsRoot = Rect("Points", root);
        // Stands in for a prefab: it ignores the index and puts the point's image on the point's
        // own object, where the tests read which sprite was chosen.
        line->m_PointPrefab = [](GameObject* parent, int) {
            auto* point = Rect("Point", parent)->AddComponent<ProgressPoint>();
            point->m_Point = point->GetGameObject()->AddComponent<ui::Image>();
            return point;
        };
        line->Init(&settings);
        // The first name is the sprite of a reached point, the second that of one not reached yet;
        // the sprite checks for levels 1 and 2 rely on this order.
        line->CreatePoints(ProgressPointConfig("on", "off", {}, {}, {}, {}));
        return line;
    }
    // The fill hangs from the top, so its lower anchor tells how full it is: 1 is empty, 0 is
    // full, and the filled share is 1 minus this value.
    static float LowerAnchor(ProgressLine* line) { return line->m_Progress->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchorMin().y; }
};

TEST_F(BattlePassWidgetsTest, TheFillReachesAsFarAsThePointsBetweenTwoLevels) {
    ProgressLine* line = Line(Levels({10, 20, 30, 40}));
    // The field last is the zero-based index of the last level reached, -1 for none. Each of the
    // four levels owns a quarter of the line whatever its points. With 5 points, half of the first
    // level's 10, the share is 0.5 / 4 and the anchor 0.875; with 15 it is (1 + 0.5) / 4, so
    // 0.625. Points beyond the last level, 100 here, must not push the anchor below 0.
    struct Case {
        int points, last;
        float lower;
    };
    // n = 4: halfway between level 2 and 3 is 1 - (1 + 1.5) / 4; all reached fills it all.
    const Case cases[] = {{0, -1, 1.f}, {5, -1, 0.875f}, {15, 0, 0.625f}, {40, 3, 0.f}, {100, 3, 0.f}};
    for (const Case& c : cases) {
        line->SetStatus(c.points, c.last);
        EXPECT_NEAR(LowerAnchor(line), c.lower, 1e-5f) << c.points;
        // The upper anchor has to stay at the top in each case; if it moved too, the lower one
        // alone would no longer give the filled share.
        EXPECT_FLOAT_EQ(line->m_Progress->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchorMax().y, 1);
    }
    // With 25 points levels 0 and 1 are reached. LastPoint then gives the point after the last
    // reached one, index 2, which still wears the sprite of a level not reached.
    line->SetStatus(25, 1);
    ASSERT_TRUE(line->LastPoint());
    EXPECT_EQ(line->LastPoint(), line->Points()[2]);
    EXPECT_EQ(line->Points()[1]->m_Point->sprite, "on");
    EXPECT_EQ(line->Points()[2]->m_Point->sprite, "off");
}

TEST_F(BattlePassWidgetsTest, TwoLevelsAtTheSamePointsNeverDivideByZero) {
    // Levels 0 and 1 both need 10 points, so the step between them is 0 long and a plain (10 - 10)
    // / (10 - 10) would give NaN as an anchor.
    ProgressLine* line = Line(Levels({10, 10, 20}));
    // With 0 the line works on the empty step itself; with -1 the points already equal the first
    // level's need although no level is counted as reached.
    for (int last : {-1, 0}) {
        line->SetStatus(10, last);
        EXPECT_TRUE(std::isfinite(LowerAnchor(line))) << last;
    }
    // A first level at 0 points with the pass at 0.
    ProgressLine* zero = Line(Levels({0, 10}));
    zero->SetStatus(0, -1);
    EXPECT_TRUE(std::isfinite(LowerAnchor(zero)));
    // A step of no length counts as filled: one level of two, so 1 - 1 / 2 = 0.5. Finite alone
    // would not be enough, as an empty line is finite too.
    EXPECT_NEAR(LowerAnchor(zero), 0.5f, 1e-5f);
}

TEST_F(BattlePassWidgetsTest, ALotShowsTheMarksOfItsStatus) {
    GameObject* root = Rect("Lot");
    auto* lot = root->AddComponent<LotLevelView>();
    auto make = [&](const char* name) { return Rect(name, root); };
    // Back, shadow, outline and shine come in a plain and a Big version. Init picks the set by the
    // number of rewards, and SetStatus then has to switch pieces of that set, so both are wired
    // here.
    lot->m_Back = make("Back")->AddComponent<ui::Image>();
    lot->m_BigBack = make("BigBack")->AddComponent<ui::Image>();
    lot->m_CollectButton = make("Collect")->AddComponent<ui::Button>();
    lot->m_Shadow = make("Shadow");
    lot->m_BigShadow = make("BigShadow");
    lot->m_CheckMark = make("Check");
    lot->m_Lock = make("Lock");
    lot->m_Stars = make("Stars");
    lot->m_Outline = make("Outline")->AddComponent<ui::Image>();
    lot->m_BigOutline = make("BigOutline")->AddComponent<ui::Image>();
    lot->m_Shine = make("Shine")->AddComponent<ui::Image>();
    lot->m_BigShine = make("BigShine")->AddComponent<ui::Image>();
    lot->m_RewardLotsRoot = make("Rewards");
    // Init makes one item per reward through this factory; the icon has to be set before the item
    // is returned, as the lot fills it afterwards.
    lot->m_RewardViewPrefab = [](GameObject* parent) {
        auto* item = Rect("Item", parent)->AddComponent<LotRewardView>();
        item->m_Icon = item->GetGameObject()->AddComponent<ui::Image>();
        return item;
    };
    const std::vector<RewardView> one{RewardView("coin", 5, "five coins", "t", "s")};
    const std::vector<RewardView> two{RewardView("coin", 5, "five coins", "t", "s"), RewardView("gem", 2, "two gems", "t", "s")};
    int pressed = 0;
    // Two rewards make it a multi-reward lot: the descriptions are joined in reward order by a
    // line break, and each item is shrunk, the first checked here at 0.822.
    lot->Init(&two, RewardViewSettings({}, {}), [&] { ++pressed; }, {}, 3, true);
    EXPECT_TRUE(lot->IsMultiReward());
    EXPECT_EQ(lot->Description(), "five coins\r\ntwo gems");
    EXPECT_FLOAT_EQ(lot->RewardItems()[0]->GetGameObject()->localScale.x, 0.822f);
    // The first three fields are the status in the order its constructor takes them; the other six
    // are what should be visible for it.
    struct Case {
        bool collected, opened, close;
        bool button, lock, check, bigOutline, bigShine, bigShadow;
    };
    // The same lot goes through the rows one after another, so a mark left on by the row before
    // shows up as a failure. Collected swaps outline and shine for the check mark and the shadow;
    // close puts the lock on and takes the button away, but leaves the outline and shine of an
    // opened lot.
    const Case cases[] = {
        {false, true, false, true, false, false, true, true, false},
        {true, true, false, false, false, true, false, false, true},
        {false, false, true, false, true, false, false, false, false},
        // A premium lot of an unbought pass whose points are reached: locked, no button.
        {false, true, true, false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        const BattlePassViewLevelStatus status(c.collected, c.opened, c.close, 0);
        lot->SetStatus(&status);
        EXPECT_EQ(lot->CollectButton()->GetGameObject()->ActiveSelf(), c.button) << c.collected << c.opened << c.close;
        EXPECT_EQ(lot->m_Lock->ActiveSelf(), c.lock);
        EXPECT_EQ(lot->m_CheckMark->ActiveSelf(), c.check);
        EXPECT_EQ(lot->m_BigOutline->GetGameObject()->ActiveSelf(), c.bigOutline);
        EXPECT_EQ(lot->m_BigShine->GetGameObject()->ActiveSelf(), c.bigShine);
        EXPECT_EQ(lot->m_BigShadow->ActiveSelf(), c.bigShadow);
        // With two rewards the plain outline stays off whatever the status, even where the big one
        // is on.
        EXPECT_FALSE(lot->m_Outline->GetGameObject()->ActiveSelf());
        // Interactable follows opened and collected and takes no notice of close: in the last row
        // it is true while the button's object is hidden.
        EXPECT_EQ(lot->CollectButton()->interactable, c.opened && !c.collected);
    }
    // Initialises the same lot again with one reward: it must go back from the big pieces to the
    // plain ones, so a reused lot keeps nothing of its former size.
    lot->Init(&one, RewardViewSettings({}, {}), {}, {}, 0, false);
    EXPECT_FALSE(lot->IsMultiReward());
    EXPECT_TRUE(lot->m_Back->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lot->m_BigBack->GetGameObject()->ActiveSelf());
    const BattlePassViewLevelStatus open(false, true, false, 0);
    lot->SetStatus(&open);
    EXPECT_TRUE(lot->m_Outline->GetGameObject()->ActiveSelf());
    // Shine stays off when the skin shows none.
    EXPECT_FALSE(lot->m_Shine->GetGameObject()->ActiveSelf());
}

TEST_F(BattlePassWidgetsTest, TheRewardPopUpShowsOneOrTheFirstTwoAndKeepsItsContentForNone) {
    GameObject* root = Rect("RewardWindow");
    auto* window = root->AddComponent<RewardWindow>();
    window->m_RewardIcon = Rect("One", root)->AddComponent<ui::Image>();
    window->m_RewardIconOne = Rect("First", root)->AddComponent<ui::Image>();
    window->m_RewardIconTow = Rect("Second", root)->AddComponent<ui::Image>();
    window->m_DescriptionText = Rect("Text", root)->AddComponent<ui::Text>();
    // Three rewards: the pair of icons takes the first two, the third is dropped from icons and
    // text alike, and the icon for a single reward is hidden.
    window->SetRewards({RewardView("a", 1, "A", "t", "s"), RewardView("b", 1, "B", "t", "s"), RewardView("c", 1, "C", "t", "s")});
    EXPECT_EQ(window->m_DescriptionText->GetText(), "A\r\nB");
    EXPECT_EQ(window->m_RewardIconTow->sprite, "b");
    EXPECT_FALSE(window->m_RewardIcon->GetGameObject()->ActiveSelf());
    // An empty list changes nothing, so the text of the call before is still there.
    window->SetRewards({});
    EXPECT_EQ(window->m_DescriptionText->GetText(), "A\r\nB");
    // Going from two rewards to one must turn the pair off again as well as the single icon on.
    window->SetRewards({RewardView("c", 1, "C", "t", "s")});
    EXPECT_EQ(window->m_DescriptionText->GetText(), "C");
    EXPECT_TRUE(window->m_RewardIcon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->m_RewardIconOne->GetGameObject()->ActiveSelf());
}

TEST_F(BattlePassWidgetsTest, TheEndWindowSeparatesItsTwoTextsByAnEmptyLineAndTheSkipLevelNamesTheNeededPoints) {
    GameObject* root = Rect("End");
    auto* end = root->AddComponent<BattlePassEndWindow>();
    end->m_Description = Rect("Text", root)->AddComponent<ui::Text>();
    BattlePassSkin skin;
    skin.SetBattlePassEndWindowTopDescriptionsText("Over.");
    skin.SetBattlePassEndWindowBottomDescriptionsText("Thanks.");
    end->SetSkinConfig(skin);
    EXPECT_EQ(end->m_Description->GetText(), "Over.\r\n\r\nThanks.");
    // A width of 1000 leaves these short texts unwrapped, so three lines mean text, empty line,
    // text: each \r\n counts as one break, not two.
    EXPECT_EQ(end->m_Description->Layout(1000).lines.size(), 3u);

    GameObject* skipRoot = Rect("Skip");
    auto* skip = skipRoot->AddComponent<BattlePassSkipLevelWindow>();
    skip->m_Description = Rect("Text", skipRoot)->AddComponent<ui::Text>();
    skip->m_PriceText = Rect("Price", skipRoot)->AddComponent<ui::Text>();
    int bought = 0;
    // The price comes first, the needed points second. The description is searched for the number
    // alone, so its wording may change without breaking the test.
    skip->InitWindow("45", "70", [&] { ++bought; });
    EXPECT_NE(skip->m_Description->GetText().find("70"), std::string::npos);
    EXPECT_EQ(skip->m_PriceText->GetText(), "45");
    skip->Buy();
    EXPECT_EQ(bought, 1);
}

TEST_F(BattlePassWidgetsTest, AnEventButtonRaisesItsEventOnceAndKeepsItsOpenFlagEverySecond) {
    GameObject* root = Rect("EventButton");
    auto* open = root->AddComponent<EventOpenButton>();
    open->button = Rect("Button", root)->AddComponent<ui::Button>();
    int clicks = 0;
    auto watch = open->OnClickButton.Subscribe([&clicks] { ++clicks; });
    // Bound twice, it raises its event once per click.
    open->Init(false);
    // The second call replaces the flag of the first, so the button ends up enabled.
    open->Init(true);
    EXPECT_TRUE(open->button->IsEnabled());
    open->button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // Something else turns the button off: within a second the flag is back, again and again.
    for (int round = 0; round < 3; ++round) {
        // One round lasts 1.1 s, so the checks fall at 0.5, 1.1, 1.6, 2.2, 2.7 and 3.3 s. A flag
        // applied at 1, 2 and 3 s lies between the two checks of each round; a single timer that
        // did not repeat would fail in round 1.
        open->button->SetEnabled(false);
        Seconds(0.5);
        EXPECT_FALSE(open->button->IsEnabled()) << round;
        Seconds(0.6);
        EXPECT_TRUE(open->button->IsEnabled()) << round;
    }
    // A closed event's button stays off.
    open->Init(false);
    // The flag works both ways: a button enabled from outside is turned off again at the next
    // tick.
    open->button->SetEnabled(true);
    Seconds(1.1);
    EXPECT_FALSE(open->button->IsEnabled());
    // Gone with its object: nothing is applied any more.
    engine::Object::Destroy(root);
    // Two seconds cover more than one tick. Nothing is asserted: the test passes if a tick after
    // the destruction does not reach for the button.
    Seconds(2);
}

}  // namespace battle_pass_widgets_tests_file
