// The continent task boosters: how they stack into a mine's multiplier, how collecting and
// spending change them, which rewards are refused, and their record read back.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "EngineFixture.h"
#include "continents/ContinentTaskBoostersHandler.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"

namespace continent_task_boosters_tests_file {

using namespace continents_tests;

// Both keys lie on the same continent, so a booster leaking from one to the other would show that
// the location was ignored.
const LocationKey kThird{Island::Continent1, Location::Location3};
const LocationKey kFourth{Island::Continent1, Location::Location4};

class ContinentBoostersTest : public testing_support::EngineTest {
protected:
    // The reward lives on the stack for this one call, so what the handler reports afterwards must
    // come from its own record. Returns the handler's answer: true when the booster was accepted.
    bool Collect(const LocationKey& key, int multiplier, int amount) {
        ContinentTaskBoosterReward reward(key, multiplier, amount);
        return m_Handler.CollectReward(&reward);
    }
    ContinentTaskBoostersHandler m_Handler;
};

TEST_F(ContinentBoostersTest, BoostersOfAMineAddUpWhileTheyLast) {
    EXPECT_EQ(m_Handler.GetBoostForLocation(kThird), 1);
    ASSERT_TRUE(Collect(kThird, 1, 5));
    EXPECT_EQ(m_Handler.GetBoostForLocation(kThird), 1);  // a sum below 2 pays x1

    ASSERT_TRUE(Collect(kFourth, 2, 1));
    ASSERT_TRUE(Collect(kFourth, 3, 2));
    // Multipliers are added, not multiplied: 2 + 3 gives 5, where a product would give 6.
    EXPECT_EQ(m_Handler.GetBoostForLocation(kFourth), 5);
    EXPECT_EQ(m_Handler.GetBoostForLocation(kThird), 1);  // another mine's booster does not count
    // One completion takes one use from each booster of the mine. The x2 goes from 1 to 0 and the
    // x3 from 2 to 1, so 3 remains; the next completion spends the x3 as well.
    m_Handler.CompleteLocation(kFourth);
    EXPECT_EQ(m_Handler.GetBoostForLocation(kFourth), 3);
    m_Handler.CompleteLocation(kFourth);
    EXPECT_EQ(m_Handler.GetBoostForLocation(kFourth), 1);
    // Completing once more with nothing left must not push the amounts below 0.
    m_Handler.CompleteLocation(kFourth);
    for (const auto& entry : m_Handler.Record().BoostersData()) {
        if (entry.GetLocationKey() == kFourth) {
            EXPECT_EQ(entry.AmountBoosters(), 0);  // spent entries stay at 0
        }
    }
    // One entry for kThird and two for kFourth, since different multipliers are kept apart and
    // spent entries are not removed.
    EXPECT_EQ(m_Handler.Record().BoostersData().size(), 3u);
}

TEST_F(ContinentBoostersTest, ABoosterOfTheSameStrengthLastsLonger) {
    ASSERT_TRUE(Collect(kThird, 2, 1));
    ASSERT_TRUE(Collect(kThird, 2, 1));
    ASSERT_EQ(m_Handler.Record().BoostersData().size(), 1u);
    // The same mine and multiplier share one entry whose uses add up, 1 + 1 = 2, while the
    // multiplier stays 2 and does not become 4.
    EXPECT_EQ(m_Handler.Record().BoostersData()[0].AmountBoosters(), 2);
    for (int completion = 0; completion < 2; ++completion) {
        EXPECT_EQ(m_Handler.GetBoostForLocation(kThird), 2);
        m_Handler.CompleteLocation(kThird);
    }
    EXPECT_EQ(m_Handler.GetBoostForLocation(kThird), 1);
}

TEST_F(ContinentBoostersTest, RefusedRewardsChangeNothingAndSayWhy) {
    struct Case {
        int multiplier, amount;
        // When set, the handler already holds an x2 booster for the mine. An x2 reward is then
        // added to that entry instead of creating one, which is why amount 0 gives a different
        // message in the two cases.
        bool existing;
        std::string message;
    };
    const std::vector<Case> cases{
        {0, 3, false, "ContinentTaskBoosterData >>> wrong boost multiplier [0]"},
        {-2, 3, true, "ContinentTaskBoosterData >>> wrong boost multiplier [-2]"},
        {2, 0, false, "ContinentTaskBoostersData >>> wrong boosters amount [0]"},
        {2, 0, true, "ContinentTaskBoosterData >>> reward amount is less than zero [0]"},
        {2, -1, true, "ContinentTaskBoosterData >>> reward amount is less than zero [-1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new handler for each case keeps an entry from one case out of the next.
        ContinentTaskBoostersHandler handler;
        if (c.existing) {
            ContinentTaskBoosterReward first(kThird, 2, 1);
            ASSERT_TRUE(handler.CollectReward(&first));
        }
        const auto before = handler.Record().BoostersData().size();
        // Cleared after the first booster is collected, so the message found below comes from the
        // refused reward.
        m_Log.Clear();
        ContinentTaskBoosterReward reward(kThird, c.multiplier, c.amount);
        EXPECT_FALSE(handler.CollectReward(&reward));
        EXPECT_TRUE(m_Log.Contains(c.message));
        EXPECT_EQ(handler.Record().BoostersData().size(), before);
        // The boost is still the x2 of the first booster, or 1 when there was none.
        EXPECT_EQ(handler.GetBoostForLocation(kThird), c.existing ? 2 : 1);
    }
    // A reward of another type is refused by the handler itself, before any booster data is made
    // from it.
    CurrencyReward gems(BigIntegerWrapper(5), kThird, "continentCurrency", "5");
    EXPECT_FALSE(m_Handler.CollectReward(&gems));
    EXPECT_TRUE(m_Log.Contains("ContinentTaskBoostersHandler >>> type of reward is not valid ["));
    EXPECT_FALSE(m_Handler.CollectReward(nullptr));
    ContinentTaskBoostersData data;
    data.AddBoost(nullptr);
    EXPECT_TRUE(m_Log.Contains("ContinentTaskBoostersData >>> ContinentTaskBoosterData is null"));
    EXPECT_TRUE(data.BoostersData().empty());
}

TEST_F(ContinentBoostersTest, TheBoostersAreKeptAcrossARestart) {
    ASSERT_TRUE(Collect(kFourth, 3, 2));
    nlohmann::json file;
    m_Handler.GetSave()->WriteFields(file);
    // The record is created from its type name alone and then filled from the JSON, so both the
    // name and the written fields have to match for the boost to return.
    auto record = DataRecordRegistry::Create(m_Handler.RecordTypeName());
    ASSERT_TRUE(record);
    record->ReadFields(file);
    ContinentTaskBoostersHandler after;
    // The handler takes ownership of the record; the local pointer is empty afterwards.
    after.Load(std::move(record));
    EXPECT_EQ(after.GetBoostForLocation(kFourth), 3);
    // Loading nothing replaces the loaded boosters with an empty record instead of keeping them.
    after.Load(nullptr);
    EXPECT_EQ(after.GetBoostForLocation(kFourth), 1);
}

}  // namespace
