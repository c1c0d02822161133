// The rob party: its schedule, its table and the rewards it draws by weight.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "JackpotTestSupport.h"
#include "core/RandomSource.h"
#include "events/Jackpot/JackpotConfigConfigurator.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardHolder.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardsParser.h"
#include "events/Jackpot/RobParty/JackpotRobPartySchedule.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

namespace jackpot_rob_party_tests_file {

using namespace jackpot_test;
using Jackpot::JackpotConfigConfigurator;
using Jackpot::JackpotRobPartyRewardConfig;
using Jackpot::JackpotRobPartySchedule;
using Utility::Datas::BigIntegerWrapper;

class JackpotRobPartyTest : public testing_support::EngineTest {};

// The text must have the day.month.year hour:minute form that the parser accepts, because the
// result is dereferenced without a check.
DateTime At(const char* text) { return *JackpotConfigConfigurator::ParseRobPartyStart(text); }

TEST_F(JackpotRobPartyTest, TheScheduleIsOnForItsDurationBoundaryIncludedAndRepeatsAfterThePause) {
    TestConfig config;
    config.partyStart = At("25.04.2023 12:00");
    struct Case {
        bool repeat;
        const char* moment;
        // The accepted text form stops at minutes, so the seconds around a boundary are added
        // separately.
        double extraSeconds;
        bool on;
    };
    // With 300 seconds on and 300 off, the period is 600. 12:05 is 300 seconds in and still on,
    // 12:05:01 is off, and 12:10 starts the next round. Whole days are multiples of 600, so on the
    // later date the time of day alone counts: 20:03 is 28980 seconds past noon, 180 into a round
    // and on, while 20:07 is 420 in and off. Without repeating, 12:10 is off.
    const Case cases[] = {
        {true, "25.04.2023 11:59", 59, false},  {true, "25.04.2023 12:00", 0, true},   {true, "25.04.2023 12:05", 0, true},
        {true, "25.04.2023 12:05", 1, false},   {true, "25.04.2023 12:09", 59, false}, {true, "25.04.2023 12:10", 0, true},
        {true, "28.12.2026 20:03", 0, true},    {true, "28.12.2026 20:07", 0, false},  {false, "25.04.2023 12:05", 0, true},
        {false, "25.04.2023 12:05", 1, false},  {false, "25.04.2023 12:10", 0, false}, {false, "25.04.2023 11:59", 0, false},
    };
    for (const Case& c : cases) {
        config.partyRepeat = c.repeat;
        const DateTime now = At(c.moment) + SecondsToSpan(c.extraSeconds);
        EXPECT_EQ(JackpotRobPartySchedule::IsOn(config, now), c.on) << c.moment << " +" << c.extraSeconds << " repeat " << c.repeat;
    }
    // A start in the future: off, whatever else.
    config.partyStart = At("01.01.2030 00:00");
    config.partyRepeat = true;
    // One minute before the start, with repeating on: the rounds must not be carried backwards
    // from the start.
    EXPECT_FALSE(JackpotRobPartySchedule::IsOn(config, At("31.12.2029 23:59")));
    // Nothing to divide by: never on.
    config.partyStart = At("25.04.2023 12:00");
    config.partyDuration = 0;
    config.partyPause = 0;
    // 12:10 lies after the start, so the start alone does not explain the answer: a period of 0 +
    // 0 seconds has to be caught.
    EXPECT_FALSE(JackpotRobPartySchedule::IsOn(config, At("25.04.2023 12:10")));
}

std::shared_ptr<Jackpot::JackpotRobPartyRewardsConfig> Table(std::vector<JackpotRobPartyRewardConfig> rows) {
    return std::make_shared<Jackpot::JackpotRobPartyRewardsConfig>(std::move(rows));
}

// Draws `count` rewards and counts them by their amount text.
std::map<std::string, int> Draw(Jackpot::JackpotRobPartyRewardHolder& holder, int count) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < count; ++i) {
        // The reset forces a new draw. Without it the reward already held could be returned again
        // and counted many times over.
        holder.ResetReward();
        auto reward = std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward());
        // A null reward or one of another kind is left out, so the counts then add up to less than
        // `count`. The weights test relies on this when it checks the sum.
        if (reward) ++drawn[reward->Amount()];
    }
    return drawn;
}

