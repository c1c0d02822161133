#pragma once
// The tasks of the running event mine: a task is marked done as the player opens and upgrades
// the event mine's shafts; at the end of the event every done task pays its rewards and its
// reward window plays, one after another, and the list starts again for the next event.
//
// The rewards of an event are paid in one go, in the same frame and save pass as the record
// that says so, before the windows play: a game closed or killed while they play neither loses
// nor repeats a reward.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/EventMine/TaskEventConfig.h"
#include "events/EventMine/TaskEventsData.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"

class IGetRewardEventWindow;

struct TaskEventDescription {
    TaskEventData Data;
    const TaskEventConfig* Config = nullptr;
};

class TasksEventController final : public SoloController<TasksEventController>, public MasterFSM::IControlEntity, public IDataController, public Hollin::Injectable {
public:
    static constexpr float kRewardWindowPause = 1.6f;
    static constexpr float kPreviewPause = 0.5f;

    // The end of an event has shown its rewards.
    engine::Event<> OnEndEventShow;

    const std::vector<TaskEventDescription>& Descriptions() const { return m_Descriptions; }
    const TaskEventsData& Data() const { return m_Data; }
    const TaskEventBigConfig& BigConfig() const { return *m_BigConfig; }
    // In place of the built-in task list (tests).
    void SetBigConfig(std::shared_ptr<const TaskEventBigConfig> config);

    int LoadOrder() const override { return 11; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "TasksEventController"; }
    std::string RecordTypeName() const override { return TaskEventsData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    void SetDefaultData();
    // After a shaft of the current mine reached `level`.
    void CheckTaskComplete(int shaftIndex, int level);
    // After a shaft of the current mine was opened.
    void CheckTaskComplete(int shaftIndex);
    // The end of the event (or the player's early claim): pays and shows the done tasks.
    void Instance_OnEndEvent();
    // Whether the end-of-event windows are playing.
    bool IsShowingEnd() const { return m_EndSequence != nullptr; }

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    void BuildDescriptions();
    void MarkDone(TaskEventData& task);
    void SendTaskAnalytics(int id) const;
    void MaximumCheck();
    bool OnEventIsland() const;
    IGetRewardEventWindow* Window();

    TaskEventsData m_Data;
    std::shared_ptr<const TaskEventBigConfig> m_BigConfig = std::make_shared<TaskEventBigConfig>();
    bool m_BigConfigSet = false;
    std::vector<TaskEventDescription> m_Descriptions;
    std::shared_ptr<tween::Sequence> m_EndSequence;
    engine::Subscription m_Upgraded;
    engine::Subscription m_Added;
    Hollin::Inject<Controllers::DataLoading::DataController> m_DataController{this};
    // The window the finished tasks' rewards play in; without it they are paid unseen.
    Hollin::InjectOptional<IGetRewardEventWindow> m_Window{this};
};

HOLLIN_CLASS(TasksEventController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", 2500));
