/*
 * Checks the map's small widgets: drifting clouds, the tap pulse on a location, prestige stars,
 * the producer that tells consumers about the map window, and the notice of a newly opened mine.
 * Each test builds its objects under a fresh root, sets the component's public fields by hand and
 * reads back positions, scales, active flags or texts. The animated ones depend on the simulated
 * clock, so their expected values follow from the sum of the waits so far. The notice test
 * replaces the shared text localizer and has to clear it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Map/ChooseLocationAnimation.h"
#include "screens/Map/CloudsAnimator.h"
#include "screens/Map/MapPrestigeRow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "ui/Map/MapProducer.h"

namespace map_widgets_tests_file {

using UI::Map::AnimatedCloud;
using UI::Map::CloudsAnimator;

class MapWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = engine::GameObject::Create("Root");
    }
    engine::GameObject* Point(const std::string& name, float x) {
        auto* point = engine::GameObject::Create(name, m_Root);
        point->localPosition = {x, 0, 0};
        return point;
    }
    // Clouds flying from x = 0 to x = 100, one after another.
    std::vector<AnimatedCloud> Clouds(int count) {
        std::vector<AnimatedCloud> clouds;
        for (int i = 0; i < count; ++i) {
            auto* cloud = engine::GameObject::Create("Cloud" + std::to_string(i), m_Root);
            // Starts off the path, so finding a cloud at x = 0 before its turn proves that the
            // animator put it at its starting point.
            cloud->localPosition = {-50, 0, 0};
            clouds.emplace_back(cloud, Point("From", 0), Point("To", 100));
        }
        return clouds;
    }

    engine::GameObject* m_Root = nullptr;
};

TEST_F(MapWidgetsTest, WithEqualBoundsEveryCloudKeepsItsTurnCycleAfterCycle) {
    // d = 2: cloud i starts at i seconds and flies two.
    auto clouds = Clouds(3);
    // Both pairs have equal bounds, which leaves nothing to chance and lets positions be computed.
    CloudsAnimator animator(clouds, {2, 2}, {1, 1});
    animator.PlayAnimation(true);
    for (const auto& cloud : clouds) EXPECT_FALSE(cloud.Cloud()->ActiveSelf());
    EXPECT_EQ(clouds[2].Cloud()->localPosition.x, 0);
    // Each pass lasts 0.5 + 1 + 1 + 1.5 = 4 s, exactly one cycle, so the second pass samples the
    // same phases and would reveal any drift.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        Seconds(0.5);
        EXPECT_TRUE(clouds[0].Cloud()->ActiveSelf());
        // A flight covers 100 units in 2 s, so half a second gives 25. The tolerance of 1.5 units
        // is 0.03 s of flight and absorbs the frame steps.
        EXPECT_NEAR(clouds[0].Cloud()->localPosition.x, 25, 1.5);
        EXPECT_FALSE(clouds[1].Cloud()->ActiveSelf());
        Seconds(1);
        EXPECT_NEAR(clouds[1].Cloud()->localPosition.x, 25, 1.5);
        EXPECT_NEAR(clouds[0].Cloud()->localPosition.x, 75, 1.5);
        Seconds(1);
        EXPECT_FALSE(clouds[0].Cloud()->ActiveSelf());
        EXPECT_TRUE(clouds[2].Cloud()->ActiveSelf());
        // The last arrives at 4 s; the next cycle starts from the beginning.
        Seconds(1.5);
        EXPECT_TRUE(animator.IsPlaying());
    }
    animator.StopAnimation();
    // Stopping freezes a cloud where it is and does not send it back to the start, so the exact
    // same x is expected 3 s later.
    const float x = clouds[0].Cloud()->localPosition.x;
    Seconds(3);
    EXPECT_EQ(clouds[0].Cloud()->localPosition.x, x);
}

TEST_F(MapWidgetsTest, NoCloudsOrNoTimeMoveNothingAndStoppingFirstIsHarmless) {
    CloudsAnimator none({}, {2, 2}, {1, 1});
    none.StopAnimation();
    none.PlayAnimation(false);
    Seconds(1);
    EXPECT_FALSE(none.IsPlaying());
    // A cycle of no length would start over without end within one frame.
    auto clouds = Clouds(2);
    CloudsAnimator instant(clouds, {0, 0}, {0, 0});
    instant.PlayAnimation(true);
    // Getting past these frames is part of the check: an animator that kept restarting would never
    // return from them.
    Frames(3);
    EXPECT_FALSE(instant.IsPlaying());
}

TEST_F(MapWidgetsTest, TwoQuickTapsOverlapAndTheLastPulseLeavesTheEntryAsItWas) {
    auto* entry = engine::GameObject::Create("Location", m_Root);
    // The component sits on a child, yet the pulse scales its parent, the entry, as well as its
    // own mask.
    auto* holder = engine::GameObject::Create("Choose", entry);
    auto* pulse = holder->AddComponent<ChooseLocationAnimation>();
    pulse->time = 0.4f;
    pulse->maskImage = engine::GameObject::Create("Mask", holder)->AddComponent<ui::Image>();
    // The resting state is a hidden mask with alpha 0.7 and scale 0.1. The checks at the end
    // expect it again once both pulses are over.
    pulse->SetDefault();
    engine::GameObject* mask = pulse->maskImage->GetGameObject();
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_FLOAT_EQ(pulse->maskImage->color.a, 0.7f);

    pulse->PlayAnimation();
    Seconds(0.2);
    EXPECT_TRUE(mask->ActiveSelf());
    EXPECT_GT(entry->localScale.x, 1.05f);
    pulse->PlayAnimation();
    // The first pulse ends and resets; the second goes on from there.
    Seconds(0.25);
    Frames(1);
    // Either sign will do, because the reset by the first pulse may have undone one of them while
    // the second still runs.
    EXPECT_TRUE(mask->ActiveSelf() || entry->localScale.x != 1);
    Seconds(0.5);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_FLOAT_EQ(pulse->maskImage->color.a, 0.7f);
    EXPECT_FLOAT_EQ(mask->localScale.x, 0.1f);
    EXPECT_EQ(entry->localScale, engine::Vector3::One());
}

TEST_F(MapWidgetsTest, TheStarsLightUpToThePrestigeLevel) {
    auto* row = engine::GameObject::Create("Prestige", m_Root)->AddComponent<MapPrestigeRow>();
    for (int i = 0; i < 3; ++i) {
        auto* star = engine::GameObject::Create("Star", row->GetGameObject())->AddComponent<ui::Image>();
        row->active_stars.push_back({engine::GameObject::Create("Amount", star->GetGameObject())->AddComponent<ui::Text>(), star});
    }
    // Writes the row as one character per star: its number when lit, a dash when not. The texts
    // are created blank, so the numbers come from the row itself.
    auto lit = [&] {
        std::string shown;
        for (auto& star : row->active_stars) shown += star.activeStar->GetGameObject()->ActiveSelf() ? star.amount->GetText() : "-";
        return shown;
    };
    struct Case {
        int level;
        const char* shown;
    };
    // Going from 2 to 1 checks that a star goes out again. Level 7 lights just the three stars
    // there are, while PrestigeLevel still reports 7 and not 3.
    for (const Case& c : std::vector<Case>{{0, "---"}, {2, "12-"}, {1, "1--"}, {7, "123"}}) {
        row->SetPrestigeLevel(c.level);
        EXPECT_EQ(lit(), c.shown) << c.level;
        EXPECT_EQ(row->PrestigeLevel(), c.level);
    }
}

TEST_F(MapWidgetsTest, TheProducerTellsItsConsumersInOrderAndForgetsTheOnesThatLeave) {
    std::vector<std::string> heard;
    MapConsumer first([&] { heard.push_back("open 1"); }, [&] { heard.push_back("close 1"); });
    // This consumer has no closing action, and closing the window must pass over it without
    // failing.
    MapConsumer second([&] { heard.push_back("open 2"); }, nullptr);
    // Declared after the consumers and so destroyed before them: it is given their addresses.
    MapProducer producer;
    producer.AddConsumer(&first);
    producer.AddConsumer(&second);
    producer.OnOpenWindow();
    producer.OnCloseWindow();
    producer.DeleteConsumer(&first);
    producer.OnOpenWindow();
    EXPECT_EQ(heard, (std::vector<std::string>{"open 1", "open 2", "close 1", "open 2"}));
}

TEST_F(MapWidgetsTest, TheNoticeNamesTheMineByItsIslandAndLocationNumbers) {
    TextLocalizer::Set([](const std::string& key) { return key == "Mine_Name_0_1" ? std::string("Tin Hollow") : key == "Mine_Open" ? std::string("is open!") : key; });
    auto* window = engine::GameObject::Create("OpenLocationWindow", m_Root)->AddComponent<OpenLocationWindow>();
    window->titlePopap = engine::GameObject::Create("Title", window->GetGameObject())->AddComponent<ui::Text>();
    // The key uses the enum values, which count from zero: Island1 and Location2 become
    // Mine_Name_0_1.
    window->Set({Island::Island1, Location::Location2});
    EXPECT_EQ(window->titlePopap->GetText(), "Tin Hollow\n is open!");
    // A name without a translation reads as the localization gives it.
    window->Set({Island::Island3, Location::Location5});
    EXPECT_EQ(window->titlePopap->GetText(), "Mine_Name_2_4\n is open!");
    // The localizer is shared by the whole program, so this test's texts are removed before the
    // next one starts.
    TextLocalizer::Set({});
}

}  // namespace