TEST_F(JackpotRobPartyTest, DrawsFollowTheWeightsOverSeededRuns) {
    struct Case {
        float first, second;
        double expectedSecondShare;
    };
    // Shares follow weight over total: 1 and 3 give the second row 3/4. When both weights are 0
    // there is no total to share out, and the rows are drawn evenly. A row of weight 0 beside a
    // positive one gets nothing.
    const Case cases[] = {{1, 3, 0.75}, {0, 0, 0.5}, {1, 0, 0.0}, {2, 2, 0.5}};
    auto hardRow = [](const char* amount, float weight) { return JackpotRobPartyRewardConfig(RewardConfig("currency", "None", "hard", amount), weight); };
    for (const Case& c : cases)
        for (std::uint32_t seed : {1u, 77u, 2024u}) {
            // The random source is shared by the whole process, so it is seeded anew for each run
            // and before the holder exists. The result then does not depend on which tests ran
            // earlier.
            RandomSource::Shared().Seed(seed);
            Jackpot::JackpotRobPartyRewardHolder holder(Table({hardRow("1", c.first), hardRow("2", c.second)}), {}, nullptr,
                                                        [](const RewardConfig& config) -> std::shared_ptr<IReward> {
                                                            // Every row pays the same value, and the amount text
                                                            // alone differs. Draw counts by that text, so "1"
                                                            // and "2" tell the rows apart.
                                                            return std::make_shared<CurrencyReward>(BigIntegerWrapper(1), LocationKey{}, config.RewardSubType(),
                                                                                                    config.RewardAmount());
                                                        });
            const int n = 4000;
            auto drawn = Draw(holder, n);
            // Reading a missing key with operator[] adds it with 0, which suits the case where the
            // second row is not drawn.
            EXPECT_EQ(drawn["1"] + drawn["2"], n);
            // For 4000 draws the standard deviation of a share is at most about 0.008, so 0.03
            // leaves room for chance and still tells 0.5 from 0.75.
            EXPECT_NEAR(drawn["2"] / static_cast<double>(n), c.expectedSecondShare, 0.03) << c.first << ":" << c.second << " seed " << seed;
        }
}

TEST_F(JackpotRobPartyTest, AnIncomeRowPaysThatManySecondsOfTheLocationsIncomeAndABrokenAmountNothing) {
    FakeIncome income;
    income.perSecond = 250;
    FakeLocation location;
    location.key = {Island::Island3, Location::Location2};
    // The amount of an income_soft row is a number of seconds, not of coins: 600 seconds at 250
    // make 150000, paid as plain "soft".
    Jackpot::JackpotRobPartyRewardHolder holder(Table({JackpotRobPartyRewardConfig(RewardConfig("currency", "None", "income_soft", "600"), 1)}),
                                                {&income, &location});
    auto reward = std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward());
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->RewardValue(), BigIntegerWrapper(150000));
    EXPECT_EQ(reward->CurrencyKey(), "soft");
    EXPECT_EQ(reward->Location(), location.key);
    // No floor, even on the first mine.
    location.key = {};
    // The holder was given pointers to the fakes, so these changes reach it at the next reset: 600
    // seconds at 1 make 600, which the plain jackpot would have raised to 60000 here.
    income.perSecond = 1;
    holder.ResetReward();
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward())->RewardValue(), BigIntegerWrapper(600));

    Jackpot::JackpotRobPartyRewardHolder broken(Table({JackpotRobPartyRewardConfig(RewardConfig("currency", "None", "income_soft", "ten minutes"), 1)}),
                                                {&income, &location});
    auto nothing = std::dynamic_pointer_cast<CurrencyReward>(broken.GetReward());
    // An amount that is not a number still yields a reward object, worth zero, with an error in
    // the log. It is not null, unlike the empty table's answer.
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->RewardValue().IsZero());
    EXPECT_TRUE(m_Log.Contains("JackpotRobPartyRewardHolder >>> Error parse rewardAmount"));
}

