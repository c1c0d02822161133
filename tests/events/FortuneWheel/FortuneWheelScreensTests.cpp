// The wheel's widgets on their own: slots placed by grade, reward looks, the odds groups, the
// strip's settings, the spin to a slot with its ticks, and the spin buttons' prices.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "RecordingSoundPlayer.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "screens/FortuneWheel/FortuneWheelEffects.h"
#include "screens/FortuneWheel/FortuneWheelInfoWindow.h"
#include "screens/FortuneWheel/FortuneWheelTween.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"

namespace fortune_wheel_screens_tests_file {

using namespace MetaGame::FortuneWheel;
using services::SoundType;

// Builds the wheel's widgets by hand and checks what they show after one call. Tests get objects
// from Make, attach a component, fill its fields directly and then call its setter or tween
// builder; where slots are needed, Slots turns short number rows into the view config that the
// wheel and the odds configurator both read. Spins advance only through Frames, so a test decides
// exactly how much time has passed when it looks at the rotation and the recorded sounds. Log
// lines are checked where input is missing or does not fit.
class FortuneWheelScreensTest : public testing_support::EngineTest {
protected:
    // The objects go before the base fixture is torn down, while the engine they were created in
    // is still set up.
    void TearDown() override {
        for (auto* object : m_Objects) engine::Object::DestroyImmediate(object);
        EngineTest::TearDown();
    }
    // Only objects without a parent are listed for destruction; a child is left to go with its
    // parent, so nothing is destroyed twice.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* object = engine::GameObject::Create(name, parent);
        object->AddComponent<ui::RectTransform>();
        if (!parent) m_Objects.push_back(object);
        return object;
    }
    // A row is {id, weight, grade}, held as floats to fit one array type and cast back for id and
    // grade. {5, 1, 0} becomes slot 5 of grade 0 with weight 1, icon "icon5" and one reward named
    // "reward 5".
    static std::shared_ptr<ISlotsViewConfig> Slots(const std::vector<std::array<float, 3>>& slots) {
        std::vector<std::shared_ptr<ISlotViewConfig>> list;
        for (const auto& s : slots) {
            std::vector<RewardView> rewards{RewardView("icon" + std::to_string(static_cast<int>(s[0])), 1, "reward " + std::to_string(static_cast<int>(s[0])), "currency", "hard")};
            list.push_back(std::make_shared<SlotViewConfig>(static_cast<int>(s[0]), &rewards, s[1], static_cast<int>(s[2])));
        }
        return std::make_shared<SlotsViewConfig>(std::move(list));
    }
    std::vector<engine::GameObject*> m_Objects;
};

TEST_F(FortuneWheelScreensTest, SlotsTakeThePositionsOfTheirGradeOrOfAHigherOne) {
    engine::GameObject* root = Make("Wheel");
    auto* wheel = root->AddComponent<FortuneWheel>();
    // Ten positions in all, one fewer than the eleven slots given below.
    const int counts[3] = {4, 4, 2};
    std::vector<std::vector<SlotView*>> positions(3);
    for (int g = 0; g < 3; ++g) {
        wheel->m_SlotsByGrade.emplace_back();
        for (int i = 0; i < counts[g]; ++i) {
            auto* slot = Make("Slot", root)->AddComponent<SlotView>();
            wheel->m_SlotsByGrade.back().m_Slots.emplace_back(slot);
            // Kept in the order the wheel received them, so positions[g][i] is the i-th position
            // of grade g.
            positions[static_cast<std::size_t>(g)].push_back(slot);
        }
    }
    // Five grade-0 slots, three of grade 1, two of grade 2, and one grade-2 slot too many.
    wheel->SetView(Slots({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 1}, {7, 1, 1}, {8, 1, 1}, {9, 1, 2}, {10, 1, 2}, {11, 1, 2}}));
    // An empty position reads as -1, so a missing slot fails a comparison instead of dereferencing
    // null.
    auto id = [](SlotView* v) { return v->Config() ? v->Config()->GetId() : -1; };
    EXPECT_EQ(id(positions[0][3]), 4);
    EXPECT_EQ(id(positions[1][0]), 5);  // the fifth grade-0 slot takes the first grade-1 position
    EXPECT_EQ(id(positions[1][1]), 6);
    // Slot 5 uses up one grade-1 position, so 6, 7 and 8 move along by one and fill that grade; 9
    // and 10 then fill grade 2.
    EXPECT_EQ(id(positions[1][3]), 8);
    EXPECT_EQ(id(positions[2][1]), 10);
    EXPECT_EQ(wheel->GetSlotById(5), positions[1][0]);
    // With grade 2 full there is no higher grade to move to, so slot 11 is dropped with a log line
    // and cannot be found by id.
    EXPECT_EQ(wheel->GetSlotById(11), nullptr);
    EXPECT_TRUE(m_Log.Contains("FortuneWheel >>> slots from grade 2 to grade 3 are occupied"));
}

