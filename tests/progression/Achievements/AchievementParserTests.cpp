/*
 * Feeds comma-separated achievement tables to the parser and checks the typed rows that come out.
 * The fixture's helper parses a text, expects success and hands back the config, which the tests
 * then read through its row accessors. Small tables written in place cover odd cells and a table
 * without rows, and the shipped balance file is checked for the rules its rows must keep.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "progression/Achievements/AchievementParser.h"

namespace achievement_parser_tests_file {

using PlayerTask::AchievementConfig;
using PlayerTask::AchievementParser;

class AchievementParserTest : public testing_support::EngineTest {
protected:
    // A failed EXPECT does not stop the test and the cast gives null for another type, so callers
    // assert the result is not null before using it.
    std::shared_ptr<AchievementConfig> Parse(const std::string& text) {
        AchievementParser parser;
        auto parsed = parser.TryParse(text);
        EXPECT_TRUE(parsed.Success);
        return std::dynamic_pointer_cast<AchievementConfig>(parsed.Value);
    }
};

const std::string kHeader =
    "##Header{Columns:2|Start:3}!##,,,,,,,,,,,,,\n"
    "Id,Description,Name,TargetId,FirstStepCount,SecondStepCount,ThirdStepCount,FourthStepCount,FifthStepCount,"
    "FirstReward,SecondReward,ThirdReward,FourthReward,FifthReward\n";

TEST_F(AchievementParserTest, RowsReadByColumnWithEmptyOrBrokenNumbersAsZero) {
    TextLocalizer::Set([](const std::string& key) { return "[" + key + "]"; });
    auto config = Parse(kHeader +
                        "t1,d1,n1,Trunk,5,10,20,40,80,1,2,3,4,5\n"
                        "t2,d2,n2,Mine,,,,,,,,,,\n"
                        "t3,d3,n3,InApp,1,x,3,4,5,1,\"2,5\",3,4,\n");
    // Swapped before the accessors are called: text localized on access would come out as "{n1}"
    // instead of "[n1]".
    TextLocalizer::Set([](const std::string& key) { return "{" + key + "}"; });
    ASSERT_NE(config, nullptr);
    const auto& rows = config->Achievements();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Id(), "t1");
    EXPECT_EQ(rows[0].TargetId(), "Trunk");
    EXPECT_EQ(rows[0].TargetsCount(), (std::vector<int>{5, 10, 20, 40, 80}));
    EXPECT_EQ(rows[0].RewardsCount(), (std::vector<float>{1, 2, 3, 4, 5}));
    // Localized when read; a later change of language leaves them.
    EXPECT_EQ(rows[0].Name(), "[n1]");
    EXPECT_EQ(rows[0].Description(), "[d1]");
    EXPECT_EQ(rows[1].TargetsCount(), (std::vector<int>(5, 0)));
    EXPECT_EQ(rows[1].RewardsCount(), (std::vector<float>(5, 0.f)));
    // The second step was "x", which is no number and reads as 0 without failing the row.
    EXPECT_EQ(rows[2].TargetsCount(), (std::vector<int>{1, 0, 3, 4, 5}));
    // The quoted "2,5" is one cell with a decimal comma, hence 2.5; the empty last cell gives 0.
    EXPECT_EQ(rows[2].RewardsCount(), (std::vector<float>{1, 2.5f, 3, 4, 0}));
    TextLocalizer::Set({});
}

TEST_F(AchievementParserTest, AnEmptyTableIsAnEmptyListAndBrokenTextFails) {
    auto config = Parse(kHeader);
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Achievements().empty());
    AchievementParser parser;
    EXPECT_FALSE(parser.TryParse("##Header{Columns:2|Start:3!##\n\"unclosed").Success);
}

TEST_F(AchievementParserTest, TheShippedTableCountsOnlyKnownKeysOnceEachWithFiveRisingSteps) {
    std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Bundles/common/balance/Achievement.csv");
    std::stringstream text;
    text << file.rdbuf();
    auto config = Parse(text.str());
    ASSERT_NE(config, nullptr);
    const std::set<std::string> keys = {"Achievement", "Boosters", "EventTrunk", "HardCurrency", "InApp", "LevelsSuperManager",
                                        "LevelUpResearch", "LevelUpTrunk", "Mine", "Prestige", "Trunk", "SuperManager"};
    std::set<std::string> seen;
    // Without rows the loop below would check nothing and pass.
    ASSERT_FALSE(config->Achievements().empty());
    for (const auto& row : config->Achievements()) {
        EXPECT_TRUE(keys.count(row.TargetId())) << row.TargetId();
        // insert reports false for a key already seen, so a target listed twice fails here.
        EXPECT_TRUE(seen.insert(row.TargetId()).second) << row.TargetId();
        ASSERT_EQ(row.TargetsCount().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            // The first step is compared with 0 and the others with the step before: 5, 10 passes,
            // 5, 5 does not.
            EXPECT_GT(row.TargetsCount()[i], i ? row.TargetsCount()[i - 1] : 0) << row.Id();
            EXPECT_GT(row.RewardsCount()[i], 0.f) << row.Id();
        }
    }
}

}  // namespace
