// Where the wheel stops: weighted draws over every slot on the shared seeded random source,
// the tutorial's fixed slot, and a selection granted once.
#include <gtest/gtest.h>

#include <map>

#include "FortuneWheelTestSupport.h"
#include "core/RandomSource.h"
#include "core/WeightedRandomSelection.h"
#include "events/FortuneWheel/FortuneWheelMechanic.h"

namespace fortune_wheel_mechanic_tests_file {

using namespace fortune_test;
using namespace MetaGame::FortuneWheel::Mechanic;

// Builds a mechanic over a real parsed table and the shared random source, with fake collectors
// that note the name of each granted reward. Tests draw first and then collect, since a grant
// works on the last selection.
class FortuneWheelMechanicTest : public testing_support::EngineTest {
protected:
    // Each triple is id, weight and grade. The mechanic is handed the address of the fixture's
    // collectors, so it must not outlive the test.
    std::unique_ptr<FortuneWheelMechanic> Make(const std::vector<std::array<float, 3>>& slots) {
        auto mechanic = std::make_unique<FortuneWheelMechanic>(
            std::make_unique<SlotSelector>(std::make_shared<Scripts::Weights::WeightedRandomSelection>()), std::make_unique<SlotCollector>(&collectors));
        auto config = ParseWheel(SlotsTable(slots));
        mechanic->SetSlotsConfig(config ? config->SlotsConfig : nullptr);
        return mechanic;
    }
    FakeCollectors collectors;
};

// The two lists run in parallel: shares[i] is the expected part of all spins landing on slots[i].
struct Landing {
    const char* name;
    std::vector<std::array<float, 3>> slots;
    std::vector<double> shares;  // by slot, in slot order
};

TEST_F(FortuneWheelMechanicTest, SlotsComeUpAsOftenAsTheirWeightsSay) {
    // A share is the weight over the sum of weights: 1, 1 and 2 add up to 4, giving 0.25, 0.25 and
    // 0.5. When all weights are 0 there is no sum to divide by, and the slots share equally.
    const std::vector<Landing> cases = {
        {"one, one, two", {{1, 1, 0}, {2, 1, 0}, {3, 2, 0}}, {0.25, 0.25, 0.5}},
        {"all zero: every slot alike", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {0.25, 0.25, 0.25, 0.25}},
        {"a zero weight is never drawn", {{1, 0, 0}, {2, 3, 0}, {3, 1, 0}}, {0, 0.75, 0.25}},
        {"the shipped odds", {{1, 12, 0}, {7, 5, 1}, {11, 4, 2}}, {12.0 / 21, 5.0 / 21, 4.0 / 21}},
    };
    for (const Landing& c : cases) {
        // Seeding inside the loop keeps each case's result independent of the cases before it.
        RandomSource::Shared().Seed(20261229);
        auto mechanic = Make(c.slots);
        // Must stay a multiple of 5: 20000 / 5 makes 4000 packets, and the shares below are
        // divided by the full 20000.
        constexpr int kSpins = 20000;
        std::map<int, int> landed;
        // Packets of five spins, as a purchase makes them.
        for (int i = 0; i < kSpins / 5; ++i) {
            auto drawn = mechanic->SelectSlots(5);
            ASSERT_TRUE(drawn) << c.name;
            ASSERT_EQ(drawn->size(), 5u) << c.name;
            for (const auto& slot : *drawn) ++landed[slot->GetId()];
        }
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            // A slot that never landed has no entry in the map, and the lookup then creates one
            // with 0, which is the share a zero weight expects.
            const double share = static_cast<double>(landed[static_cast<int>(c.slots[i][0])]) / kSpins;
            // The margin is 300 spins of 20000, about four standard deviations for a share of 0.5.
            EXPECT_NEAR(share, c.shares[i], 0.015) << c.name << ", slot " << c.slots[i][0];
        }
    }
}

TEST_F(FortuneWheelMechanicTest, TheSameSeedLandsTheSameWay) {
    std::vector<int> first, second;
    // Both rounds reseed and build a new mechanic, so the seed alone decides whether the 50 ids
    // match.
    for (auto* out : {&first, &second}) {
        RandomSource::Shared().Seed(7);
        auto mechanic = Make({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
        const auto drawn = mechanic->SelectSlots(50);
        ASSERT_TRUE(drawn);
        for (const auto& slot : *drawn) out->push_back(slot->GetId());
    }
    EXPECT_EQ(first, second);
}

TEST_F(FortuneWheelMechanicTest, TheTutorialSlotIsTakenWhateverItsWeightAndASelectionIsGrantedOnce) {
    auto mechanic = Make({{1, 100, 0}, {9, 0, 1}});
    auto slot = mechanic->GetSlot(9);
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->size(), 1u);
    EXPECT_EQ(slot->front()->GetId(), 9);
    mechanic->CollectSlots();
    // The first call used up the selection, so this one only logs and grants nothing.
    mechanic->CollectSlots();
    EXPECT_EQ(collectors.granted, (std::vector<std::string>{"currency|None|hard|9"}));
    EXPECT_EQ(m_Log.Count("FortuneWheelMechanic >>> not selected slot, selecting"), 1);
    // A second draw before granting replaces the first.
    mechanic->SelectSlots(3);
    // Had the three drawn slots been kept, the total would be five; it is two, slot 9 from before
    // and slot 1 now.
    mechanic->GetSlot(1);
    mechanic->CollectSlots();
    EXPECT_EQ(collectors.granted.size(), 2u);
    // No slot with the id: nothing is drawn and the fault is named.
    EXPECT_TRUE(mechanic->GetSlot(42)->empty());
    EXPECT_TRUE(m_Log.Contains("the config has no slot with id 42"));
}

TEST_F(FortuneWheelMechanicTest, WithoutSlotsNothingIsDrawn) {
    FortuneWheelMechanic mechanic(std::make_unique<SlotSelector>(nullptr), std::make_unique<SlotCollector>(&collectors));
    EXPECT_TRUE(m_Log.Contains("SlotSelector >>> selection is null"));
    // Without a config the result itself is missing; with a config but no working selector, as at
    // the end, it is present and empty. Callers have to check both.
    EXPECT_FALSE(mechanic.SelectSlots(2));
    EXPECT_TRUE(m_Log.Contains("FortuneWheelMechanic >>> config is null"));
    mechanic.SetSlotsConfig(ParseWheel(SlotsTable({{1, 1, 0}}))->SlotsConfig);
    // A selector that cannot draw yields no slot rather than an empty one.
    EXPECT_TRUE(mechanic.SelectSlots(2)->empty());
}

}  // namespace