TEST_F(FortuneWheelScreensTest, ARewardShowsACounterFromTwoAndItsTimeWhenItHasOne) {
    engine::GameObject* root = Make("Look");
    auto* look = root->AddComponent<FortuneRewardView>();
    look->m_RewardIcon = Make("Icon", root)->AddComponent<ui::Image>();
    look->m_CounterText = Make("Counter", root)->AddComponent<ui::Text>();
    look->m_TimeContainer = Make("Time", root);
    // The time text sits under the container, so switching the container off hides both.
    look->m_TimeText = Make("TimeText", look->m_TimeContainer.Get())->AddComponent<ui::Text>();
    RewardView one("hard_currency", 1, "Cash", "currency", "hard");
    look->SetView(&one);
    EXPECT_FALSE(look->m_CounterText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(look->m_TimeContainer->ActiveSelf());
    EXPECT_EQ(look->m_RewardIcon->sprite, "hard_currency");
    RewardView five("booster_x2", 5, "Boost", "booster", "x2", std::string("1h"));
    // The same view is filled a second time, so SetView has to switch back on what the first
    // reward switched off.
    look->SetView(&five);
    EXPECT_TRUE(look->m_CounterText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(look->m_CounterText->GetText(), "x5");
    EXPECT_TRUE(look->m_TimeContainer->ActiveSelf());
    EXPECT_EQ(look->m_TimeText->GetText(), "1h");
}

// Weights are listed in slot order. Percents and rewards have one entry per expected group, in
// output order: its share of the total weight from 0 to 1, and how many slots it gathers.
struct OddsCase {
    const char* name;
    std::vector<float> weights;
    std::vector<float> percents;
    std::vector<std::size_t> rewards;
};

// Slots of equal weight form one group whose share is their summed weight over the total. In the
// last case the total is 100: the two 10s give 0.2, the single 20 gives 0.2 and the two 30s give
// 0.6. The 10s precede the 20 because a 10 appears earlier in the list.
TEST_F(FortuneWheelScreensTest, TheOddsGroupSlotsByWeightRarestFirst) {
    const std::vector<OddsCase> cases = {
        {"10, 10, 30, 50", {10, 10, 30, 50}, {0.2f, 0.3f, 0.5f}, {2, 1, 1}},
        {"four alike", {25, 25, 25, 25}, {1.0f}, {4}},
        {"order of first appearance on a tie", {30, 10, 30, 10, 20}, {0.2f, 0.2f, 0.6f}, {2, 1, 2}},
    };
    FortuneWheelInfoGroupsSettings colours;
    colours.m_GroupSettings = {{}, {}, {}};
    // Blue marks the last entry, which lets the checks below tell which entry a group was given.
    colours.m_GroupSettings[2].m_BackColor = {0, 0, 1, 1};
    for (const OddsCase& c : cases) {
        std::vector<std::array<float, 3>> slots;
        for (std::size_t i = 0; i < c.weights.size(); ++i) slots.push_back({static_cast<float>(i + 1), c.weights[i], 0});
        auto groups = FortuneWheelInfoGroupSettingsConfigurator(&colours).Configure(Slots(slots).get());
        // Stops here on a wrong group count, since the loop indexes the expected lists by group.
        ASSERT_EQ(groups.size(), c.percents.size()) << c.name;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_NEAR(groups[i].Percent, c.percents[i], 1e-5) << c.name << " group " << i;
            EXPECT_EQ(groups[i].RewardViews.size(), c.rewards[i]) << c.name << " group " << i;
            ASSERT_TRUE(groups[i].ElementSettings);
        }
    }
    // Five groups and three colour entries: the fourth and fifth take the third.
    auto five = FortuneWheelInfoGroupSettingsConfigurator(&colours).Configure(Slots({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}}).get());
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[4].ElementSettings->m_BackColor.b, 1);
    EXPECT_EQ(five[3].ElementSettings->m_BackColor.b, 1);
    EXPECT_NE(five[1].ElementSettings->m_BackColor.b, 1);
    EXPECT_TRUE(FortuneWheelInfoGroupSettingsConfigurator(&colours).Configure(nullptr).empty());
    EXPECT_TRUE(m_Log.Contains("FortuneWheelInfoGroupSettingsConfigurator >>> view configs is null"));
}

