// The wheel's conductor: its switch and periods from the constants, the unlock on the first
// mine, the open and closed phases counted from the stored start, the spins it reports and
// the tutorial's spin, and the names its payments go under in the journal of grants.
#include <gtest/gtest.h>

#include "FortuneWheelTestSupport.h"
#include "core/RandomSource.h"
#include "core/Timer/TimeMaster.h"
#include "world/Rewards/GrantsJournal.h"

namespace fortune_wheel_controller_tests_file {

using namespace fortune_test;
using Utils::Timer::TimeMaster;
using Utility::Datas::BigIntegerWrapper;

const std::string kTable = SlotsTable({{1, 1, 0}, {2, 1, 0}, {9, 0, 1}}) + ModuleTable(0, {{0, "Ads", 0, 0, 1}}) + ExtraTable({{1, 3}});

class FortuneWheelControllerTest : public WheelTest {};

TEST_F(FortuneWheelControllerTest, TheWheelOpensAndClosesOnItsCycleCountedFromTheFirstUnlock) {
    auto& wheel = Start(Constants(3600, 7200, 0), kTable);
    EXPECT_TRUE(wheel.IsOpen());
    EXPECT_EQ(view.launches, 1);
    ASSERT_TRUE(data->GetStartDate());
    const DateTime start = data->GetStartDate()->Data();
    EXPECT_NEAR(wheel.PhaseTimer().TimeTotal(), 3600, 1);
    // Open 0-1 h, closed 1-3 h, open 3-4 h: the phase timer drives each change.
    struct Moment {
        double at;
        bool open;
    };
    double now = 0;
    for (const Moment& m : std::vector<Moment>{{1800, true}, {3700, false}, {10700, false}, {10900, true}, {14300, true}, {14500, false}}) {
        Play(m.at - now, 20);
        now = m.at;
        EXPECT_EQ(view.shown, m.open) << "at " << m.at;
        EXPECT_EQ(wheel.IsOpen(), m.open) << "at " << m.at;
    }
    EXPECT_EQ(view.launches, 2);
    EXPECT_EQ(data->GetStartDate()->Data(), start);
    EXPECT_GT(view.ticks, 0);
}

TEST_F(FortuneWheelControllerTest, TheStoredStartHoldsAcrossARestartAndAClockSetBackKeepsTheWheelClosed) {
    // A start stored two hours ago: the restart finds the closed phase.
    data->SetStartDate(SerializedDateTime(TimeMaster::Now() - SecondsToSpan(2 * 3600)));
    auto& wheel = Start(Constants(3600, 7200, 0), kTable);
    EXPECT_FALSE(wheel.IsOpen());
    EXPECT_EQ(view.launches, 0);
    EXPECT_NEAR(wheel.PhaseTimer().TimeTotal(), 3600, 1);
    // A start ahead of the clock: closed until the clock passes it.
    data->SetStartDate(SerializedDateTime(TimeMaster::Now() + SecondsToSpan(600)));
    auto* again = AddController();
    again->PreInit();
    again->Initing();
    EXPECT_FALSE(again->IsOpen());
    m_Clock->Advance(601);
    again->InitMechanic();
    EXPECT_TRUE(again->IsOpen());
}

TEST_F(FortuneWheelControllerTest, ALockedWheelOpensWhenTheFirstMineReachesItsShaftsOrAPrestige) {
    mines.shafts = 4;
    auto& wheel = Start(Constants(3600, 7200, 5), kTable);
    EXPECT_FALSE(wheel.IsUnlocked());
    EXPECT_EQ(view.launches, 0);
    EXPECT_FALSE(data->GetStartDate());
    mines.AddShaft();
    EXPECT_TRUE(wheel.IsOpen());
    EXPECT_EQ(view.launches, 1);
    ASSERT_TRUE(data->GetStartDate());

    mines.shafts = 0;
    prestige.level = 1;
    EXPECT_TRUE(wheel.IsUnlocked());
}

// A new game's wheel, locked, is cleared at its start-up: with nothing a player did in it,
// that waits for the next save pass. Once launched, a cleared greeting set again is saved at once.
TEST_F(FortuneWheelControllerTest, OnlyAWheelLaunchedOnceAsksForASavePassWhenItsPhaseEnds) {
    int passes = 0;
    engine::Subscription counted = data->OnForceSave().Subscribe([&] { ++passes; });
    mines.shafts = 4;
    auto& wheel = Start(Constants(3600, 7200, 5), kTable);
    EXPECT_FALSE(wheel.IsUnlocked());
    EXPECT_TRUE(data->GetIsShowSpinSpinYouWin());
    EXPECT_EQ(passes, 0);
    mines.AddShaft();
    ASSERT_TRUE(wheel.IsOpen());
    EXPECT_EQ(passes, 1);  // the start date
    // The greeting was shown: the phase's end sets it again for the next one.
    data->SetIsShowSpinSpinYouWin(false);
    Play(3700, 20);
    EXPECT_FALSE(wheel.IsOpen());
    EXPECT_TRUE(data->GetIsShowSpinSpinYouWin());
    EXPECT_EQ(passes, 2);
}

TEST_F(FortuneWheelControllerTest, ConstantsThatMakeNoCycleKeepTheWheelClosed) {
    struct Case {
        const char* name;
        std::string constants;
        std::string log;
    };
    const std::vector<Case> cases = {
        {"switched off", "EnableFortuneWheel,FALSE\nFortuneWheelEnableTimePeriod,60\nFortuneWheelDisableTimePeriod,60\n", "off mechanic from constants"},
        {"both periods absent", "EnableFortuneWheel,TRUE\n", "make no cycle"},
        {"both periods 0", Constants(0, 0, 0), "make no cycle"},
        {"a negative period", Constants(-100, 50, 0), "make no cycle"},
    };
    for (const Case& c : cases) {
        m_Log.Clear();
        view = FakeView();
        auto& wheel = Start(c.constants, kTable);
        EXPECT_FALSE(wheel.IsSwitchedOn()) << c.name;
        EXPECT_FALSE(wheel.IsOpen()) << c.name;
        EXPECT_FALSE(wheel.PhaseTimer().IsRunning()) << c.name;
        EXPECT_EQ(view.launches, 0) << c.name;
        EXPECT_TRUE(m_Log.Contains(c.log)) << c.name;
        Play(600);
        EXPECT_EQ(view.launches + view.stops, 0) << c.name;
    }
}

TEST_F(FortuneWheelControllerTest, ASpinCountsReportsGrantsAndShowsEachDrawnSlot) {
    RandomSource::Shared().Seed(3);
    auto& wheel = Start(Constants(3600, 7200, 0), kTable);
    data->SetAllCountOfTrys(4);
    wheel.Roll(3, 1, BigIntegerWrapper(30));
    ASSERT_EQ(view.rolls.size(), 1u);
    ASSERT_EQ(view.rolls[0].size(), 3u);
    EXPECT_EQ(view.indexes[0], 1);
    const auto rolls = analytics.Of("wheel_event_roll");
    ASSERT_EQ(rolls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rolls[static_cast<std::size_t>(i)]["roll_n"], 5 + i);
        EXPECT_EQ(rolls[static_cast<std::size_t>(i)]["cost"], "10");
        EXPECT_EQ(rolls[static_cast<std::size_t>(i)]["reward"], view.rolls[0][static_cast<std::size_t>(i)]);
        // The weight-0 tutorial slot never comes up in a draw.
        EXPECT_NE(view.rolls[0][static_cast<std::size_t>(i)], 9);
    }
    EXPECT_EQ(collectors.granted.size(), 3u + 1u);  // three slots and the extra reward at 3 spins
    EXPECT_EQ(view.extras, std::vector<int>{1});
    EXPECT_EQ(data->GetAllCountOfTrys(), 7);

