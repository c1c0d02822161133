/*
 * Keeps track of which event tasks are done and pays them when the event ends. Openings and
 * upgrades reported by MinesController reach the two CheckTaskComplete overloads, which set flags
 * in m_Data while the player is on the event island. m_Descriptions joins those flags with the
 * task configs and is rebuilt after they change, because the payout reads from it.
 * Instance_OnEndEvent grants the rewards, resets the record and saves first; only then does a
 * tween sequence show the reward windows and the preview of the next event.
 */
#include "events/EventMine/TasksEventController.h"

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "events/EventMine/EventMineController.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Mines/MinesController.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/RewardMaster.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

namespace {
// Both values are 0 when there is no event controller.
nlohmann::json EventParameters() {
    EventMineController* events = EventMineController::Instance();
    return {{"skin_id", events ? events->Data().CurrentEventIndex : 0}, {"skin_repeat_number", events ? events->RepeatNumber() : 0}};
}

void SendAnalytics(const std::string& name, nlohmann::json parameters) {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}
}  // namespace

void TasksEventController::SetBigConfig(std::shared_ptr<const TaskEventBigConfig> config) {
    // Null is replaced by an empty list, so the other methods can use m_BigConfig without a test.
    // The flag below keeps Load from replacing this list with the asset.
    m_BigConfig = config ? std::move(config) : std::make_shared<TaskEventBigConfig>();
    m_BigConfigSet = true;
    BuildDescriptions();
}

void TasksEventController::Load(std::unique_ptr<::Data> data) {
    // The task list has to be there before the record is handled, since SetDefaultData makes one
    // entry per configured task.
    if (!m_BigConfigSet) SetBigConfig(TaskEventBigConfig::Load());
    auto* record = dynamic_cast<TaskEventsData*>(data.get());
    // No data at all leads to the defaults quietly; only a record of another type is logged.
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (!record) {
        SetDefaultData();
        return;
    }
    m_Data = *record;
    BuildDescriptions();
}

void TasksEventController::SetDefaultData() {
    m_Data = TaskEventsData();
    const auto& tasks = m_BigConfig->TaskEventConfigs();
    for (std::size_t i = 0; i < tasks.size(); ++i) m_Data.taskEventDatas.push_back({false, static_cast<int>(i)});
    BuildDescriptions();
}

// The entries point into m_BigConfig, so this must also run whenever that list is replaced, or
// they would refer to the old one.
void TasksEventController::BuildDescriptions() {
    m_Descriptions.clear();
    for (const TaskEventData& task : m_Data.taskEventDatas) {
        const TaskEventConfig* config = m_BigConfig->GetConfigById(task.Id);
        // A saved task the list no longer has is dropped from what the window shows.
        if (config) m_Descriptions.push_back({task, config});
    }
}

OperationStatus TasksEventController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

// Flags already saved are kept: with 5 saved entries and 7 configured tasks, ids 5 and 6 are added
// as not done.
OperationStatus TasksEventController::Initing() {
    // The saved list follows the task list: an older save of a shorter list gets its new tasks.
    for (std::size_t i = m_Data.taskEventDatas.size(); i < m_BigConfig->TaskEventConfigs().size(); ++i)
        m_Data.taskEventDatas.push_back({false, static_cast<int>(i)});
    BuildDescriptions();
    if (auto* mines = MinesController::Instance()) {
        m_Upgraded = mines->OnUpgraded().Subscribe([this](int shaft, int level) { CheckTaskComplete(shaft, level); });
        m_Added = mines->OnMineAdded().Subscribe([this](int shaft) { CheckTaskComplete(shaft); });
    }
    return MasterFSM::kDone;
}

// The mine handlers capture this, so both subscriptions are given up here along with a running
// sequence.
void TasksEventController::OnDestroy() {
    if (m_EndSequence) m_EndSequence->Kill();
    m_EndSequence = nullptr;
    m_Upgraded = {};
    m_Added = {};
}

bool TasksEventController::OnEventIsland() const {
    const LocationsController* locations = LocationsController::Instance();
    return locations && locations->CurrentIsland() == Island::EventLocation;
}

void TasksEventController::SendTaskAnalytics(int id) const {
    nlohmann::json parameters = EventParameters();
    parameters["task#"] = id;
    SendAnalytics("event_task", std::move(parameters));
}

// Does not look whether the task was done before; both callers test IsDone first.
void TasksEventController::MarkDone(TaskEventData& task) {
    task.IsDone = true;
    SendTaskAnalytics(task.Id);
}

void TasksEventController::CheckTaskComplete(int shaftIndex, int level) {
    // The mine events carry just a shaft and a level, so the island check is what keeps progress
    // on an ordinary mine from counting for the event.
    if (!OnEventIsland()) return;
    for (TaskEventData& task : m_Data.taskEventDatas) {
        const TaskEventConfig* config = m_BigConfig->GetConfigById(task.Id);
        // Reaching a level also meets the lower ones: an upgrade to 12 completes open tasks of
        // this shaft for 5 and for 10.
        if (config && config->numberShaft == shaftIndex && !task.IsDone && config->level <= level) MarkDone(task);
    }
    MaximumCheck();
    BuildDescriptions();
}