// The first phase is a full turn to -360 in 1.26 s, and the second ends at angle - 360. The
// second-phase times follow (360 - angle) / 360 * 1.26: for 350 that is 10 degrees in 0.035 s, for
// -90 it is 450 degrees in 1.575 s.
TEST_F(FortuneWheelScreensTest, TheSpinTurnsOnceRoundAndStopsOnTheSlotsAngleWithTicksAndTheFinalSounds) {
    struct Spin {
        float angle;
        float secondPhase;
    };
    for (const Spin& spin : std::vector<Spin>{{0, 1.26f}, {350, 0.035f}, {-90, 1.575f}}) {
        engine::GameObject* root = Make("Wheel");
        auto* tween = root->AddComponent<FortuneWheelTween>();
        testing_support::RecordingSoundPlayer sounds;
        auto sequence = tween->BuildTweenToAngle(spin.angle, &sounds);
        sequence->Play();
        // One frame ends just short of the first phase's end, and the next runs just past the
        // second's. The small offsets keep rounding from deciding which side of a boundary the
        // frame falls on.
        Frames(1, 1.26 - 1e-4);
        EXPECT_NEAR(root->localRotation, -360, 0.5f) << spin.angle;
        EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), SoundType::FortuneWheelCompleteSelect), 0);
        Frames(1, spin.secondPhase + 2e-4);
        EXPECT_NEAR(root->localRotation, spin.angle - 360, 0.01f) << spin.angle;
        const auto& played = sounds.Played();
        // Roll, tick, stop and chime make four sounds at least. With the roll in front, the step
        // back from the stop stays inside the list.
        ASSERT_GE(played.size(), 4u);
        EXPECT_EQ(played.front(), SoundType::RollWheel);
        const auto stop = std::find(played.begin(), played.end(), SoundType::StopRoll);
        ASSERT_NE(stop, played.end());
        // As it stops: a tick, the stop and the chime of the selected slot.
        EXPECT_EQ(*(stop - 1), SoundType::FortuneWheelTick);
        ASSERT_NE(stop + 1, played.end());
        EXPECT_EQ(*(stop + 1), SoundType::FortuneWheelCompleteSelect);
        EXPECT_EQ(std::count(played.begin(), played.end(), SoundType::FortuneWheelCompleteSelect), 1);
        Frames(2, 1.0);
        EXPECT_FALSE(sequence->IsPlaying());
    }
    // Without a sound player the spin is empty.
    engine::GameObject* root = Make("Wheel");
    // A null player still yields a sequence that can be used, but it turns nothing and leaves the
    // wheel at 0.
    auto empty = root->AddComponent<FortuneWheelTween>()->BuildTweenToAngle(10, nullptr);
    Frames(2, 1.0);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_FLOAT_EQ(root->localRotation, 0);
    EXPECT_TRUE(m_Log.Contains("FortuneWheelTween >>> settings controller is null"));
}