    wheel.Roll(1, 0, BigIntegerWrapper(0));
    EXPECT_EQ(analytics.Of("wheel_event_roll").back()["cost"], "0");
    // A purchase without spins is refused.
    wheel.Roll(0, 0, BigIntegerWrapper(0));
    EXPECT_EQ(view.rolls.size(), 2u);
    EXPECT_TRUE(m_Log.Contains("FortuneWheelController >>> trys count are equal or less of zero 0"));
}

TEST_F(FortuneWheelControllerTest, TheTutorialSpinLandsOnSlotNineForFreeAndCountsAsASpin) {
    auto& wheel = Start(Constants(3600, 7200, 0), SlotsTable({{1, 1, 0}, {9, 0, 1}}) + ExtraTable({{1, 1}}));
    ASSERT_TRUE(view.tutorial);
    view.tutorial();
    ASSERT_EQ(view.rolls.size(), 1u);
    EXPECT_EQ(view.rolls[0], std::vector<int>{9});
    EXPECT_EQ(view.indexes[0], -1);
    EXPECT_EQ(analytics.Of("wheel_event_roll").at(0)["cost"], "tutorial");
    EXPECT_EQ(collectors.granted, (std::vector<std::string>{"currency|None|hard|9", "currency|None|hard|extra1"}));
    (void)wheel;
}

