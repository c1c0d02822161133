/*
 * These tests drive a HardTutorialController through whole tutorials made by TutorialScene,
 * finishing steps by hand and checking block states, running steps and the saved record. Most
 * restart tests follow one path: a first scene is started with no record, played part of the way
 * and saved, then a second scene with the same blocks is started from what was read back. The
 * first scene sits in its own scope so that its object tree is destroyed before the next one is
 * built. Blocks have to be set up before Start, because Start already runs the first steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "EngineFixture.h"
#include "SaveRoundTrip.h"
#include "TutorialTestScene.h"
#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/services/IAnalyticEvents.h"

namespace hard_tutorial_controller_tests_file {

using namespace tutorial_tests;

// Keeps each analytics event as one string, the name, a space and the parameters as compact JSON,
// so a test can compare the whole list at once. The analytic type is ignored.
class RecordingAnalytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override {
        events.push_back(name + " " + parameters.dump());
    }
    std::vector<std::string> events;
};

class HardTutorialControllerTest : public testing_support::EngineTest {
protected:
    // The record as a save pass writes it and the next start reads it back.
    std::unique_ptr<Data> Saved(TutorialScene& scene) { return testing_support::RoundTrip(m_DataDir, *scene.controller->GetSave()); }
};

TEST_F(HardTutorialControllerTest, ANewGameStartsTheFirstBlockAndLaterOnesWaitForIt) {
    // FirstManager names FirstShaft as a block to be completed first, while FirstShaft has no
    // condition and runs on the first run.
    TutorialScene scene({{"FirstShaft", Linear(3), {}}, {"FirstManager", Linear(2), {"FirstShaft"}}});
    scene.Start(nullptr);

    EXPECT_EQ(scene.Block("FirstShaft").GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(scene.Running("FirstShaft"), 0);
    EXPECT_EQ(scene.Step("FirstShaft", 0).inits, 1);
    EXPECT_TRUE(scene.Record("FirstShaft").m_IsStarted);
    // The object names carry the state: a block shows its state and progress, and the running step
    // has a ">>>" prefix that goes away once the step is finished.
    EXPECT_EQ(scene.Block("FirstShaft").GetGameObject()->GetName(), "FirstShaft (InProgress 0/3)");
    EXPECT_EQ(scene.Step("FirstShaft", 0).GetGameObject()->GetName(), ">>>Step0");

    EXPECT_EQ(scene.Block("FirstManager").GetBlockState(), BlockState::Waiting);
    EXPECT_EQ(scene.Block("FirstManager").GetGameObject()->GetName(), "FirstManager (Waiting)");
    EXPECT_EQ(scene.Running("FirstManager"), -1);
    EXPECT_FALSE(scene.controller->IsTutorComplete());

    std::vector<std::string> completed;
    int ended = 0;
    auto onBlock = scene.controller->OnBlockCompleted.Subscribe([&](const std::string& name) { completed.push_back(name); });
    auto onEnd = scene.controller->OnEndTutor.Subscribe([&] { ++ended; });
    // No frames are run between the calls: finishing a step starts the next one inside the same
    // call, so each Finish lands on the step that is running.
    for (int i = 0; i < 3; ++i) scene.Step("FirstShaft", i).Finish();
    EXPECT_EQ(scene.Block("FirstShaft").GetBlockState(), BlockState::Completed);
    EXPECT_TRUE(scene.Record("FirstShaft").m_IsCompleted);
    EXPECT_EQ(scene.Step("FirstShaft", 0).GetGameObject()->GetName(), "Step0");
    // The next block starts from its step 0; its record counts as started only at a checkpoint.
    EXPECT_EQ(scene.Running("FirstManager"), 0);
    EXPECT_FALSE(scene.Record("FirstManager").m_IsStarted);
    EXPECT_EQ(completed, std::vector<std::string>{"FirstShaft"});
    // The end event waits for all blocks, and FirstManager has only just begun.
    EXPECT_EQ(ended, 0);

    // Linear makes every step a checkpoint, so moving on to step 1 is what marks this record as
    // started.
    scene.Step("FirstManager", 0).Finish();
    EXPECT_TRUE(scene.Record("FirstManager").m_IsStarted);
    scene.Step("FirstManager", 1).Finish();
    EXPECT_EQ(completed, (std::vector<std::string>{"FirstShaft", "FirstManager"}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(scene.controller->IsTutorComplete());
}

// A restart in the middle of a block resumes at the last checkpoint it reached.
TEST_F(HardTutorialControllerTest, ARestartResumesAtTheLastCheckpoint) {
    struct Case {
        const char* name;
        std::vector<bool> checkpoints;
        int finished;  // steps finished before the restart
        int resumesAt;
    };
    // The block resumes at the last checkpoint it entered, not at the step it was on. In the
    // second case two finished steps bring it to step 2, which is no checkpoint, so it resumes at
    // 1. In the third it is on step 3, and neither 3 nor 2 is a checkpoint, so it again resumes at
    // 1.
    const Case cases[] = {
        {"every step a checkpoint", {true, true, true, true}, 2, 2},
        {"the step reached is no checkpoint", {true, true, false, true}, 2, 1},
        {"two steps past the checkpoint", {true, true, false, false}, 3, 1},
        {"nothing finished", {true, true, true, true}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StepSetup> steps;
        for (bool checkpoint : c.checkpoints) steps.push_back({checkpoint, {}});
        // The other steps keep the default result, which goes on to the next step; the last one
        // has to finish the block.
        steps.back().info = CompleteStateInfo::Finish();
        std::unique_ptr<Data> saved;
        {
            TutorialScene first({{"FirstShaft", steps, {}}});
            first.Start(nullptr);
            for (int i = 0; i < c.finished; ++i) first.Step("FirstShaft", i).Finish();
            // Steps are numbered from 0, so the count of finished steps is also the number of the
            // step now running.
            EXPECT_EQ(first.Running("FirstShaft"), c.finished);
            saved = Saved(first);
        }
        TutorialScene second({{"FirstShaft", steps, {}}});
        second.Start(std::move(saved));
        EXPECT_EQ(second.Running("FirstShaft"), c.resumesAt);
        EXPECT_EQ(second.Block("FirstShaft").GetBlockState(), BlockState::InProgress);
        // Only the step resumed at gets an Init. The steps before it are not replayed on the way.
        for (int i = 0; i < static_cast<int>(steps.size()); ++i) EXPECT_EQ(second.Step("FirstShaft", i).inits, i == c.resumesAt ? 1 : 0) << i;
    }
}

TEST_F(HardTutorialControllerTest, AFinishedBlockNeverStartsAgain) {
    std::unique_ptr<Data> saved;
    {
        TutorialScene first({{"FirstShaft", Linear(2), {}}, {"SecondShaft", Linear(1), {"FirstShaft"}}});
        first.Start(nullptr);
        first.Step("FirstShaft", 0).Finish();
        first.Step("FirstShaft", 1).Finish();
        saved = Saved(first);
    }
    // The second pass loads the record that the first pass saved, so it also shows that a record
    // survives being loaded and written again. The move leaves the pointer null until the end of
    // the pass fills it.
    for (int restart = 0; restart < 2; ++restart) {
        TutorialScene again({{"FirstShaft", Linear(2), {}}, {"SecondShaft", Linear(1), {"FirstShaft"}}});
        again.Start(std::move(saved));
        EXPECT_EQ(again.Block("FirstShaft").GetBlockState(), BlockState::Completed);
        EXPECT_EQ(again.Step("FirstShaft", 0).inits + again.Step("FirstShaft", 1).inits, 0);
        // The block after it starts at once, its activator being met.
        EXPECT_EQ(again.Running("SecondShaft"), 0);
        EXPECT_EQ(again.controller->Record()->GetTutorialBlocks().size(), 2u) << "one record per block, however often it starts";
        saved = Saved(again);
    }
}

// A finished block asks for a save of its own at once; the steps in between wait for the
// periodic one.
TEST_F(HardTutorialControllerTest, AFinishedBlockAsksForAMilestoneSaveAndItsStepsDoNot) {
    TutorialScene scene({{"FirstShaft", Linear(3), {}}, {"SecondShaft", Linear(1), {"FirstShaft"}}});
    int saves = 0;
    // The subscription is made before Start, so a save requested by the start itself would be
    // counted and would break the check for 0.
    auto onSave = scene.controller->OnMilestoneSave().Subscribe([&] { ++saves; });
    scene.Start(nullptr);
    scene.Step("FirstShaft", 0).Finish();
    scene.Step("FirstShaft", 1).Finish();
    EXPECT_EQ(saves, 0);
    scene.Step("FirstShaft", 2).Finish();
    EXPECT_EQ(saves, 1);
    // SecondShaft has a single step, so this one call completes the block and asks for the second
    // save.
    scene.Step("SecondShaft", 0).Finish();
    EXPECT_EQ(saves, 2);
}

TEST_F(HardTutorialControllerTest, AStepFinishedFromItsInitStartsTheNextAtOnceAndSkipsTheRestOfItsInits) {
    TutorialScene scene({{"FirstShaft", Linear(3), {}}});
    // A second plug-in on step 0, after the one that finishes it.
    auto* later = scene.Step("FirstShaft", 0).GetGameObject()->AddComponent<ManualStep>();
    // The flag has to be set before Start, because step 0 gets its Init inside that call.
    scene.Step("FirstShaft", 0).finishInInit = true;
    scene.Start(nullptr);
    // No frame has passed: the step change happened while step 0 was still going through its
    // plug-ins, which is why the later one is left without an Init but still gets its End.
    EXPECT_EQ(scene.Running("FirstShaft"), 1);
    EXPECT_EQ(later->inits, 0);
    EXPECT_EQ(later->ends, 1) << "every plug-in of a finished step ends";
    EXPECT_EQ(scene.Step("FirstShaft", 1).inits, 1);
}

TEST_F(HardTutorialControllerTest, AStepWaitsTwoFramesOrItsDelay) {
    TutorialScene scene({{"FirstShaft", Linear(3), {}}});
    auto* second = scene.Step("FirstShaft", 1).GetGameObject()->GetComponent<TutorialState>();
    // With this flag set the step waits for two frames and its delay of 3 seconds is not used.
    // Both are set here to show which one wins.
    second->m_ExpectOneFrame = true;
    second->m_InitDelay = 3;
    auto* third = scene.Step("FirstShaft", 2).GetGameObject()->GetComponent<TutorialState>();
    third->m_InitDelay = 1.5f;
    scene.Start(nullptr);
    scene.Step("FirstShaft", 0).Finish();
    EXPECT_EQ(scene.Step("FirstShaft", 1).inits, 0);
    Frames(1);
    EXPECT_EQ(scene.Step("FirstShaft", 1).inits, 0);
    Frames(1);
    EXPECT_EQ(scene.Step("FirstShaft", 1).inits, 1) << "two frames, not three seconds";
    scene.Step("FirstShaft", 1).Finish();
    // The delay is 1.5 seconds: after 1.4 the step must still be waiting, and 0.2 more makes 1.6,
    // which is past it.
    Seconds(1.4);
    EXPECT_EQ(scene.Step("FirstShaft", 2).inits, 0);
    Seconds(0.2);
    EXPECT_EQ(scene.Step("FirstShaft", 2).inits, 1);
}

TEST_F(HardTutorialControllerTest, AStepResultOutsideTheStepsIsLoggedAndANextStartCompletesTheBlock) {
    std::vector<StepSetup> steps = Linear(2);
    // The block has only steps 0 and 1, so 7 leads nowhere.
    steps[0].info = CompleteStateInfo::GoTo(7);
    std::unique_ptr<Data> saved;
    {
        TutorialScene first({{"FirstShaft", steps, {}}});
        first.Start(nullptr);
        first.Step("FirstShaft", 0).Finish();
        EXPECT_TRUE(m_Log.Contains("tutorial state broken!"));
        EXPECT_EQ(first.Running("FirstShaft"), -1);
        // The bad number stays in the record and is saved with it. That is how the next start
        // finds out that the block can't go on and completes it, so the player is not stuck in it.
        EXPECT_EQ(first.Record("FirstShaft").m_ActiveState, 7);
        saved = Saved(first);
    }
    TutorialScene second({{"FirstShaft", steps, {}}});
    second.Start(std::move(saved));
    EXPECT_TRUE(second.Record("FirstShaft").m_IsCompleted);
    EXPECT_TRUE(m_Log.Contains("Tutorial: Block FirstShaft Force completed"));
    EXPECT_EQ(second.Running("FirstShaft"), -1);
}

TEST_F(HardTutorialControllerTest, AStepIsReportedOnceAcrossRestarts) {
    class Marker final : public engine::Component, public Tutorial::ITutorialAnalytic {
    public:
        // The name is read when the event is made. The ">>>" in the expected strings shows that a
        // step is reported after it has been marked as running.
        nlohmann::json GetAnalyticParameters() override { return {{"State", GetGameObject()->GetName()}}; }
    };
    // One recorder serves both scenes, so a repeat after the restart would show up in the same
    // list.
    RecordingAnalytics analytics;
    auto entry = Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics);
    auto build = [](TutorialScene& scene) {
        for (int i = 0; i < 3; ++i) scene.Step("FirstShaft", i).GetGameObject()->AddComponent<Marker>();
    };
    std::vector<StepSetup> steps = Linear(3);
    steps[1].info = CompleteStateInfo::GoTo(0);  // step 1 sends the player back to step 0 once
    std::unique_ptr<Data> saved;
    {
        TutorialScene first({{"FirstShaft", steps, {}}});
        build(first);
        first.Start(nullptr);
        first.Step("FirstShaft", 0).Finish();
        first.Step("FirstShaft", 1).Finish();
        EXPECT_EQ(first.Running("FirstShaft"), 0);
        saved = Saved(first);
    }
    TutorialScene second({{"FirstShaft", steps, {}}});
    build(second);
    second.Start(std::move(saved));
    // Step 0 is entered twice in the first scene, and the second scene resumes at a step that was
    // already reported. Two events are left, one for each step reached; step 2 was not reached.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{R"(tutorial {"State":">>>Step0"})", R"(tutorial {"State":">>>Step1"})"}));
}

TEST_F(HardTutorialControllerTest, ABlockWithSubBlocksHoldsThemBackUntilItCompletes) {
    TutorialScene scene({{"Hint", Linear(2), {}}, {"Upgrade", Linear(3), {}}});
    TutorialBlock& upgrade = scene.Block("Upgrade");
    // The sub-block is linked by hand, before Start, since BlockSetup has no field for it. The
    // list holds plain pointers to blocks that belong to the scene.
    upgrade.m_TutorialBlocks = {&scene.Block("Hint")};
    upgrade.m_CanBeBlocked = true;
    scene.Start(nullptr);
    // Neither block waits for another, so both run from the start and the hint is held back only
    // once Upgrade moves on.
    ASSERT_EQ(scene.Running("Hint"), 0);

    scene.Step("Upgrade", 0).Finish();
    // The block does not move itself on: the controller holds the hint back and moves it to step 1.
    EXPECT_EQ(scene.Block("Hint").GetBlockState(), BlockState::Blocked);
    EXPECT_TRUE(scene.Record("Hint").m_IsBlocked);
    EXPECT_EQ(scene.Running("Upgrade"), 1);
    // A blocked block ignores what its steps report.
    scene.Step("Hint", 0).Finish();
    // If the report had counted, the record would have moved on to step 1.
    EXPECT_EQ(scene.Record("Hint").m_ActiveState, 0);

    // Upgrade is on step 1, so these two calls run it to its end, and its completion is what
    // releases the hint.
    scene.Step("Upgrade", 1).Finish();
    scene.Step("Upgrade", 2).Finish();
    EXPECT_EQ(upgrade.GetBlockState(), BlockState::Completed);
    EXPECT_EQ(scene.Block("Hint").GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(scene.Block("Hint").GetGameObject()->GetName(), "Hint (InProgress 0/0)");
    EXPECT_FALSE(scene.Record("Hint").m_IsBlocked);
}

TEST_F(HardTutorialControllerTest, SkippingCompletesEveryBlockAndRestartingStartsOver) {
    TutorialScene scene({{"FirstShaft", Linear(2), {}}, {"FirstManager", Linear(2), {"FirstShaft"}}});
    scene.Start(nullptr);
    // FirstManager is still waiting at this point, so skipping has to complete a block that has
    // not started as well as the running one.
    scene.controller->SkipTutorial();
    EXPECT_EQ(scene.Block("FirstShaft").GetBlockState(), BlockState::Completed);
    EXPECT_EQ(scene.Block("FirstManager").GetBlockState(), BlockState::Completed);
    EXPECT_TRUE(scene.controller->IsTutorComplete());
    EXPECT_TRUE(scene.controller->IsTutorialBlockCompleted("FirstManager"));

    // The restart works on the same scene without another Load, and the blocks are back in the
    // state of a new game: the first one runs, the second waits for it.
    scene.controller->RestartTutorial();
    EXPECT_EQ(scene.Running("FirstShaft"), 0);
    EXPECT_FALSE(scene.controller->IsTutorialBlockCompleted("FirstShaft"));
    EXPECT_EQ(scene.Block("FirstManager").GetBlockState(), BlockState::Waiting);
}

TEST_F(HardTutorialControllerTest, AnEmptyOrForeignRecordStartsOverAndAnEmptyOneCountsAsComplete) {
    Core::Tutorial::TutorialData empty;
    EXPECT_TRUE(empty.IsBlocksCompleted());
    TutorialScene scene({{"FirstShaft", Linear(2), {}}});
    // A record of another type than the controller's own. Handing it to Load must have the same
    // effect as having no record.
    class Foreign final : public Data {
    public:
        Data& SetDefault() override { return *this; }
        DATA_RECORD(Foreign, "Foreign", value)
        int value = 1;
    };
    scene.Start(std::make_unique<Foreign>());
    EXPECT_EQ(scene.Running("FirstShaft"), 0);
}

// A save pass takes the record on the main thread and writes it later on its own thread: what it
// took is what the record held then, blocks and all, and stays so while the blocks go on; an
// empty entry of a loaded record is no block.
TEST_F(HardTutorialControllerTest, ATakenRecordHoldsTheBlocksAsTheyWereWhenTaken) {
    auto loaded = std::make_unique<Core::Tutorial::TutorialData>();
    // The list has a null entry first and then a finished block that the scene doesn't have, so
    // the record must cope with both. Starting the scene adds records for its own two blocks
    // behind them.
    loaded->SetBlocks({nullptr, std::make_shared<Tutorial::TutorialBlockData>("Finished")});
    loaded->m_Blocks.back()->m_IsCompleted = true;
    loaded->m_Blocks.back()->m_AchievedStates = {0, 2};
    TutorialScene scene({{"FirstShaft", Linear(3), {}}, {"FirstManager", Linear(2), {"FirstShaft"}}});
    scene.Start(std::move(loaded));
    scene.Step("FirstShaft", 0).Finish();

    const std::unique_ptr<Data> taken = scene.controller->GetSave();
    const auto* record = dynamic_cast<const Core::Tutorial::TutorialData*>(taken.get());
    ASSERT_NE(record, nullptr);
    nlohmann::json live;
    scene.controller->Record()->WriteFields(live);
    // The live record still writes its null entry, at index 0 because it was loaded first, while
    // the taken copy leaves it out. It is removed here so that the rest can be compared entry by
    // entry.
    live["m_Blocks"].erase(0);  // the empty entry
    nlohmann::json atTaking;
    record->WriteFields(atTaking);
    EXPECT_EQ(atTaking, live);
    // The three are Finished, FirstShaft and FirstManager.
    EXPECT_EQ(record->GetTutorialBlocks().size(), 3u);

    for (int i = 1; i < 3; ++i) scene.Step("FirstShaft", i).Finish();
    scene.Step("FirstManager", 0).Finish();
    // Makes sure that the live record has really changed. Without that the comparison below would
    // hold even if the taken record shared its blocks with the live one.
    ASSERT_TRUE(scene.Record("FirstShaft").m_IsCompleted);
    nlohmann::json later;
    record->WriteFields(later);
    EXPECT_EQ(later, atTaking);
}

// A damaged tutorial file is moved aside and the tutorial starts over; the other records stay.
TEST_F(HardTutorialControllerTest, ADamagedRecordIsMovedAsideAndTheTutorialStartsOver) {
    using Controllers::DataLoading::DataLoaderFromFile;
    const std::string tutorialPath = (m_DataDir / "Core.Tutorial.HardTutorialController.data").string();
    const std::string otherPath = (m_DataDir / "Other.data").string();
    {
        TutorialScene first({{"FirstShaft", Linear(3), {}}});
        first.Start(nullptr);
        first.Step("FirstShaft", 0).Finish();
        std::string error;
        ASSERT_TRUE(DataLoaderFromFile().SaveData(*first.controller->GetSave(), tutorialPath, &error)) << error;
        // The same record goes to both files, so the damage done below is the only difference
        // between them.
        ASSERT_TRUE(DataLoaderFromFile().SaveData(*first.controller->GetSave(), otherPath, &error)) << error;
    }
    {
        // Opening for both reading and writing keeps the contents of the file; opening for writing
        // alone would empty it. Four bytes from offset 3 are overwritten and the length stays the
        // same.
        std::fstream file(tutorialPath, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(3);
        file.write("\xff\xff\xff\xff", 4);
    }
    // The result goes to Start unchecked, as the tutorial must start over from whatever the loader
    // returns for a damaged file.
    std::unique_ptr<Data> loaded = DataLoaderFromFile().LoadData(tutorialPath);
    EXPECT_TRUE(std::filesystem::exists(tutorialPath + ".bad"));
    EXPECT_TRUE(m_Log.Contains(tutorialPath));
    TutorialScene second({{"FirstShaft", Linear(3), {}}});
    second.Start(std::move(loaded));
    EXPECT_EQ(second.Running("FirstShaft"), 0);
    auto other = DataLoaderFromFile().LoadData(otherPath);
    ASSERT_TRUE(dynamic_cast<Core::Tutorial::TutorialData*>(other.get()));
    // The cast relies on the type check just above. Finishing step 0 took the block to step 1,
    // also a checkpoint, hence the 1.
    EXPECT_EQ(static_cast<Core::Tutorial::TutorialData&>(*other).GetTutorialBlock("FirstShaft")->m_Checkpoint, 1);
}

}  // namespace
