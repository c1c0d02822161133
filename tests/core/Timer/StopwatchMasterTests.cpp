/*
 * Exercises the named stopwatches: Start begins or resumes the one under a name, and Stop returns
 * the elapsed time and hands a finished line to a callback. Stop also decides whether the name is
 * kept or removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "core/Timer/StopwatchMaster.h"

namespace stopwatch_master_tests_file {

class StopwatchMasterTest : public testing_support::EngineTest {};

TEST_F(StopwatchMasterTest, StopOfANameNeverStartedGivesZero) {
    bool called = false;
    EXPECT_EQ(StopwatchMaster::Stop("nothing", std::nullopt, [&](const std::string&) { called = true; }), TimeSpan{0});
    EXPECT_FALSE(called);
}

TEST_F(StopwatchMasterTest, FormatsTheLineAndRemovesOrKeeps) {
    std::string line;
    auto keep = [&](const std::string& text) { line = text; };
    StopwatchMaster::Start("bundles");
    m_Clock->Advance(1.5);
    // The last argument, false, keeps the stopwatch, so its 1.5 s still count later.
    auto elapsed = StopwatchMaster::Stop("bundles", "Time to loading Bundles: {0}", keep, false);
    EXPECT_EQ(elapsed, std::chrono::milliseconds(1500));
    EXPECT_EQ(line, "Time to loading Bundles: 00:00:01.5000000");

    // Kept: a new start resumes and adds on.
    m_Clock->Advance(100);
    // 1.5 + 1 = 2.5 s; the 100 s spent stopped are not added.
    StopwatchMaster::Start("bundles");
    m_Clock->Advance(1);
    StopwatchMaster::Stop("bundles", std::nullopt, keep);
    EXPECT_EQ(line, "bundles 00:00:02.5000000");
    EXPECT_FALSE(StopwatchMaster::IsRunning("bundles"));

    StopwatchMaster::Start("bundles");  // removed: starts from zero
    m_Clock->Advance(26 * 3600);
    // A text without {0} gets the time appended, and 26 h reads as one day and two hours.
    StopwatchMaster::Stop("bundles", "Total bundle downloaded lasted for", keep);
    EXPECT_EQ(line, "Total bundle downloaded lasted for 1.02:00:00");
}

}  // namespace