TEST_F(FortuneWheelScreensTest, TicksPlayEveryThirtyDegreesAndAcrossTheTop) {
    engine::GameObject* root = Make("Wheel");
    auto* tween = root->AddComponent<FortuneWheelTween>();
    testing_support::RecordingSoundPlayer sounds;
    auto sequence = tween->BuildTweenToAngle(0, &sounds);
    sequence->Play();
    // Runs 4 s, longer than the 2.52 s of both phases for angle 0. A full turn in 1.26 s averages
    // about 2.9 degrees per 0.01 s frame, far below the 30 degrees between ticks.
    for (int i = 0; i < 400; ++i) Frames(1, 0.01);
    const auto ticks = std::count(sounds.Played().begin(), sounds.Played().end(), SoundType::FortuneWheelTick);
    // A full turn of 360 degrees ticks about twelve times, and once more as it stops.
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 14);
}

TEST_F(FortuneWheelScreensTest, SpinButtonsShowTheirOwnPriceAndAFreeOneSaysSo) {
    engine::GameObject* root = Make("Button");
    auto* button = root->AddComponent<SpinButtonX1>();
    button->priceText = Make("Price", root)->AddComponent<ui::Text>();
    button->iconHard = Make("Icon", root)->AddComponent<ui::Image>();
    button->saleimage = Make("Sale", root)->AddComponent<ui::Image>();
    button->saleText = Make("SaleText", root)->AddComponent<ui::Text>();
    button->saleOldPrice = Make("Old", root);
    button->buttonImage = Make("Image", root)->AddComponent<ui::Image>();
    // A price of 0 shows "FREE" and hides both the currency icon and the old price, although the
    // sale is on; the sale image follows the sale flag alone.
    button->SetButton(true, 0, true, "-50%");
    EXPECT_EQ(button->priceText->GetText(), "FREE");
    EXPECT_FALSE(button->iconHard->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->saleOldPrice->ActiveSelf());
    EXPECT_TRUE(button->saleimage->GetGameObject()->ActiveSelf());
    button->SetButton(false, 250, true, "-50%");
    EXPECT_EQ(button->priceText->GetText(), "250");
    EXPECT_TRUE(button->saleOldPrice->ActiveSelf());
    // False as the first argument selects badsprite for the button image.
    EXPECT_EQ(button->buttonImage->sprite, button->badsprite);

    engine::GameObject* plainRoot = Make("Plain");
    auto* plain = plainRoot->AddComponent<SpinButton>();
    // The price text is the only widget given to this button, and SetButton has to manage with
    // that.
    plain->priceText = Make("Price", plainRoot)->AddComponent<ui::Text>();
    plain->SetButton(true, 90, false, "");
    EXPECT_EQ(plain->priceText->GetText(), "90");
    int clicks = 0;
    // The subscription is held while the click is made; clicks is declared first, so it outlives
    // the handler that refers to it.
    auto clicked = plain->OnClickButton.Subscribe([&] { ++clicks; });
    plain->OnClickSpin();
    EXPECT_EQ(clicks, 1);
}

// Index 3 lies a quarter turn clockwise from the top, which makes 30 degrees per index. At radius
// 100 that is x = 100 and y = 0, with the element itself turned by -90. The position checks allow
// 1e-3 because the cosine of 90 degrees is not exactly zero in floating point.
TEST_F(FortuneWheelScreensTest, RouletteElementsFillTheCircleClockwiseFromTheTop) {
    engine::GameObject* root = Make("Element");
    auto* element = root->AddComponent<RouletteElement>();
    element->distanse = 100;
    element->iconReward = Make("Icon", root)->AddComponent<ui::Image>();
    element->SetElement(3, "hard_currency", RewardRef(RewardType::MoneyHard, 0));
    EXPECT_NEAR(root->localPosition.x, 100, 1e-3);
    EXPECT_NEAR(root->localPosition.y, 0, 1e-3);
    EXPECT_FLOAT_EQ(root->localRotation, -90);
    EXPECT_EQ(element->iconReward->sprite, "hard_currency");
}

}  // namespace
