/*
 * Drives the save controller through its life: loading at start, timed, forced and milestone
 * saves, saves on focus loss and quit, deletion, and recovery after an interrupted pass. Fake
 * controllers hold a record in memory; the tests change its level, trigger a pass and read the
 * level back from disk. Passes may run on a worker thread, so those tests wait for the worker
 * before looking at files, while a direct SaveAll is checked at once. Starting a second controller
 * over the same folder plays the next launch of the game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

using namespace Controllers::DataLoading;
using SaveTests::SampleData;

namespace {

// The fakes share this log so that the order of loads across them can be seen. SetUp empties it
// for each test.
std::vector<std::string> g_LoadLog;

class FakeController final : public IDataController, public IForceSaveRequester, public IMilestoneSaveRequester {
public:
    FakeController(std::string type, int order) : m_Type(std::move(type)), m_Order(order) {}
    int LoadOrder() const override { return m_Order; }
    // Hands out a copy, so a later change to data does not alter a record already given to a pass.
    std::unique_ptr<Data> GetSave() override {
        if (failSave) throw std::runtime_error("record broken");
        return std::make_unique<SampleData>(data);
    }
    // A null record, or one of another class, leaves the fake with defaults. The log entry tells
    // the two apart, since it records whether a pointer arrived.
    void Load(std::unique_ptr<Data> loaded) override {
        g_LoadLog.push_back(m_Type + (loaded ? " record" : " null"));
        if (auto* typed = dynamic_cast<SampleData*>(loaded.get())) data = *typed;
        else data.SetDefault();
    }
    std::string_view DataTypeName() const override { return m_Type; }
    std::string RecordTypeName() const override { return SampleData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return forceSave; }
    engine::Event<>& OnMilestoneSave() override { return milestoneSave; }

    SampleData data;
    bool failSave = false;
    engine::Event<> forceSave;
    engine::Event<> milestoneSave;

private:
    std::string m_Type;
    int m_Order;
};

// A record's keeper on a scene object, as most of the game's persistent controllers are.
class KeeperComponent : public engine::Component, public IDataController {
public:
    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override {
        ++*asked;
        return std::make_unique<SampleData>(data);
    }
    void Load(std::unique_ptr<Data>) override { data.SetDefault(); }
    std::string_view DataTypeName() const override { return type; }
    std::string RecordTypeName() const override { return SampleData().RecordTypeName(); }

    std::string type;
    SampleData data;
    // Outlives the keeper, so a pass that still asks a destroyed one shows in a count.
    std::shared_ptr<int> asked = std::make_shared<int>(0);
};
// The container names a scene's beans by their classes.
class GoingKeeper final : public KeeperComponent {};
class StayingKeeper final : public KeeperComponent {};

class DataControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_LoadLog.clear();
        // The first and third share order 10 and the second has 0, so loading has to move B to the
        // front and still settle a tie.
        a = std::make_unique<FakeController>("Game.A", 10);
        b = std::make_unique<FakeController>("B", 0);
        c = std::make_unique<FakeController>("Game.C", 10);
    }
    // Does by hand what a container would do: the lists are set before Initing, which loads the
    // records. Forced saves can be requested through a and milestones through b. The fixture keeps
    // ownership of the fakes, and calling this again builds another controller over the same ones.
    DataController* Start() {
        auto* go = engine::GameObject::Create("DataController");
        auto* controller = go->AddComponent<DataController>();
        controller->SetDataControllers({a.get(), b.get(), c.get()});
        controller->SetForceSaveRequesters({a.get()});
        controller->SetMilestoneSaveRequesters({b.get()});
        controller->Initing();
        return controller;
    }
    std::string File(const std::string& type) const { return (m_DataDir / "Data" / (type + ".data")).string(); }
    // Reads the file, not the fake's memory, and gives -1 when no record can be loaded. A default
    // record has level 1, so the two cases stay distinct.
    int Level(const std::string& type) {
        auto record = DataLoaderFromFile().Load<SampleData>(File(type));
        return record ? record->level : -1;
    }
    // The worker is waited for first, so the frames that follow run after it has finished its
    // queued work.
    void Settle(DataController* controller, int frames = 1) {
        controller->WaitForWorker();
        Frames(frames);
    }
    std::unique_ptr<FakeController> a, b, c;
};

}  // namespace

TEST_F(DataControllerTest, FirstStartCreatesFolderAndLoadsInOrderWithNulls) {
    Start();
    EXPECT_TRUE(std::filesystem::is_directory(m_DataDir / "Data"));
    // Equal orders keep the injected order.
    EXPECT_EQ(g_LoadLog, (std::vector<std::string>{"B null", "Game.A null", "Game.C null"}));
}

TEST_F(DataControllerTest, AutosaveEverySixtySecondsFromTheEndOfThePreviousPass) {
    auto* controller = Start();
    a->data.level = 5;
    Seconds(59.9);
    // Without this wait, a pass still on the worker would look like no pass at all.
    controller->WaitForWorker();
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    Seconds(0.2);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 5);
    // B was never changed, yet its default record is written by the first pass too.
    EXPECT_EQ(Level("B"), 1);
    EXPECT_TRUE(m_Log.Contains("Auto save"));
    a->data.level = 6;
    // The count restarts with the pass just made: 59 s later nothing is due, and the further 1.1 s
    // bring it to 60.1.
    Seconds(59);
    controller->WaitForWorker();
    EXPECT_EQ(Level("Game.A"), 5);
    EXPECT_EQ(m_Log.Count("Auto save"), 1);
    Seconds(1.1);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 6);
    controller->StopAutoSave();
    a->data.level = 7;
    // This is longer than two autosave intervals, so a timer still running would have written
    // level 7.
    Seconds(130);
    controller->WaitForWorker();
    EXPECT_EQ(Level("Game.A"), 6);
}

TEST_F(DataControllerTest, ForcedSaveThrottleRemembersOneRequest) {
    auto* controller = Start();
    a->data.level = 2;
    a->forceSave.Invoke();
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 2);
    EXPECT_FALSE(controller->CanForceSave());
    a->data.level = 3;
    Seconds(1);
    a->forceSave.Invoke();  // inside the 5 s window: kept for later
    // The two requests inside the window merge into one pass. It runs once 1 + 4.1 = 5.1 s have
    // gone by, so three requests give two log entries.
    a->forceSave.Invoke();
    controller->WaitForWorker();
    EXPECT_EQ(Level("Game.A"), 2);
    Seconds(4.1);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 3);
    EXPECT_EQ(m_Log.Count("Force save"), 2);
}

// A milestone pass is written at once, whatever the forced slot is doing, and leaves that
// slot to the request that needs it.
TEST_F(DataControllerTest, MilestoneSavesAreNeverHeldBackAndLeaveTheForcedSlotFree) {
    auto* controller = Start();
    b->data.level = 4;
    b->milestoneSave.Invoke();
    Settle(controller);
    EXPECT_EQ(Level("B"), 4);
    // The milestone pass did not use up the forced slot.
    EXPECT_TRUE(controller->CanForceSave());
    // A forced save right after it runs at once.
    a->data.level = 2;
    a->forceSave.Invoke();
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 2);
    EXPECT_FALSE(controller->CanForceSave());
    // Inside the forced slot's cool-down, a milestone still reaches the disk.
    b->data.level = 5;
    Seconds(1);
    b->milestoneSave.Invoke();
    Settle(controller);
    EXPECT_EQ(Level("B"), 5);
    EXPECT_EQ(m_Log.Count("Milestone save"), 2);
    EXPECT_EQ(m_Log.Count("Force save"), 1);
}

TEST_F(DataControllerTest, FailureAtOneControllerStillWritesTheOthers) {
    auto* controller = Start();
    // GetSave of this fake now throws in the middle of collecting the records.
    a->failSave = true;
    b->data.level = 8;
    c->data.level = 9;
    controller->SaveAll();
    EXPECT_EQ(Level("B"), 8);
    EXPECT_EQ(Level("Game.C"), 9);
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    // A pass with a failure does not log the success message; it names the record that was left
    // out.
    EXPECT_FALSE(m_Log.Contains("Save All"));
    EXPECT_TRUE(m_Log.Contains("not saved: Game.A"));
}

TEST_F(DataControllerTest, RecordsComeBackOnTheNextStartAndMigrationHelpers) {
    auto* controller = Start();
    b->data.level = 4;
    controller->SaveAll();
    g_LoadLog.clear();
    // Memory is reset so that level 4 can come only from the file.
    b->data.SetDefault();
    Start();
    EXPECT_EQ(b->data.level, 4);
    EXPECT_EQ(controller->GetSave("B")->RecordTypeName(), std::string("SaveTests.SampleData"));
    EXPECT_NE(controller->Load("B"), nullptr);
    controller->DeleteData("B");
    // The lookup goes to the saved records, not the live fake, which still exists and could give
    // one.
    EXPECT_EQ(controller->GetSave("B"), nullptr);
}

TEST_F(DataControllerTest, FocusLossAndQuitSaveOnlyAfterPostInit) {
    auto* controller = Start();
    auto* focus = controller->GetGameObject()->AddComponent<FocusController>();
    focus->SetDataController(controller);
    struct Exit : IGameExitListener {
        int calls = 0;
        void BeforeExit() override { ++calls; }
    } exit;
    focus->SetListeners({}, {&exit});
    a->data.level = 11;
    // Before PostInit a loss of focus writes nothing, so a start that is not finished cannot save.
    engine::Application::SetFocus(false);
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    // Focus is returned so that the next loss is a change again.
    engine::Application::SetFocus(true);
    focus->PostInit();
    engine::Application::SetFocus(false);
    // The file is read without waiting for the worker: this save has to be complete when the focus
    // call returns, as the game may be suspended next.
    EXPECT_EQ(Level("Game.A"), 11);
    a->data.level = 12;
    engine::Application::SetFocus(true);  // coming back saves nothing
    EXPECT_EQ(Level("Game.A"), 11);
    engine::Application::Quit();
    EXPECT_EQ(exit.calls, 1);
    EXPECT_EQ(Level("Game.A"), 12);
}

TEST_F(DataControllerTest, DeleteAllDataIsNotUndoneByTheQuitSave) {
    auto* controller = Start();
    auto* focus = controller->GetGameObject()->AddComponent<FocusController>();
    focus->SetDataController(controller);
    controller->SaveAll();
    int cacheClears = 0;
    // The hook is static and the lambda refers to a local variable, so it has to be cleared before
    // the test ends or a later call would touch a dead reference.
    DataController::s_ClearBundleCache = [&cacheClears] { ++cacheClears; };
    controller->DeleteAllData();
    DataController::s_ClearBundleCache = nullptr;
    EXPECT_EQ(cacheClears, 1);
    // Deleting asks the game to quit, and quitting normally saves. The folder still has to be
    // absent afterwards.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "Data"));
    // Nothing of the saves stays beside them either.
    for (const auto& entry : std::filesystem::directory_iterator(m_DataDir))
        EXPECT_NE(entry.path().filename().string().rfind("Data", 0), 0u) << entry.path();
    EXPECT_TRUE(m_Log.Contains("Data deleted"));
}

namespace {

// A pass folder as a run killed at some moment leaves it: the record of Game.A at `level`,
// with the marker of `serial` (0: none).
void MakePassFolder(const std::filesystem::path& folder, int level, std::uint64_t serial) {
    // The record is encoded by the same calls the loader offers, so recovery meets a real file. If
    // writing fails, the ASSERT returns before the marker, and the folder stays unmarked.
    std::filesystem::create_directories(folder);
    SampleData record;
    record.level = level;
    std::string error;
    ASSERT_TRUE(DataLoaderFromFile::WriteEncoded(DataLoaderFromFile::Encode(DataLoaderFromFile::Snapshot(record), record.RecordTypeName()),
                                                 (folder / "Game.A.data").string(), &error))
        << error;
    // The marker is what tells a complete pass from one cut short, so serial 0 leaves the folder
    // without one.
    if (serial > 0) {
        std::ofstream marker(folder / SavePassWriter::kMarker, std::ios::trunc);
        marker << serial;
    }
}

}  // namespace

TEST_F(DataControllerTest, StartFindsTheNewestCompletePassAfterAKillAtAnyMoment) {
    struct Case {
        const char* moment;
        int data, fresh, old;          // levels in Data, Data.new and Data.old; 0: no folder
        std::uint64_t dataSerial, freshSerial, oldSerial;  // 0: no marker
        int expected;
    };
    // A marked Data.new beats an older Data or Data.old, and an unmarked Data.new is discarded. In
    // the first case the new pass has level 4 but no marker, so level 3 is kept; in the third,
    // Data is gone and serial 4 beats serial 3. An unmarked Data, as older layouts have, still
    // counts when nothing marked stands beside it.
    const Case cases[] = {
        {"while the new pass is written", 3, 4, 0, 3, 0, 0, 3},
        {"after the new pass is flushed", 3, 4, 0, 3, 4, 0, 4},
        {"between the two renames", 0, 4, 3, 0, 4, 3, 4},
        {"while the old pass is removed", 4, 0, 3, 4, 0, 0, 4},
        {"before the old pass is removed", 4, 0, 3, 4, 0, 3, 4},
        {"first pass over an older layout, not flushed", 2, 4, 0, 0, 0, 0, 2},
        {"first pass over an older layout, flushed", 2, 4, 0, 0, 1, 0, 4},
        {"first pass over an older layout, between the renames", 0, 4, 2, 0, 1, 0, 4},
    };
    const auto data = m_DataDir / "Data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // The whole folder goes, so no leftover of the previous case can be taken for this one's.
        std::filesystem::remove_all(m_DataDir);
        if (c.data) MakePassFolder(data, c.data, c.dataSerial);
        if (c.fresh) MakePassFolder(m_DataDir / "Data.new", c.fresh, c.freshSerial);
        if (c.old) MakePassFolder(m_DataDir / "Data.old", c.old, c.oldSerial);
        // The default level 1 is no case's expected value, so a recovery that finds nothing shows
        // up.
        a->data.SetDefault();
        auto* controller = Start();
        EXPECT_EQ(a->data.level, c.expected);
        // Start also tidies up: whichever folder was chosen, its record ends in Data and the other
        // two are gone.
        EXPECT_FALSE(std::filesystem::exists(m_DataDir / "Data.new"));
        EXPECT_FALSE(std::filesystem::exists(m_DataDir / "Data.old"));
        // The next pass is numbered above whatever was found.
        controller->SaveAll();
        std::uint64_t serial = 0;
        bool marked = false;
        ASSERT_TRUE(SavePassWriter::ReadSerial(data, &serial, &marked));
        EXPECT_TRUE(marked);
        // With serials 4 and 3 found, the next has to be at least 5. A lower number would let an
        // older pass count as newer at the following start.
        EXPECT_GT(serial, std::max({c.dataSerial, c.freshSerial, c.oldSerial}));
        EXPECT_EQ(Level("Game.A"), c.expected);
    }
}

TEST_F(DataControllerTest, SavesOfTheOneFilePerControllerLayoutLoadAndMigrateWithNothingLost) {
    // The fixture folder holds records without a pass marker, as the layout with one file per
    // controller left them.
    std::filesystem::copy(std::filesystem::path(SAVE_FIXTURES) / "OneFilePerControllerSaves", m_DataDir / "Data");
    auto* controller = Start();
    EXPECT_EQ(a->data.level, 6);
    EXPECT_EQ(b->data.level, 4);
    EXPECT_EQ(b->data.name, "kept");
    EXPECT_EQ(c->data.level, 1);  // its only write was torn: defaults
    // The temporary file of the torn write is removed at start and not taken for a record.
    EXPECT_FALSE(std::filesystem::exists(File("Game.C") + ".tmp"));
    b->data.level = 5;
    controller->SaveAll();
    // The first full save turns the folder into a marked pass.
    EXPECT_TRUE(std::filesystem::exists(m_DataDir / "Data" / SavePassWriter::kMarker));
    EXPECT_EQ(Level("B"), 5);
    EXPECT_EQ(Level("Game.A"), 6);
    // A record no controller of this build owns is carried from pass to pass.
    EXPECT_EQ(Level("Retired.Controller"), 9);
    controller->SaveAll();
    EXPECT_EQ(Level("Retired.Controller"), 9);
    controller->DeleteData("Retired.Controller");
    // A pass carries unowned records forward, so another one is run to show that a deleted record
    // does not return with it.
    controller->SaveAll();
    EXPECT_FALSE(std::filesystem::exists(File("Retired.Controller")));
}

TEST_F(DataControllerTest, AnOlderPassNeverOverwritesANewerOne) {
    Start();
    SavePassWriter writer(m_DataDir / "Data");
    // The writer is used directly here, and recovery runs before its first write.
    writer.Recover();
    auto record = [](int level) {
        SampleData data;
        data.level = level;
        return SavePassWriter::Record{"Game.A.data", DataLoaderFromFile::Encode(DataLoaderFromFile::Snapshot(data), data.RecordTypeName())};
    };
    std::string error;
    bool dropped = false;
    ASSERT_TRUE(writer.Write(7, {record(7)}, &error, &dropped)) << error;
    EXPECT_FALSE(dropped);
    // Serial 6 arrives after 7. The call still succeeds, reports through the flag that the pass
    // was dropped, and leaves level 7 on disk.
    ASSERT_TRUE(writer.Write(6, {record(6)}, &error, &dropped)) << error;
    EXPECT_TRUE(dropped);
    EXPECT_EQ(Level("Game.A"), 7);
}

TEST_F(DataControllerTest, SaveAllOnTheMainThreadIsNotUndoneByAQueuedWorkerPass) {
    auto* controller = Start();
    // The forced pass goes to the worker with older state; the quit save runs at once on the
    // main thread. Whichever reaches the disk last, the file ends with the quit's state.
    for (int round = 0; round < 30; ++round) {
        // In round 3 the forced pass carries level 6 and the direct save 7, so the file has to end
        // with 7. Many rounds give the two threads a chance to finish in either order.
        a->data.level = 2 * round;
        a->forceSave.Invoke();
        a->data.level = 2 * round + 1;
        controller->SaveAll();
        controller->WaitForWorker();
        ASSERT_EQ(Level("Game.A"), 2 * round + 1) << "round " << round;
        // The forced slot has to reopen before the next round, or that request would be held back
        // instead of going to the worker.
        Seconds(DataController::m_ForceSaveTime + 0.1);
        ASSERT_TRUE(controller->CanForceSave());
    }
}

TEST_F(DataControllerTest, ARecordOfAnotherClassIsKeptAsideAndDefaultsBuilt) {
    std::filesystem::create_directories(m_DataDir / "Data");
    SaveTests::SampleDataV2 stranger;
    stranger.level = 42;
    std::string error;
    // A record of a different class is stored under B's file name, with a level that would be easy
    // to spot if it leaked through.
    ASSERT_TRUE(DataLoaderFromFile().SaveData(stranger, File("B"), &error)) << error;
    Start();
    EXPECT_EQ(g_LoadLog, (std::vector<std::string>{"B null", "Game.A null", "Game.C null"}));
    EXPECT_EQ(b->data.level, 1);
    // The foreign file is renamed, not deleted, so its contents stay available while B starts with
    // defaults.
    EXPECT_TRUE(std::filesystem::exists(File("B") + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(File("B")));
    const auto errors = m_Log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The one error names both the class found and the path, which is what is needed to trace the
    // file.
    EXPECT_NE(errors[0].find("SaveTests.SampleDataV2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("[path: " + File("B") + "]"), std::string::npos) << errors[0];
}

// A pass writes the files of the records that changed since the last one, and only those:
// the others stay the very files written before.
TEST_F(DataControllerTest, APassWritesOnlyTheRecordsThatChanged) {
    // The inode changes when a file is replaced by a newly written one, even with equal contents,
    // which comparing the contents could not show. A missing file gives 0.
    auto inode = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    auto* controller = Start();
    // The first pass writes all three files and sets the state that later passes are compared
    // with.
    ASSERT_TRUE(controller->SaveAll());
    struct Case {
        const char* what;
        std::vector<FakeController*> changed;
    };
    // B changes twice, so its second change has to be judged against the last pass and not against
    // the first.
    const Case cases[] = {{"nothing", {}}, {"B", {b.get()}}, {"Game.A and Game.C", {a.get(), c.get()}}, {"B again", {b.get()}}};
    for (const Case& step : cases) {
        std::map<std::string, ino_t> before;
        for (const char* type : {"Game.A", "B", "Game.C"}) before[type] = inode(File(type));
        // In this loop the name controller means a fake and hides the DataController, which is
        // visible again on the next line.
        for (FakeController* controller : step.changed) ++controller->data.level;
        ASSERT_TRUE(controller->SaveAll()) << step.what;
        for (FakeController* record : {a.get(), b.get(), c.get()}) {
            const std::string type(record->DataTypeName());
            const bool changed = std::find(step.changed.begin(), step.changed.end(), record) != step.changed.end();
            // The check works both ways: a changed record needs a new file, and an unchanged one
            // has to keep its old file.
            EXPECT_EQ(inode(File(type)) != before[type], changed) << step.what << ": " << type;
            EXPECT_EQ(Level(type), record->data.level) << step.what << ": " << type;
        }
    }
}

// The passes hold the keepers the container gave them weakly: one destroyed between two passes
// is not asked for its record again, the others are written, and its file keeps the last
// record it gave. Once with the keeper's memory still held by someone (a call shows in its
// count), once freed (a call is a use after free, which the asan build reports).
TEST_F(DataControllerTest, AKeeperDestroyedBetweenTwoPassesLeavesThePassesAndKeepsItsFile) {
    using namespace Hollin;
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "destroyed at the end of a frame, its memory still held" : "destroyed at once and freed");
        // Both rounds use the same record names, so the files of the first are removed before the
        // second.
        std::filesystem::remove_all(m_DataDir / "Data");
        // The container fills the controller's list here, unlike in Start, so the classes are
        // described to it for the length of one round.
        ClassTable::Scoped classes(Describe<DataController>().MonoController(), Describe<GoingKeeper>().MonoController().Implements<IDataController>(),
                                   Describe<StayingKeeper>().MonoController().Implements<IDataController>());
        auto* controller = engine::GameObject::Create("DataController")->AddComponent<DataController>();
        auto* going = engine::GameObject::Create("Going")->AddComponent<GoingKeeper>();
        going->type = "Game.Going";
        auto* staying = engine::GameObject::Create("Staying")->AddComponent<StayingKeeper>();
        staying->type = "Game.Staying";
        auto context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
        // The context fills in the dependencies first; Initing then loads from the keepers it
        // supplied.
        context->InitContext({controller, going, staying});
        controller->Initing();
        going->data.level = 3;
        staying->data.level = 4;
        ASSERT_TRUE(controller->SaveAll());
        // This copy of the pointer keeps the counter alive after the keeper is gone.
        const std::shared_ptr<int> asked = going->asked;
        ASSERT_EQ(*asked, 1);

        std::shared_ptr<const engine::Object> memory;
        if (held) {
            // Sharing ownership keeps the object's memory valid after destruction, so a wrong call
            // would raise the count and not crash.
            memory = going->shared_from_this();
            engine::Object::Destroy(going->GetGameObject());
            // Destroy takes effect at the end of a frame, so one has to pass before the next save.
            Frames(1);
        } else {
            engine::Object::DestroyImmediate(going->GetGameObject());
        }
        staying->data.level = 5;
        EXPECT_TRUE(controller->SaveAll());
        EXPECT_EQ(*asked, 1) << "the destroyed keeper was asked for its record";
        // The file keeps level 3 from the first pass, although its keeper is no longer asked.
        EXPECT_EQ(Level("Game.Going"), 3);
        EXPECT_EQ(Level("Game.Staying"), 5);
        // The remaining objects are destroyed so that the next round starts without them.
        engine::Object::DestroyImmediate(controller->GetGameObject());
        engine::Object::DestroyImmediate(staying->GetGameObject());
    }
}

// Each pass names its files by the path builder set at its time: a builder set between two
// passes, and the default one back again, name the files of every record of the next pass.
TEST_F(DataControllerTest, EachPassNamesItsFilesByThePathBuilderOfItsTime) {
    struct Prefixed final : IDataPathBuilder {
        explicit Prefixed(std::string prefix) : prefix(std::move(prefix)) {}
        // The builder returns a path in another folder, yet the test finds the file in Data, as
        // P-B.data for instance. The file name is what counts, not the folder.
        std::string Build(std::string_view type) const override { return "/elsewhere/" + prefix + std::string(type) + ".data"; }
        std::string prefix;
    };
    Prefixed first("P-"), second("Q-");
    auto* controller = Start();
    // A null builder means the default names. Returning to P- and then to the default shows that
    // names used before are picked up again.
    const std::pair<IDataPathBuilder*, std::string> passes[] = {{nullptr, ""}, {&first, "P-"}, {&second, "Q-"}, {&first, "P-"}, {nullptr, ""}};
    int level = 0;
    for (const auto& [builder, prefix] : passes) {
        controller->SetDataPathBuilder(builder);
        // The level rises with each pass, so an old file cannot pass for a new one: P- is used in
        // passes 2 and 4, and its files have to hold 4 after the second use.
        ++level;
        for (FakeController* record : {a.get(), b.get(), c.get()}) record->data.level = level;
        ASSERT_TRUE(controller->SaveAll()) << level;
        for (const char* type : {"Game.A", "B", "Game.C"}) EXPECT_EQ(Level(prefix + type), level) << prefix << type;
    }
}