TEST_F(JackpotRobPartyTest, AnEmptyTableOffersNothing) {
    // The table exists but has no rows. The log message speaks of null all the same, and a caller
    // has to be ready for a null reward.
    Jackpot::JackpotRobPartyRewardHolder holder(Table({}), {});
    EXPECT_FALSE(holder.HasRewards());
    EXPECT_EQ(holder.GetReward(), nullptr);
    EXPECT_TRUE(m_Log.Contains("jackpot rob party config is null"));
}

TEST_F(JackpotRobPartyTest, TheParserReadsEveryRowForTheCurrentIslandAndRefusesABrokenText) {
    Jackpot::JackpotRobPartyRewardsParser parser;
    // The first line is the table's header, the second names the columns and the data begins on
    // the third. The weights cover a plain number, a blank and a negative.
    const std::string text =
        "##Header{Columns:2|Start:3}!##,,,\n"
        "RewardType,RewardSubType,RewardAmount,weight\n"
        "currency,income_soft,600,40\n"
        "currency,hard,5,\n"
        "currency,hard,7,-3\n";
    auto parsed = parser.TryParse(text);
    ASSERT_TRUE(parsed.Success);
    auto config = std::dynamic_pointer_cast<Jackpot::JackpotRobPartyRewardsConfig>(parsed.Value);
    ASSERT_TRUE(config);
    const auto& rows = config->GetValue();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GetRewardConfig().RewardSubType(), "income_soft");
    EXPECT_EQ(rows[0].GetRewardConfig().RewardAmount(), "600");
    // The text has no island column, so the row gets "None".
    EXPECT_EQ(rows[0].GetRewardConfig().RewardIsland(), "None");
    EXPECT_FLOAT_EQ(rows[0].Weight(), 40);
    // A blank weight and a negative one both become 0. The rows are kept, but beside the row of
    // weight 40 they have no share in the draw.
    EXPECT_FLOAT_EQ(rows[1].Weight(), 0);
    EXPECT_FLOAT_EQ(rows[2].Weight(), 0);
    EXPECT_EQ(parser.GetConfigName(), "JackpotRobPartyRewards");
    EXPECT_EQ(parser.GetSubPath(), "common/balance");

    // The quote is never closed, so the text is refused as a whole instead of giving the rows that
    // could be read.
    EXPECT_FALSE(parser.TryParse("##Header{Columns:2|Start:3}!##\nRewardType,\"broken\n").Success);
}

TEST_F(JackpotRobPartyTest, TheShippedTableReadsAndOffersSomething) {
    auto text = engine::Resources::LoadText("Configs/common/balance/JackpotRobPartyRewards");
    ASSERT_TRUE(text);
    auto bundle = engine::ReadWholeFile(engine::Resources::Root() / "Bundles/common/balance/JackpotRobPartyRewards.csv");
    ASSERT_TRUE(bundle);
    // The table is shipped twice, as a resource and in the bundles, and an edit to one copy has to
    // be made to the other as well.
    EXPECT_EQ(*bundle, *text);
    Jackpot::JackpotRobPartyRewardsParser parser;
    auto parsed = parser.TryParse(*text);
    ASSERT_TRUE(parsed.Success);
    auto config = std::dynamic_pointer_cast<Jackpot::JackpotRobPartyRewardsConfig>(parsed.Value);
    ASSERT_FALSE(config->GetValue().empty());
    float total = 0;
    for (const auto& row : config->GetValue()) total += row.Weight();
    // Unreadable weights count as 0 and a table of zeros would still draw, evenly. A positive
    // total shows that the shipped weights were really read.
    EXPECT_GT(total, 0);
}

}  // namespace
