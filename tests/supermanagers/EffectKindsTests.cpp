/*
 * Runs manager effects in a test scene and checks the bonuses, payments and world changes that
 * follow. A test sets up its managers with UseManagers, and its values with UseEffectTable where
 * the numbers matter, before Start puts a manager to work on a line. Results are then read through
 * Bonus or from m_World. Seconds lets time pass and Enter changes the location, so the order of
 * these calls is part of what is tested. A bonus is a factor, and 1 means that no effect applies.
 */
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"

namespace effect_kinds_tests_file {

using namespace supermanagers_tests;
using Utility::Datas::BigIntegerWrapper;

class EffectKindsTest : public EffectsScene {
protected:
    // Asks the engine again on each call and keeps nothing, so two equal calls may differ when an
    // effect ended, or was used up, in between.
    float Bonus(const std::string& name, const LineKey& line) const { return m_Engine->GetBonus(name, line); }
};

TEST_F(EffectKindsTest, BarrierDiscountsAnswerOnlyForTheirSlotAndTheOpeningSkipCountsOnce) {
    UseEffectTable(FlatEffectTable("BarrierCoastJack", "Zedo", {30}) + FlatEffectTable("BarrierCoastDolfVanDerGan", "Zedo", {10}) +
                   FlatEffectTable("BlockerOpenTimeDoctor", "Zedo", {25}));
    UseManagers({{100, "Mine", "BarrierCoastJack,Zedo,1"}, {101, "Mine", "BarrierCoastDolfVanDerGan,Zedo,1"}, {102, "Lift", "BlockerOpenTimeDoctor,Zedo,1"}});
    Start(100, LineKey::Mine(0));
    Start(101, LineKey::Mine(1));
    // The barrier keeps the smallest of its four slots: 0.7, not 0.6.
    float least = 1;
    // Jack's 30 gives 1 - 30/100 = 0.7 and Dolf's 10 gives 1 - 10/100 = 0.9. Added together they
    // would give 0.6. Slots 0 and 1 are checked below as 0.9 and 1.0, so the 0.7 has to come from
    // slot 2 or 3: the slot an effect answers for is not the shaft its manager works on.
    for (int slot = 0; slot < 4; ++slot) least = std::min(least, Bonus("BarrierCoast", LineKey::Mine(slot)));
    EXPECT_FLOAT_EQ(least, 0.7f);
    EXPECT_FLOAT_EQ(Bonus("BarrierCoast", LineKey::Mine(0)), 0.9f);
    EXPECT_FLOAT_EQ(Bonus("BarrierCoast", LineKey::Mine(1)), 1.0f);

    Start(102, LineKey::Lift());
    // The two equal reads are deliberate. The first gets 25/100 = 0.25 and uses the skip up, the
    // second finds the plain 1. Another BarrierTime read placed before them would take the
    // discount away from this check.
    EXPECT_FLOAT_EQ(Bonus("BarrierTime", LineKey::Mine(0)), 0.25f);
    EXPECT_FLOAT_EQ(Bonus("BarrierTime", LineKey::Mine(0)), 1.0f);
}

TEST_F(EffectKindsTest, CargoKindsRaiseTheShaftsLoadsAndTakeThemBackAtTheEnd) {
    // The two kinds use different units and still meet at the same factor: 150 is a percentage, 1
    // + 150/100 = 2.5, while 1.5 is added as it is, 1 + 1.5 = 2.5.
    UseEffectTable(FlatEffectTable("CargoAmountMineDragon", "Zedo", {150}) + FlatEffectTable("CargoAmountEliasPenny", "Zedo", {1.5f}));
    UseManagers({{100, "Mine", "CargoAmountMineDragon,Zedo,1"}, {101, "Mine", "CargoAmountEliasPenny,Zedo,1"}});
    auto dragon = Start(100, LineKey::Mine(0));
    Start(101, LineKey::Mine(1));
    for (const char* name : {"CargoAmount", "RssPerSec"}) {
        EXPECT_FLOAT_EQ(Bonus(name, LineKey::Mine(0)), 2.5f) << name;
        EXPECT_FLOAT_EQ(Bonus(name, LineKey::Mine(1)), 2.5f) << name;
    }
    EXPECT_NE(std::find(m_World.cargoUpdates.begin(), m_World.cargoUpdates.end(), LineKey::Mine(0)), m_World.cargoUpdates.end());
    // Emptied so that the comparison after the discard sees that step alone. It then demands
    // exactly one update, for shaft 0, and none for shaft 1, whose manager stays at work.
    m_World.cargoUpdates.clear();
    m_Managers->DiscardManager(dragon, LineKey::Mine(0));
    EXPECT_EQ(m_World.cargoUpdates, (std::vector<LineKey>{LineKey::Mine(0)}));
    EXPECT_FLOAT_EQ(Bonus("CargoAmount", LineKey::Mine(0)), 1.0f);
}

TEST_F(EffectKindsTest, MinersAroundReachTheNeighboursOfTheManagersOwnLine) {
    UseEffectTable(FlatEffectTable("MiningSpeedCapacityMinersAround", "Zedo", {3, 2}));
    UseManagers({{100, "Mine", "MiningSpeedCapacityMinersAround,Zedo,1"}});
    Start(100, LineKey::Mine(0));
    struct Case {
        LineKey line;
        float bonus;
    };
    // The first value is for the manager's own line, 1 + 3 = 4, the second for its neighbours, 1 +
    // 2 = 3. Lift and Trade count as neighbours of shaft 0 just as shaft 1 does, and shaft 2 is
    // already too far away.
    for (const Case& c : {Case{LineKey::Mine(0), 4}, Case{LineKey::Mine(1), 3}, Case{LineKey::Lift(), 3}, Case{LineKey::Trade(), 3},
                          Case{LineKey::Mine(2), 1}})
        for (const char* name : {"RssPerSec", "CargoAmount"}) EXPECT_FLOAT_EQ(Bonus(name, c.line), c.bonus) << c.line.ToString() << name;
}

TEST_F(EffectKindsTest, TheDeepestShaftFollowsTheShaftCount) {
    UseEffectTable(FlatEffectTable("SpeedWorkAndMoveForTradeAndLiftAndDeepestMine", "Zedo", {2}));
    UseManagers({{100, "Mine", "SpeedWorkAndMoveForTradeAndLiftAndDeepestMine,Zedo,1"}});
    Start(100, LineKey::Mine(0));
    // Set after the manager has started, so the deepest shaft must be looked up when the bonus is
    // read. With 5 open shafts it is index 4, and its factor is 1 + 2 = 3.
    m_World.openShafts = 5;
    EXPECT_FLOAT_EQ(Bonus("MoveTime", LineKey::Mine(4)), 3.0f);
    EXPECT_FLOAT_EQ(Bonus("MoveTime", LineKey::Mine(3)), 1.0f);
    EXPECT_FLOAT_EQ(Bonus("RssPerSec", LineKey::Lift()), 3.0f);
    EXPECT_FLOAT_EQ(Bonus("RssPerSec", LineKey::Trade()), 3.0f);
    // One more shaft moves the bonus from index 4 to index 5 without restarting the manager.
    m_World.openShafts = 6;
    EXPECT_FLOAT_EQ(Bonus("MoveTime", LineKey::Mine(4)), 1.0f);
    EXPECT_FLOAT_EQ(Bonus("MoveTime", LineKey::Mine(5)), 3.0f);
}

TEST_F(EffectKindsTest, ElementalsGrowWithTheOtherColoursAtWork) {
    UseEffectTable(FlatEffectTable("SpeedWorkAndMoveElementalBlue", "Zedo", {2}) + FlatEffectTable("SpeedWorkAndMoveElementalGreen", "Zedo", {2}) +
                   FlatEffectTable("SpeedWorkAndMoveElementalRed", "Zedo", {2}));
    UseManagers({{100, "Mine", "SpeedWorkAndMoveElementalBlue,Zedo,1"}, {101, "Mine", "SpeedWorkAndMoveElementalGreen,Zedo,1"},
                 {102, "Trade", "SpeedWorkAndMoveElementalRed,Zedo,1"}});
    Start(101, LineKey::Mine(1));
    auto red = Start(102, LineKey::Trade());
    Start(100, LineKey::Mine(0));
    // Two others: three times its value.
    EXPECT_FLOAT_EQ(Bonus("RssPerSec", LineKey::Mine(0)), 1 + 3 * 2.0f);
    // With one other colour left the factor drops from 7 to 1 + 2 * 2 = 5, so the count follows
    // the managers still at work and is not frozen when blue starts.
    m_Managers->DiscardManager(red, LineKey::Trade());
    EXPECT_FLOAT_EQ(Bonus("MoveTime", LineKey::Mine(0)), 1 + 2 * 2.0f);
}

TEST_F(EffectKindsTest, TheIslandBoostLastsItsOwnTimeAwayAndEndsAtOnceWhenTheManagerIsTakenOff) {
    UseEffectTable(FlatEffectTable("IncreaseProductivityAllShaftsInMinesAtIslandClownNimble", "Zedo", {2}));
    UseManagers({{100, "Mine", "IncreaseProductivityAllShaftsInMinesAtIslandClownNimble,Zedo,1"}});
    auto record = Start(100, LineKey::Mine(0));
    // ASSERT rather than EXPECT, because the next line reads through the entry.
    ASSERT_TRUE(m_World.islandBoost.contains(Island::Island1));
    EXPECT_EQ(m_World.islandBoost[Island::Island1]->Value(), (std::vector<float>{2}));
    Seconds(5, 0.25);
    Enter(kAway);
    Seconds(10, 0.25);
    EXPECT_TRUE(m_World.islandBoost.contains(Island::Island1));
    // 5 s at home and 10 s away left the boost running at 15 s. These 6 s bring the total to 21 s,
    // past its end, so time at both locations counts.
    Seconds(6, 0.25);
    EXPECT_FALSE(m_World.islandBoost.contains(Island::Island1));

    Enter(kHome);
    // Long enough for the manager to be ready for a second use, which is then cut short by the
    // discard instead of running out.
    Seconds(200, 0.5);
    m_Managers->ActivateManager(record, LineKey::Mine(0));
    ASSERT_TRUE(m_World.islandBoost.contains(Island::Island1));
    m_Managers->DiscardManager(record, LineKey::Mine(0));
    EXPECT_FALSE(m_World.islandBoost.contains(Island::Island1));
}

TEST_F(EffectKindsTest, InstantCashPaysItsMultipleOfTheIncomeEveryInterval) {
    UseEffectTable(FlatEffectTable("InstantCash", "Zedo", {2, 10}));
    UseManagers({{100, "Mine", "InstantCash,Zedo,1"}});
    Start(100, LineKey::Mine(0));
    Seconds(19.9, 0.1);
    ASSERT_EQ(m_World.granted.size(), 1u);
    // Multiple 2, income 100 a second, interval 10 s: one payment of 2000. At 19.9 s the second
    // interval is not complete, so there is exactly one grant.
    EXPECT_EQ(m_World.granted[0].first, BigIntegerWrapper(2 * 100 * 10));
    EXPECT_EQ(m_World.granted[0].second, kHome);
    // The ability ends at 20 s: nothing is paid after it.
    Seconds(1, 0.1);
    // The count is stored, not asserted, so the test does not depend on whether a payment falls
    // due right at the 20 s end. The next 40 s would hold four more intervals if the effect were
    // still paying.
    const std::size_t paid = m_World.granted.size();
    Seconds(40, 0.25);
    EXPECT_EQ(m_World.granted.size(), paid);
}

TEST_F(EffectKindsTest, EachAbilityUseStartsAtMostOneRobParty) {
    UseManagers({{100, "Mine", "EmergenceMoleParty,Zedo,1"}});
    auto record = Start(100, LineKey::Mine(0));
    EXPECT_EQ(m_World.robParties, 1);
    // Leaving and coming back while it runs starts none.
    Enter(kAway);
    Enter(kHome);
    EXPECT_EQ(m_World.robParties, 1);
    // Its time ran out at the location: the next use starts the next one.
    Seconds(140, 0.5);
    // A timer that is not ready yet is reported here, not later as a wrong number of parties.
    ASSERT_EQ(record->GetTimerState(), TimerState::Ready);
    m_Managers->ActivateManager(record, LineKey::Mine(0));
    EXPECT_EQ(m_World.robParties, 2);
}

// The managers' own readers ask the engine: a longer ability from its start, a shorter
// cooldown computed before its end is reported.
TEST_F(EffectKindsTest, TheAbilitysDurationAndCooldownReadTheEffectsItRuns) {
    UseEffectTable(FlatEffectTable("DurationAbilityBlue", "Zedo", {50}) + FlatEffectTable("ActiveCooldownDoctor", "Zedo", {40}));
    UseManagers({{100, "Mine", "DurationAbilityBlue,Zedo,1|ActiveCooldownDoctor,Zedo,1"}});
    auto record = Start(100, LineKey::Mine(0));
    // The 20 s ability grows by 50 percent: 20 * 1.5 = 30. At 29 s it must still be active, which
    // it would not be without the effect, and at 30.5 s it must be over.
    EXPECT_FLOAT_EQ(record->Timer().BaseTime(), 30.0f);
    Seconds(29, 0.25);
    EXPECT_EQ(record->GetTimerState(), TimerState::Active);
    Seconds(1.5, 0.25);
    EXPECT_EQ(record->GetTimerState(), TimerState::Cooldown);
    // The cooldown effect belongs to the ability that has just ended, yet it still shortens this
    // cooldown: 60 s is what a 40 percent cut leaves of 100 s.
    EXPECT_FLOAT_EQ(record->Timer().BaseTime(), 60.0f);
    // Ended: the next computation is the manager's own.
    EXPECT_FLOAT_EQ(Bonus("ActiveAbilityTime", LineKey::Mine(0)), 1.0f);
}

}  // namespace