void TasksEventController::CheckTaskComplete(int shaftIndex) {
    if (!OnEventIsland()) return;
    // Shafts are counted from 0 in the code and from 1 in the log and analytics: index 0 is
    // reported as 1.
    DebugExtension::Log(*this, fmt::format("event_shaft_open {0}", shaftIndex + 1));
    nlohmann::json parameters = EventParameters();
    parameters["shaft№"] = shaftIndex + 1;
    SendAnalytics("event_shaft_open", std::move(parameters));
    if (const TaskEventConfig* config = m_BigConfig->GetGonfigByNumberShaft(shaftIndex); config && config->level <= 0)
        for (TaskEventData& task : m_Data.taskEventDatas)
            if (task.Id == config->id && !task.IsDone) MarkDone(task);
    MaximumCheck();
    BuildDescriptions();
}

// Handles the last two tasks, which are found by position and not by shaft or level. With 8
// entries, full levels mark entry 6, and entry 7 as well if the player joined recently enough.
void TasksEventController::MaximumCheck() {
    const MinesController* mines = MinesController::Instance();
    if (!mines || !mines->AllLvlMaxed()) return;
    const int count = static_cast<int>(m_Data.taskEventDatas.size());
    auto mark = [&](int id) {
        // A list of one entry gives count - 2 = -1, and an empty one gives negative ids for both
        // calls; these are skipped.
        if (id < 0 || id >= count) return;
        TaskEventData& task = m_Data.taskEventDatas[static_cast<std::size_t>(id)];
        task.IsDone = true;
        SendTaskAnalytics(task.Id);
    };
    mark(count - 2);
    const EventMineController* events = EventMineController::Instance();
    if (events && events->SuperTaskTimeCheck()) mark(count - 1);
}

IGetRewardEventWindow* TasksEventController::Window() { return m_Window.Get(); }

// Pays the done tasks and then plays the windows. The grants do not depend on the sequence, so
// killing it or closing the game midway costs the player only the display.
void TasksEventController::Instance_OnEndEvent() {
    // A second claim while the rewards play pays nothing more: the list is already reset.
    std::vector<const TaskEventConfig*> paid;
    // Collected before SetDefaultData, which clears the flags and rebuilds m_Descriptions. The
    // config pointers outlive that, as they belong to m_BigConfig.
    for (const TaskEventDescription& description : m_Descriptions)
        if (description.Data.IsDone && description.Config) paid.push_back(description.Config);
    RewardMaster* rewards = RewardMaster::Instance();
    // The event (its theme and start) and the task name each payment in the journal of grants.
    const EventMineController* event = EventMineController::Instance();
    // Built before OnRewardsPaid is called, so the journal carries the theme index and start of
    // the event being paid.
    const std::string eventName =
        event ? fmt::format("mine {0} {1}", event->Data().CurrentEventIndex, FormatRoundTrip(event->Data().TimeStart())) : std::string("mine -");
    for (const TaskEventConfig* config : paid) {
        for (const RewardEvent& reward : config->rewardEvents) {
            if (rewards) rewards->AddReward(reward.rewardType, reward.amountReward, false);
            else DebugExtension::LogError(*this, "no reward master: a task reward is lost");
        }
        GrantsJournal::Record("event", fmt::format("{0} task {1}", eventName, config->id));
    }
    // The reset and OnRewardsPaid both come before SaveAll. Saved the other way round, the record
    // would still hold done tasks after their rewards were granted, and they could be paid again
    // after a restart.
    SetDefaultData();
    if (EventMineController* events = EventMineController::Instance()) events->OnRewardsPaid();
    // The payout and the record that says so reach the disk in one pass.
    if (auto* data = m_DataController.Get()) data->SaveAll();

    // A sequence left from an earlier end is stopped, so that two do not drive the same window.
    if (m_EndSequence) m_EndSequence->Kill();
    // The windows only show what was paid; they keep their configs by value.
    std::vector<TaskEventConfig> shown;
    for (const TaskEventConfig* config : paid) shown.push_back(*config);
    engine::Ref<TasksEventController> self(this);
    auto sequence = tween::Sequence::Create();
    for (const TaskEventConfig& config : shown) {
        // With two paid tasks, the windows open at 0 and at one kRewardWindowPause, and the
        // closing step runs at two. With none paid, the closing step comes first. Each callback
        // tests self because the controller may be gone by then.
        sequence->AppendCallback([self, config] {
            if (!self) return;
            if (IGetRewardEventWindow* window = self->Window()) {
                window->SetWindow(config, false);
                window->ShowWindow();
            }
        });
        sequence->AppendInterval(kRewardWindowPause);
    }
    sequence->AppendCallback([self] {
        if (!self) return;
        self->OnEndEventShow.Invoke();
        if (IGetRewardEventWindow* window = self->Window()) window->CloseWindow();
    });
    sequence->AppendInterval(kPreviewPause);
    sequence->AppendCallback([self] {
        if (!self) return;
        // The sequence has reached its last step, so the member is cleared and a later end or
        // OnDestroy has nothing to kill.
        self->m_EndSequence = nullptr;
        if (EventMineController* events = EventMineController::Instance()) events->ShowPreviewWindow();
    });
    sequence->SetTarget(this);
    m_EndSequence = sequence;
}
