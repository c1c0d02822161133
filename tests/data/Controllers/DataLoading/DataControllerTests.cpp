#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Application.h"

using namespace Controllers::DataLoading;
using SaveTests::SampleData;

namespace {

std::vector<std::string> g_LoadLog;

class FakeController final : public IDataController, public IForceSaveRequester {
public:
    FakeController(std::string type, int order) : m_Type(std::move(type)), m_Order(order) {}
    int LoadOrder() const override { return m_Order; }
    std::unique_ptr<Data> GetSave() override {
        if (failSave) throw std::runtime_error("record broken");
        return std::make_unique<SampleData>(data);
    }
    void Load(std::unique_ptr<Data> loaded) override {
        g_LoadLog.push_back(m_Type + (loaded ? " record" : " null"));
        if (auto* typed = dynamic_cast<SampleData*>(loaded.get())) data = *typed;
        else data.SetDefault();
    }
    std::string_view DataTypeName() const override { return m_Type; }
    std::string RecordTypeName() const override { return SampleData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return forceSave; }

    SampleData data;
    bool failSave = false;
    engine::Event<> forceSave;

private:
    std::string m_Type;
    int m_Order;
};

class DataControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_LoadLog.clear();
        a = std::make_unique<FakeController>("Game.A", 10);
        b = std::make_unique<FakeController>("B", 0);
        c = std::make_unique<FakeController>("Game.C", 10);
    }
    DataController* Start() {
        auto* go = engine::GameObject::Create("DataController");
        auto* controller = go->AddComponent<DataController>();
        controller->SetDataControllers({a.get(), b.get(), c.get()});
        controller->SetForceSaveRequesters({a.get()});
        controller->Initing();
        return controller;
    }
    std::string File(const std::string& type) const { return (m_DataDir / "Data" / (type + ".data")).string(); }
    int Level(const std::string& type) {
        auto record = DataLoaderFromFile().Load<SampleData>(File(type));
        return record ? record->level : -1;
    }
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
    controller->WaitForWorker();
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    Seconds(0.2);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 5);
    EXPECT_EQ(Level("B"), 1);
    EXPECT_TRUE(m_Log.Contains("Auto save"));
    a->data.level = 6;
    Seconds(59);
    controller->WaitForWorker();
    EXPECT_EQ(Level("Game.A"), 5);
    Seconds(1.1);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 6);
    controller->StopAutoSave();
    a->data.level = 7;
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
    a->forceSave.Invoke();
    controller->WaitForWorker();
    EXPECT_EQ(Level("Game.A"), 2);
    Seconds(4.1);
    Settle(controller);
    EXPECT_EQ(Level("Game.A"), 3);
    EXPECT_EQ(m_Log.Count("Force save"), 2);
}

TEST_F(DataControllerTest, FailureAtOneControllerStillWritesTheOthers) {
    auto* controller = Start();
    a->failSave = true;
    b->data.level = 8;
    c->data.level = 9;
    controller->SaveAll();
    EXPECT_EQ(Level("B"), 8);
    EXPECT_EQ(Level("Game.C"), 9);
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    EXPECT_FALSE(m_Log.Contains("Save All"));
    EXPECT_TRUE(m_Log.Contains("not saved: Game.A"));
}

TEST_F(DataControllerTest, RecordsComeBackOnTheNextStartAndMigrationHelpers) {
    auto* controller = Start();
    b->data.level = 4;
    controller->SaveAll();
    g_LoadLog.clear();
    b->data.SetDefault();
    Start();
    EXPECT_EQ(b->data.level, 4);
    EXPECT_EQ(controller->GetSave("B")->RecordTypeName(), std::string("SaveTests.SampleData"));
    EXPECT_NE(controller->Load("B"), nullptr);
    controller->DeleteData("B");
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
    engine::Application::SetFocus(false);
    EXPECT_FALSE(std::filesystem::exists(File("Game.A")));
    engine::Application::SetFocus(true);
    focus->PostInit();
    engine::Application::SetFocus(false);
    EXPECT_EQ(Level("Game.A"), 11);
    a->data.level = 12;
    engine::Application::Quit();
    EXPECT_EQ(exit.calls, 1);
    EXPECT_EQ(Level("Game.A"), 12);
}

TEST_F(DataControllerTest, DeleteAllDataIsNotUndoneByTheQuitSave) {
    auto* controller = Start();
    auto* focus = controller->GetGameObject()->AddComponent<FocusController>();
    focus->SetDataController(controller);
    controller->SaveAll();
    controller->DeleteAllData();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "Data"));
    EXPECT_TRUE(m_Log.Contains("Data deleted"));
}
