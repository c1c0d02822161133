// A week of play of the whole game from a new game: the scripted player's route in three
// sessions a day, the game closed in between, the game killed and started again on its folder at ten seeded moments, and the
// game's own records checked all the way (bench/MonthOfPlayBench.cpp plays the whole month).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "MonthOfPlay.h"
#include "MonthOfPlayRoute.h"
#include "events/DailyBonus/DailyBonusController.h"

namespace month_of_play_tests_file {

using month_of_play::MonthOfPlay;
using month_of_play::Settings;

// A sanitizer build simulates several times slower: it plays fewer days, with as many kills.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDays = 3;
#else
constexpr int kDays = 7;
#endif

std::filesystem::path FreshFolder(const std::string& name) {
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() / ("mine-" + name + "-" + std::to_string(rng()));
    std::filesystem::remove_all(dir);
    return dir;
}

class MonthOfPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        DailyBonusController::SetPayCardTwiceForTests(false);
        std::error_code ec;
        std::filesystem::remove_all(m_Settings.dataDir, ec);
    }
    Settings m_Settings{FreshFolder("week-of-play"), kDays};
};

TEST_F(MonthOfPlayTest, AWeekOfPlayWithTenKillsKeepsEveryRecordSound) {
    MonthOfPlay run(m_Settings, month_of_play::PlayerRoute());
    ASSERT_TRUE(run.Run()) << testing::PrintToString(run.Failures());
    for (const auto& failure : run.Failures()) ADD_FAILURE() << failure;
    const auto& summary = run.GetSummary();
    std::printf("%s", run.SummaryText().c_str());
    // The run did what it is for: every kill and night came back, and the player played.
    EXPECT_EQ(summary.kills, 10);
    EXPECT_EQ(summary.closes, kDays * 3 - 1);
    EXPECT_EQ(summary.grantsByKind.count("daily") ? summary.grantsByKind.at("daily") : 0, kDays) << "the daily bonus was not played every day";
    EXPECT_GE(summary.grantsByKind.count("store") ? summary.grantsByKind.at("store") : 0, 1) << "no store offer was accepted";
    EXPECT_GE(summary.grantsByKind.count("offline") ? summary.grantsByKind.at("offline") : 0, kDays) << "the time away was not paid for";
    EXPECT_GE(summary.locationsOpened, 1);
    // The tutorial was played to its end, not skipped at a stall.
    EXPECT_EQ(summary.actions.count("skip the tutorial's rest"), 0u) << "the tutorial stalled";
    EXPECT_GE(summary.eventMinesJoined, 1) << "no event mine was joined";
    // The first stored chest and the wheel's first spin come later than the sanitizer build's
    // three days: a week has both.
    if (kDays >= 7) {
        EXPECT_GE(summary.grantsByKind.count("chest") ? summary.grantsByKind.at("chest") : 0, 1) << "no chest was opened";
        EXPECT_GE(summary.grantsByKind.count("wheel") ? summary.grantsByKind.at("wheel") : 0, 1) << "no wheel spin was paid";
    }
}

// A game that pays one daily card twice is caught, with the day and the card named.
TEST_F(MonthOfPlayTest, ACardPaidTwiceIsReportedWithItsDayAndCard) {
    DailyBonusController::SetPayCardTwiceForTests(true);
    m_Settings.days = 1;
    m_Settings.kills = 0;
    MonthOfPlay run(m_Settings, month_of_play::PlayerRoute());
    ASSERT_TRUE(run.Run());
    bool reported = false;
    for (const auto& failure : run.Failures())
        if (failure.rfind("day 1: the grant \"daily 2026-01-01 card 1\" was paid twice", 0) == 0) reported = true;
    EXPECT_TRUE(reported) << testing::PrintToString(run.Failures()) << run.SummaryText();
}

}  // namespace month_of_play_tests_file
