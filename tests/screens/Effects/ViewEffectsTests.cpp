// The light sweep over buttons and the scrollbar mover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "production/LineUpgradeButton.h"
#include "screens/Effects/FlareItem.h"
#include "screens/Effects/ScrollRectHelper.h"

namespace view_effects_tests_file {

using engine::GameObject;

// Drives the light sweep and the scrollbar mover through simulated frames and compares positions,
// values and sweep counts with figures worked out from their speeds and pauses. Element builds the
// sized image objects from which the flare trees are put together, and MakeFlare hangs a flare
// with its hidden streak under the given shape. The flare draws random pauses, so its tests wait
// for the longest possible one or check bounds instead of exact times. The scrollbar tests share
// one slider and helper made in SetUp and tell moves that act inside the call from those that need
// a frame.
GameObject* Element(const std::string& name, GameObject* parent, const std::string& sprite = {}) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 100});
    object->AddComponent<ui::Image>()->sprite = sprite;
    return object;
}

class FlareItemTest : public testing_support::EngineTest {
protected:
    // button (the parent, with its shape) > flare (own image) > streak
    FlareItem* MakeFlare(GameObject* button, bool withBlocker = false) {
        // The flare goes under the shape it is to light up, and its fields are set before any
        // frame runs, since the first sweep starts in the first frame.
        GameObject* flare = Element("Flare", button);
        auto* item = flare->AddComponent<FlareItem>();
        item->distansce = 150;
        item->timeDuration = 1;
        GameObject* streak = Element("Streak", flare, "booster_flare");
        streak->SetActive(false);
        item->flareImage = streak->GetComponent<ui::Image>();
        // The blocker sits under a root of its own, so it has to act through the item's field and
        // not through its place in the button's tree.
        if (withBlocker) item->blocker = Element("Blocker", GameObject::Create("Elsewhere"))->GetComponent<ui::Image>();
        return item;
    }
    static GameObject* Streak(const FlareItem* item) { return item->flareImage->GetGameObject(); }
};

TEST_F(FlareItemTest, ASweepCrossesTheButtonsShapeInItsTimeAndHides) {
    GameObject* button = Element("Button", nullptr, "button_green");
    FlareItem* item = MakeFlare(button);
    Frames(1);
    // MakeFlare never names this sprite, so the flare's image can have it only from the parent
    // button.
    EXPECT_EQ(item->GetGameObject()->GetComponent<ui::Image>()->sprite, "button_green");
    EXPECT_EQ(item->Sweeps(), 1);
    EXPECT_TRUE(Streak(item)->ActiveSelf());
    Seconds(0.5);
    // The streak runs from -150 to 150 in one second, so half a second brings it to about 0. The
    // tolerance of 5 is a sixtieth of that path.
    EXPECT_NEAR(Streak(item)->localPosition.x, 0.0f, 5.0f);
    Seconds(0.55);
    EXPECT_FALSE(Streak(item)->ActiveSelf());
    EXPECT_FLOAT_EQ(Streak(item)->localPosition.x, 150.0f);

    // Only about a second has passed since the first sweep began and the shortest pause is 3, so
    // no scheduled sweep can disturb this one. It starts at 300 within the call and ends at -300,
    // a longer path than the horizontal one.
    item->PlayFlareVertical();
    EXPECT_FLOAT_EQ(Streak(item)->localPosition.y, 300.0f);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(Streak(item)->localPosition.y, -300.0f);
}

TEST_F(FlareItemTest, ThePauseBetweenTwoDecisionsLiesBetweenTheSweepPlusTwoAndTwelveSeconds) {
    GameObject* button = Element("Button", nullptr, "button_green");
    FlareItem* item = MakeFlare(button);
    Frames(1);
    // The time of each sweep, stepped in frames of a hundredth.
    std::vector<double> at;
    double now = 0;
    int seen = item->Sweeps();
    // Forty sweeps at 3 to 12 seconds apart need between two and eight minutes of game time, run
    // here in short frames.
    while (at.size() < 40) {
        Frames(1, 0.01);
        now += 0.01;
        if (item->Sweeps() != seen) {
            seen = item->Sweeps();
            at.push_back(now);
        }
    }
    for (std::size_t i = 1; i < at.size(); ++i) {
        // The lower bound is the sweep's one second plus two. The slack of two frames covers the
        // rounding of both times to whole frames.
        EXPECT_GE(at[i] - at[i - 1], 3.0 - 0.02);
        EXPECT_LE(at[i] - at[i - 1], 12.0 + 0.02);
    }
    EXPECT_GE(item->NextPause(), 3.0f);
    EXPECT_LE(item->NextPause(), 12.0f);
}

TEST_F(FlareItemTest, AShownBlockerStopsTheSweepsButNotTheSchedule) {
    GameObject* button = Element("Button", nullptr, "button_green");
    FlareItem* item = MakeFlare(button, true);
    Frames(1);
    EXPECT_EQ(item->Sweeps(), 0);
    // More than two of the longest pauses, so several decisions have come up and been turned down
    // by now.
    Seconds(25);
    EXPECT_EQ(item->Sweeps(), 0);
    EXPECT_GT(item->NextPause(), 0.0f);
    item->blocker->GetGameObject()->SetActive(false);
    // Waiting for the whole pause covers whatever is left of the running one, and the extra 0.05
    // carries the clock past the decision.
    Seconds(item->NextPause() + 0.05);
    EXPECT_GE(item->Sweeps(), 1);
}

