/*
 * Checks how the daily bonus table turns from comma-separated text into a list of days, and that a
 * day's reward can be paid out. The first test takes the built-in table through the config
 * provider, while the others feed small tables to a parser through Parse. Both ways end in a
 * DailyBonusConfig whose days carry a reward, its view, a card size and a day. Rewards then go to
 * the collectors of the shared fixture, and its log and hard currency wallet show what was refused
 * or credited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsTestSupport.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "world/Rewards/ChestReward.h"

namespace daily_bonus_parser_tests_file {

using namespace rewards_test;
using DailyBonusBalance::DailyBonusConfig;
using DailyBonusBalance::DailyBonusParser;
using DailyBonusBalance::DayOfReward;

class DailyBonusTest : public RewardsTest {
protected:
    // EXPECT_TRUE is used because ASSERT macros cannot stand in a function that returns a value.
    // The result may be null if the parse failed or gave another type, so callers assert on it
    // before use.
    std::shared_ptr<DailyBonusConfig> Parse(const std::string& text) {
        DailyBonusParser parser;
        auto parsed = static_cast<Common::ConfigsProviding::IParser&>(parser).TryParse(text);
        EXPECT_TRUE(parsed.Success);
        return std::dynamic_pointer_cast<DailyBonusConfig>(parsed.Value);
    }
    // The first line announces the layout, the second names the columns, and data rows follow from
    // the third. Rows in log messages count from the first data row.
    static constexpr const char* m_Header =
        "##Header{Columns:2|Start:3}!##,,,,,,\nRewardType,RewardIsland,RewardSubType,RewardAmount,RewardSprite,CellSize,DayOfReward\n";
};

TEST_F(DailyBonusTest, TheBuiltInTableGivesFourWeeksOfRewardsInDayOrder) {
    auto* provider = m_Context->GetBean<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto found = provider->TryGetConfig<DailyBonusConfig>();
    ASSERT_TRUE(found.Success);
    const auto& days = found.Value->GetValue();
    ASSERT_EQ(days.size(), 28u);
    int chests = 0, hard = 0, soft = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        // Days count from zero in the table and in the enum's values, so index 0 is Day1 and index
        // 27 is Day28.
        EXPECT_EQ(days[i].DayOfReward(), static_cast<DayOfReward>(i));
        ASSERT_NE(days[i].Reward(), nullptr);
        EXPECT_GE(days[i].CellSize(), 1);
        if (auto* chest = dynamic_cast<const ChestReward*>(days[i].Reward().get())) {
            ++chests;
            EXPECT_GE(chest->Amount(), 1);
            continue;  // chests are shown once the shop is in the game
        }
        auto* currency = dynamic_cast<const CurrencyReward*>(days[i].Reward().get());
        ASSERT_NE(currency, nullptr);
        ASSERT_TRUE(days[i].RewardView());
        EXPECT_FALSE(days[i].RewardView()->RewardIcon().empty());
        EXPECT_EQ(days[i].RewardView()->Value(), currency->RewardValue());
        (currency->CurrencyKey() == "hard" ? hard : soft)++;
    }
    // 8 chests, 8 hard and 12 others make up the 28 days; a currency key other than hard lands in
    // the soft count.
    EXPECT_EQ(chests, 8);
    EXPECT_EQ(hard, 8);
    EXPECT_EQ(soft, 12);
    EXPECT_FALSE(m_Log.Contains("nothing is granted"));
    // The seventh day is a rare chest on a double card; the second pays hard currency.
    EXPECT_EQ(days[6].CellSize(), 2);
    EXPECT_EQ(days[1].RewardView()->RewardIcon(), "Icons/Reward/art_money1");
    EXPECT_EQ(days[25].RewardView()->RewardIcon(), "Icons/Reward/art_money3");
    EXPECT_EQ(days[0].RewardView()->RewardIcon(), "icon_soft_Island1");
    // Day 2 is taken through to the wallet, which starts at 0 and so ends at 10.
    EXPECT_TRUE(collectors->CollectReward(days[1].Reward().get()));
    EXPECT_EQ(Hard(), "10");
}

TEST_F(DailyBonusTest, ARefusedRowKeepsItsDayAndPaysNothing) {
    auto config = Parse(std::string(m_Header) +
                        "currency,None,hard,15,,1,0\n"
                        "currency,None,hard,-15,,1,1\n"
                        "currency,None,soft,100,,x,\n");
    ASSERT_TRUE(config);
    const auto& days = config->GetValue();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_NE(days[0].Reward(), nullptr);
    // Row 2 keeps its place in the list with a null reward and no view, so the days after it do
    // not shift.
    EXPECT_EQ(days[1].Reward(), nullptr);
    EXPECT_FALSE(days[1].RewardView());
    EXPECT_EQ(days[1].DayOfReward(), DayOfReward::Day2);
    EXPECT_TRUE(m_Log.Contains("Rewards >> DailyBonus row 2 [currency, None, hard, -15]: amount \"-15\" is negative, nothing is granted"));
    // Unreadable card sizes and days read as 0.
    EXPECT_EQ(days[2].CellSize(), 0);
    EXPECT_EQ(days[2].DayOfReward(), DayOfReward::Day1);
    // The null reward is refused, and the 15 of the first row is not in the wallet either, because
    // parsing alone pays nothing.
    EXPECT_FALSE(collectors->CollectReward(days[1].Reward().get()));
    EXPECT_EQ(Hard(), "0");
}

TEST_F(DailyBonusTest, TablesWithoutRowsOrPictureColumnAndDaysOutOfRange) {
    // A table with a header and no rows is a successful parse with zero days, not a failure.
    auto empty = Parse(m_Header);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetValue().empty());

    // Columns are found by name: without RewardSprite, CellSize moves one place to the left and
    // still reads 2.
    auto noSprites = Parse("##Header{Columns:2|Start:3}!##,,,,,\nRewardType,RewardIsland,RewardSubType,RewardAmount,CellSize,DayOfReward\n"
                           "currency,None,hard,15,2,0\ncurrency,None,hard,25,1,31\n");
    ASSERT_TRUE(noSprites);
    ASSERT_EQ(noSprites->GetValue().size(), 2u);
    EXPECT_EQ(noSprites->GetValue()[0].CellSize(), 2);
    EXPECT_EQ(noSprites->GetValue()[1].DayOfReward(), DayOfReward::Day1);
    EXPECT_TRUE(m_Log.Contains("DailyBonusParser >> DailyBonus row 2 column DayOfReward: day 31 is not one of Day1..Day30, taken as Day1"));
}

}  // namespace