TEST_F(FortuneWheelControllerTest, TheEndOfAnOpenPhaseClearsTheCycleButKeepsTheQueuesAndTheStart) {
    auto& wheel = Start(Constants(3600, 7200, 0), kTable);
    wheel.Roll(2, 0, BigIntegerWrapper(0));
    data->NotShowedRewards() = {1, 2};
    data->NotShowedAdditionalRewards() = {1};
    data->SetWasOpenFortuneWheelInThisCycle(true);
    data->GetDataOfTrys()->ModulesData.at(0)->AmountPurchases = 3;
    Play(3700, 20);
    EXPECT_FALSE(wheel.IsOpen());
    EXPECT_EQ(data->GetAllCountOfTrys(), 0);
    EXPECT_TRUE(data->GetDataOfTrys()->ModulesData.empty());
    EXPECT_TRUE(data->GetAdditionalRewardsData()->CollectedRewardIds.empty());
    EXPECT_TRUE(data->GetIsShowSpinSpinYouWin());
    EXPECT_FALSE(data->GetWasOpenFortuneWheelInThisCycle());
    EXPECT_EQ(data->NotShowedRewards(), (std::vector<int>{1, 2}));
    EXPECT_EQ(data->NotShowedAdditionalRewards(), std::vector<int>{1});
    EXPECT_TRUE(data->GetStartDate());
}

// Each spin is named by its cycle's start and its count in the cycle, each extra reward by the
// cycle and its id: the next cycle counts again under a new name, and a spin counted again in
// one cycle (a count lost while its reward was kept) repeats a name.
TEST_F(FortuneWheelControllerTest, EachSpinAndExtraRewardIsJournaledUnderItsCycleAndItsCountInIt) {
    auto* journal = m_Object->AddComponent<GrantsJournal>();
    journal->PreInit();
    journal->Load(nullptr);
    auto& wheel = Start(Constants(3600, 7200, 0), kTable);
    ASSERT_TRUE(data->GetStartDate());
    const std::string first = FormatRoundTrip(data->GetStartDate()->Data());
    wheel.Roll(3, 0, BigIntegerWrapper(0));
    Play(3 * 3600 + 60, 20);
    ASSERT_TRUE(wheel.IsOpen());
    const std::string second = FormatRoundTrip(data->GetStartDate()->Data() + SecondsToSpan(3 * 3600));
    wheel.Roll(1, 0, BigIntegerWrapper(0));
    data->SetAllCountOfTrys(0);
    wheel.Roll(1, 0, BigIntegerWrapper(0));
    std::vector<std::string> names;
    for (const auto& entry : journal->Entries()) names.push_back(entry.kind + " " + entry.key);
    EXPECT_EQ(names, (std::vector<std::string>{"wheel cycle " + first + " spin 1", "wheel cycle " + first + " spin 2", "wheel cycle " + first + " spin 3",
                                               "wheel cycle " + first + " extra 1", "wheel cycle " + second + " spin 1",
                                               "wheel cycle " + second + " spin 1"}));
}

}  // namespace