TEST_F(FlareItemTest, OnALineUpgradeButtonItSweepsOnlyWhileAnArrowShows) {
    GameObject* line = GameObject::Create("Line");
    auto* upgrade = line->AddComponent<LineUpgradeButton>();
    // The upgrade component is on the line, two levels above the flare, so the flare has to find
    // it beyond its direct parent.
    GameObject* shape = Element("Shape", line, "line_upgrade");
    FlareItem* item = MakeFlare(shape);
    Frames(1);
    EXPECT_EQ(item->Sweeps(), 0);
    upgrade->ActiveArrows = 1;
    Seconds(item->NextPause() + 0.05);
    const int swept = item->Sweeps();
    EXPECT_GE(swept, 1);
    upgrade->ActiveArrows = 0;
    // Thirty seconds hold at least two decisions, so an unchanged count means they were refused
    // and not that none was due.
    Seconds(30);
    EXPECT_EQ(item->Sweeps(), swept);
}

class ScrollRectHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Scroller");
        bar = object->AddComponent<ui::Slider>();
        helper = object->AddComponent<ScrollRectHelper>();
        // The bar still reads 0 after this frame although startValue is 0.7: the start value is
        // applied by MoveToStart and not by the helper waking up.
        helper->horizontalScroll = bar;
        helper->startValue = 0.7f;
        Frames(1);
    }
    ui::Slider* bar = nullptr;
    ScrollRectHelper* helper = nullptr;
};

TEST_F(ScrollRectHelperTest, ASmoothMoveGoesAtItsSpeedAndANewMoveStopsIt) {
    helper->MoveToValue(0.3f, true);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    // Five units a second: 0.3 takes four frames of a sixtieth.
    Frames(3);
    // Three frames cover 3 * 5 / 60 = 0.25. A fourth would reach 0.33, so the move has to stop at
    // its target instead of overshooting.
    EXPECT_GT(bar->GetValue(), 0.0f);
    EXPECT_LT(bar->GetValue(), 0.3f);
    Frames(2);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.3f);
    EXPECT_FALSE(helper->IsMoving());

    helper->MoveToValue(1.0f, true);
    Frames(3);
    // The upward move is still under way here. If it went on beside the new one, the two would
    // pull the bar in opposite directions and it would not rest at 0.3.
    helper->MoveToValue(0.3f, true);
    Frames(20);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.3f);
}

TEST_F(ScrollRectHelperTest, MoveToStartNowSetsTheValueInTheSameFrameOtherwiseAfterIt) {
    helper->MoveToStart(true);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
    // Moving the bar away from 0.7 first lets the delayed move be seen when it arrives.
    helper->FastSetValue(0.1f);
    helper->MoveToStart(false);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.1f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
    EXPECT_FALSE(helper->IsMoving());
}

TEST_F(ScrollRectHelperTest, OnAHiddenObjectAMoveWarnsAndMovesNothing) {
    helper->GetGameObject()->SetActive(false);
    // The helper reports the failed start in the log and leaves the bar at 0, even though this
    // move asks for no smoothing.
    helper->MoveToValue(0.5f, false);
    Frames(2);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    EXPECT_TRUE(m_Log.Contains("Try to start coroutine; but object is not active; name = Scroller"));
}

TEST_F(ScrollRectHelperTest, ValueChangesReachBothListenersUntilRemoved) {
    std::vector<float> values;
    int simple = 0;
    // Each kind of listener gets an id from its own add call, and that id goes back to the
    // matching remove call.
    const int full = helper->AddOnScrollValueChangedAction([&values](float v) { values.push_back(v); });
    const int plain = helper->AddOnScrollValueChangedSimpleAction([&simple] { ++simple; });
    helper->FastSetValue(0.4f);
    EXPECT_EQ(values, (std::vector<float>{0.4f}));
    EXPECT_EQ(simple, 1);
    helper->RemoveFromScrollValueChangedAction(full);
    helper->RemoveFromScrollValueChangedSimpleAction(plain);
    // A value different from the last one, so silence here comes from the removal and not from the
    // bar standing still.
    helper->FastSetValue(0.6f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(simple, 1);
}

TEST_F(ScrollRectHelperTest, ASpeedMoveRunsBesideTheRememberedOne) {
    helper->MoveToValueWithSpeed(1.0f, 1.0f);
    // This move is cleared before a frame runs, so the 0.5 is never applied. IsMoving follows this
    // remembered move alone and turns false while the speed move is still under way.
    helper->MoveToValue(0.5f, false);
    EXPECT_TRUE(helper->IsMoving());
    helper->ClearMoveCoroutine();
    EXPECT_FALSE(helper->IsMoving());
    // The speed move was not stopped with it.
    Seconds(1.2);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
}

}  // namespace view_effects_tests_file
