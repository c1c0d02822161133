/*
 * Checks how passive boosts add up as managers are hired, promoted, moved off and given up. Boosts
 * are read for one line, for a whole location, as a production increment or as an island factor.
 * The first three are 0 when nothing applies, while the island factor is 1 because it multiplies.
 * Hiring acts on the location on screen, so a test calls Enter before it places a manager
 * elsewhere.
 */
#include <gtest/gtest.h>

#include "SuperManagersTestSupport.h"

namespace passive_boost_controller_tests_file {

using namespace supermanagers_tests;

class PassiveBoostControllerTest : public SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        // These managers are owned but not placed, so every test starts with no boost in force.
        for (int id : {1, 2, 3, 5, 9}) ASSERT_TRUE(m_Supers->AddManager(id));
    }
    // This adds up the boosts of a whole location, while Line below asks about a single line of
    // it.
    float Location(PassiveBoostType type, const LocationKey& key = kHome) const { return m_Passive->GetBoostAtLocation(type, key); }
    float Line(PassiveBoostType type, const LineKey& line, const LocationKey& key = kHome) const {
        return m_Passive->GetBoostAtLocation(type, line, key);
    }

    // An effect with values the test picks, for driving the island boost without the effect
    // engine.
    class Effect final : public IActiveEffect {
    public:
        explicit Effect(std::vector<float> values) : values(std::move(values)) {}
        const std::vector<float>& Value() const override { return values; }
        std::vector<float> values;
    };
};

TEST_F(PassiveBoostControllerTest, BoostsCountWhileTheManagerIsPlacedAndUnlockWithStars) {
    // Production asks the container, which answers with the super managers' own controller.
    EXPECT_EQ(Hollin::Beans::Find<IPassiveBoostController>(), m_Passive);
    // Not placed: nothing.
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::SpeedWorkCurrentShaft, LineKey::Mine(0)), 0.0f);
    m_Managers->HireManager(Record(1), LineKey::Mine(0));
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::SpeedWorkCurrentShaft, LineKey::Mine(0)), 0.1f);
    // Only the manager's own shaft.
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::SpeedWorkCurrentShaft, LineKey::Mine(1)), 0.0f);
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::SpeedWorkCurrentShaft, kAway), 0.0f);

    // The cargo row unlocks at 2 stars.
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::IncreaseProductivityCurrentShaft, LineKey::Mine(0)), 0.0f);
    // Stars are added while the manager stays in place: the second one brings in the 0.25 without
    // hiring again.
    Record(1)->AddStar();
    Record(1)->AddStar();
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::IncreaseProductivityCurrentShaft, LineKey::Mine(0)), 0.25f);
    EXPECT_EQ(m_Supers->GetSuperManager(1)->BoostsHolder().GetPassiveBoosts().size(), 2u);

    // Taken off, or given up while placed: its boosts go with it.
    m_Managers->DiscardManager(Record(1), LineKey::Mine(0));
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::SpeedWorkCurrentShaft), 0.0f);
    m_Managers->HireManager(Record(1), LineKey::Mine(0));
    // The boost is back before the manager is removed, so the zeros that follow come from
    // RemoveManager and not from the earlier discard.
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::SpeedWorkCurrentShaft), 0.1f);
    m_Supers->RemoveManager(1);
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::SpeedWorkCurrentShaft), 0.0f);
    EXPECT_FLOAT_EQ(Line(PassiveBoostType::IncreaseProductivityCurrentShaft, LineKey::Mine(0)), 0.0f);
}

TEST_F(PassiveBoostControllerTest, SumsCanPassOneAndOnlyTheWalkOfShaftsAndLiftIsAnIncrement) {
    // Two managers on different shafts add 0.6 each. The sum of 1.2 is returned uncapped, so a
    // caller that subtracts it from 1 has to handle a negative result.
    m_Managers->HireManager(Record(2), LineKey::Mine(0));
    m_Managers->HireManager(Record(3), LineKey::Mine(1));
    // Two cheaper-shaft boosts of 0.6: production clamps the factor at 0.
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::ReducedCoastShaft), 1.2f);
    EXPECT_FLOAT_EQ(Location(PassiveBoostType::ReducedCoastShaft, kAway), 0.0f);

    m_Managers->HireManager(Record(5), LineKey::Lift());
    // The increment belongs to one parameter on one line: the lift manager's 0.2 reaches neither
    // the shaft, nor the trade line, nor the lift's cargo.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostIncrement(ProdParamType::MoveTime, LineKey::Lift()), 0.2f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostIncrement(ProdParamType::MoveTime, LineKey::Mine(0)), 0.0f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostIncrement(ProdParamType::CargoAmount, LineKey::Lift()), 0.0f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostIncrement(ProdParamType::MoveTime, LineKey::Trade()), 0.0f);
    // The walk follows the location on screen.
    Enter(kAway);
    // The call carries no location. The manager still stands on the home lift, but nobody is hired
    // at kAway, so the answer is 0.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostIncrement(ProdParamType::MoveTime, LineKey::Lift()), 0.0f);
}

TEST_F(PassiveBoostControllerTest, TheIslandBoostCountsEveryLocationOfTheIslandTimesItsRunningEffect) {
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 1.0f);
    Enter(kAway);
    // Hired at kAway, the manager still raises the factor of all Island1: 1 + 0.5 = 1.5. Island2
    // stays at 1.
    m_Managers->HireManager(Record(9), LineKey::Trade());
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 1.5f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island2), 1.0f);

    m_Passive->ActivateIncreaseProductivityAtIsland(std::make_shared<Effect>(std::vector<float>{2.0f}), Island::Island1);
    m_Passive->ActivateIncreaseProductivityAtIsland(std::make_shared<Effect>(std::vector<float>{1.5f}), Island::Island2);
    // The running effect multiplies the passive factor: 1.5 * 2 = 3. Island2 has no manager, so
    // its effect gives 1 * 1.5.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 3.0f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island2), 1.5f);
    // A second effect for the island replaces the first.
    m_Passive->ActivateIncreaseProductivityAtIsland(std::make_shared<Effect>(std::vector<float>{4.0f}), Island::Island1);
    // 1.5 * 4 = 6; had the effects stacked, it would be 1.5 * 2 * 4 = 12.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 6.0f);
    m_Passive->DeactivateIncreaseProductivityAtIsland(Island::Island1);
    // Deactivating takes away the effect alone, so the placed manager's 1.5 remains.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 1.5f);
}

}  // namespace
