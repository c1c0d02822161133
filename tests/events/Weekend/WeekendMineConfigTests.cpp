// The "WeekendMine" table: the shipped one reads whole, and broken texts are refused with the
// key named rather than read half.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "events/Weekend/WeekendMineConfigParser.h"

namespace weekend_mine_config_tests_file {

// Reads the whole file into one string. A file that can't be opened gives an empty text, which the
// parser refuses, so a missing table shows up as a failed assertion with the parse error.
std::string Shipped() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/Bundles/common/balance/WeekendMine.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WeekendMineConfigTest, TheShippedTableOpensFridayNoonForFourShaftsWithItsPoolsAndOffers) {
    std::string error;
    auto config = WeekendMineConfig::FromJsonText(Shipped(), &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->StartDayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(config->EndDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(config->Hour(), 12);
    EXPECT_EQ(config->MinLevel(), 4);
    EXPECT_TRUE(config->IsEnabled());
    ASSERT_EQ(config->LevelInfos().size(), 1u);
    EXPECT_EQ(config->LevelInfos()[0].m_TaskInfos.size(), 6u);
    EXPECT_EQ(config->CompoundOfferRewards().size(), 3u);
    ASSERT_EQ(config->FoundOfferInfos().size(), 3u);
    EXPECT_EQ(config->FoundOfferInfos()[0].m_AppType, IAppType::lostislandoffer_first);
    // Every task draws from a pool that has as many entries as tasks draw from it.
    for (const auto& task : config->LevelInfos()[0].m_TaskInfos) {
        int drawers = 0;
        // Each comparison adds 0 or 1, and the task also counts itself, so the number of drawers
        // is at least 1.
        for (const auto& other : config->LevelInfos()[0].m_TaskInfos) drawers += other.m_RewardType == task.m_RewardType;
        bool found = false;
        // A pool that doesn't exist leaves the flag false, so one check covers both a misspelt
        // pool name and a pool that is too small. Three tasks drawing from a pool of two give 2 >=
        // 3, which fails.
        for (const auto& pool : config->LevelInfos()[0].m_Rewards)
            if (pool.m_RewardType == task.m_RewardType) found = static_cast<int>(pool.m_Rewards.size()) >= drawers;
        EXPECT_TRUE(found) << task.m_RewardType;
    }
}

TEST(WeekendMineConfigTest, BrokenTextsAreRefusedNamingWhatIsWrong) {
    // The second field is a piece of text the error has to contain, not the whole message, so the
    // wording around the key may change freely.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "parse"},
        {"[1, 2]", "one object"},
        {R"({"startDayOfWeek": 9})", "startDayOfWeek"},
        {R"({"timeOffset": "2024-01-05T27:00:00"})", "timeOffset"},
        {R"({"foundsOfferInfo": [{"key": "no_such_product"}]})", "key"},
        {R"({"levelsInfo": [{"TaskInfos": [{"minShaft": 5, "maxShaft": 2}]}]})", "maxShaft"},
        {R"({"isEnabled": "yes"})", "isEnabled"},
    };
    for (const auto& c : cases) {
        // The error is declared inside the loop so that a message left by one case can't satisfy
        // the next.
        std::string error;
        EXPECT_FALSE(WeekendMineConfig::FromJsonText(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
    }
    WeekendMineConfigParser parser;
    // The parser wrapper has to report the same refusal through its Success flag.
    EXPECT_FALSE(parser.TryParse("").Success);
}

}  // namespace weekend_mine_config_tests_file
