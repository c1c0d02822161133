/*
 * Drives one pass through its cycle: Configure ties each state to an entry action and to a time
 * condition for leaving it. Entering wait or progress sets a countdown under the pass id, whose
 * completion makes the machine check its conditions again. The entry actions write state, dates
 * and flags to the save record, from which a later launch picks its state. The record, the config
 * and the raw service pointers are not owned and must outlive this object.
 */
#include "battlepass/StateMachine/BattlePassStateMachineConfigurator.h"

#include <map>

#include "battlepass/Config/BattlePassConstants.h"
#include "battlepass/StateMachine/BattlePassStates.h"
#include "core/Hollin/Beans.h"
#include "core/StateMachine/PointState.h"
#include "core/StateMachine/Transition.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"

using namespace StateMachine::Mechanic;
using Utils::Timer::TimeMaster;

namespace {
std::shared_ptr<ITransition> To(StateKey key, std::function<bool()> predicate) { return std::make_shared<Transition>(std::move(key), std::move(predicate)); }
}  // namespace

BattlePassStateMachineConfigurator::BattlePassStateMachineConfigurator(BattlePassData& data, const BattlePassConfig& config, BattlePassStateMachineParts parts)
    : m_Data(data), m_Config(config), m_Parts(std::move(parts)) {}

BattlePassStateMachineConfigurator::~BattlePassStateMachineConfigurator() {
    // The countdown's completion must not reach a machine that is gone.
    if (m_Parts.m_TimeController) {
        m_Parts.m_TimeController->StopTimer(m_Config.m_Id);
        // The action is built anew here. std::function objects cannot be compared with each other,
        // so the owner and the name have to stay the same as in SetTimer for a match.
        m_Parts.m_TimeController->RemoveComplete(m_Config.m_Id, CheckAction());
    }
}

TimerAction BattlePassStateMachineConfigurator::CheckAction() {
    return TimerAction{this, "CheckCondition", [this] {
                           // The machine exists only after Configure.
                           if (m_Machine) m_Machine->CheckCondition();
                       }};
}

// The conditions and actions capture this object and references to its parts, so the returned
// machine must not be used after the configurator is destroyed.
FSM& BattlePassStateMachineConfigurator::Configure() {
    if (m_Machine) return *m_Machine;
    const auto wait = StateKey::Of<BattlePassStates::WaitState>();
    const auto available = StateKey::Of<BattlePassStates::AvailableState>();
    const auto progress = StateKey::Of<BattlePassStates::InProgressState>();
    const auto complete = StateKey::Of<BattlePassStates::CompleteState>();
    // These three parts are required and dereferenced unchecked; the service pointers may be null
    // and are tested before use.
    auto& t = *m_Parts.m_TimeChecker;
    auto& generator = *m_Parts.m_Generator;
    auto& show = *m_Parts.m_ShowChecker;
    std::map<StateKey, std::shared_ptr<IPointState>> states;
    // Without a start date the time checker reports both progress and wait time, so the first half
    // of the condition is what lets such a pass out. The show limit is tested only here, so it
    // blocks new runs but does not cut a current one short.
    states[wait] = std::make_shared<PointState>(
        PointState::TransitionList{To(available, [&t, &generator, &show] { return (t.IsProgressTime(generator) || !t.IsWaitTime(generator)) && show.IsShow(); })},
        [this] { return EnterWait(); });
    states[available] = std::make_shared<PointState>(PointState::TransitionList{To(progress, [&t, &generator] { return t.IsProgressTime(generator); })},
                                                     [this] { return EnterAvailable(); });
    states[progress] = std::make_shared<PointState>(PointState::TransitionList{To(complete, [&t, &generator] { return t.IsWaitTime(generator); })},
                                                    [this] { return EnterInProgress(); });
    // Complete has no condition of its own: its work is done on entry, and the pause is spent in
    // wait.
    states[complete] = std::make_shared<PointState>(PointState::TransitionList{To(wait, [] { return true; })}, [this] { return EnterComplete(); });
    m_Machine = std::make_unique<FSM>(std::move(states));
    return *m_Machine;
}

void BattlePassStateMachineConfigurator::Note(const char* word, const char* state) {
    engine::Debug::Log(std::string("BattlePassModule ") + word + " " + m_Config.m_Id);
    m_Data.SetState(state);
}

void BattlePassStateMachineConfigurator::LogEvent(const std::string& name, const nlohmann::json& parameters) const {
    // Without an analytics service the event is dropped.
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}

tasks::Task<> BattlePassStateMachineConfigurator::EnterWait() {
    Note("IsWaitPoint", WaitName);
    if (m_Parts.m_TimeController) {
        m_Parts.m_TimeController->StopTimer(m_Config.m_Id);
        // Wait and progress share one timer id, so the old countdown is stopped before the new one
        // is set.
        m_Parts.m_TimeController->SetTimer(m_Config.m_Id, m_Parts.m_Generator->GetTimeEnd(), {}, CheckAction());
    }
    if (m_Parts.m_ViewManager) m_Parts.m_ViewManager->ClearBattlePassSkin(m_Config.m_Id);
    co_return;
}

tasks::Task<> BattlePassStateMachineConfigurator::EnterAvailable() {
    Note("IsInAvailablePoint", AvailableName);
    // Clears the record before the next run; EnterInProgress then writes the new start date.
    m_Data.Reset();
    co_return;
}

// Handles both a new run and one resumed after a restart, told apart by WasInProgress. The first
// part decides what is special about this entry, the rest starts the services for both.
tasks::Task<> BattlePassStateMachineConfigurator::EnterInProgress() {
    Note("IsInProgressPoint", InProgressName);
    const DateTime now = TimeMaster::Now();
    m_Data.SetLastEnter(now);
    bool soonOver = false;
    // The copy lives in the coroutine and is also captured by the icon callback below.
    const std::string id = m_Config.m_Id;
    if (m_Data.WasInProgress()) {
        if (auto start = m_Data.StartPass()) {
            // A 7-day run (604800 s) begun 5.5 days ago has 1.5 days left, which is within the
            // default limit of 2.
            const double daysLeft = SpanToSeconds(*start + SecondsToSpan(m_Config.m_PassTimeProgress) - now) / 86400.0;
            // A pass already bought gets no warning, nor does one whose warning was already shown.
            soonOver = daysLeft <= m_Parts.m_MinDaysRunSoonOver && !m_Data.PassSoonStarted() && !m_Data.InappData().m_WasBought;
        }
    } else {
        m_Data.SetStartPass(now);
        if (m_Parts.m_ViewManager) {
            co_await m_Parts.m_ViewManager->AddBattlePassSkin(id);
            m_Parts.m_ViewManager->SetStartIndex(id);
            m_Parts.m_ViewManager->FirstStartBattlePass(id);
        }
        // The count is raised in EnterComplete, so the current run is not yet in it.
        LogEvent(id + BattlePassConstants::Start, {{BattlePassConstants::Try, m_Data.GetShowCount()}});
    }
    if (m_Parts.m_ViewManager) co_await m_Parts.m_ViewManager->AddBattlePassSkin(id);
    if (m_Parts.m_Manager) m_Parts.m_Manager->StartBattlePass();
    if (m_Parts.m_PushController) m_Parts.m_PushController->StartBattlePass(m_Config, m_Data);
    // The window waits until the skin is loaded and the manager started, though the decision was
    // made earlier.
    if (soonOver) {
        if (m_Parts.m_ViewManager) m_Parts.m_ViewManager->FirstSoonOverBattlePass(id);
        m_Data.SetPassSoonStarted(true);
    }
    // From here on a launch resumes or completes this run instead of waiting. It is set after the
    // branch above, which needs the old value.
    m_Data.SetWasInProgress(true);
    if (m_Parts.m_TimeController) {
        m_Parts.m_TimeController->StopTimer(id);
        m_Parts.m_TimeController->SetTimer(id, m_Parts.m_Generator->GetTimeProgress(), {}, CheckAction());
    }
    if (m_Parts.m_OfferController) m_Parts.m_OfferController->StartBattlePass(id);
    if (m_Parts.m_IconController) {
        auto* view = m_Parts.m_ViewManager;
        // Captured by value, because the icon can call this after the coroutine has ended.
        m_Parts.m_IconController->StartBattlePass(id, [view, id] {
            if (view) view->ShowBattlePassWindow(id);
        });
    }
    if (m_Parts.m_Observer) m_Parts.m_Observer->StartBattlePass();
}

tasks::Task<> BattlePassStateMachineConfigurator::EnterComplete() {
    Note("IsCompletePoint", CompleteName);
    const std::string id = m_Config.m_Id;
    // A launch can enter this state directly when the run ended while the game was closed, so the
    // skin and the manager are started here too.
    if (m_Parts.m_ViewManager) co_await m_Parts.m_ViewManager->AddBattlePassSkin(id);
    if (m_Parts.m_Manager) {
        m_Parts.m_Manager->StartBattlePass();
        // The level is read before the rewards are collected and the manager is switched off.
        LogEvent(id + BattlePassConstants::End, {{BattlePassConstants::TotalLvl, m_Parts.m_Manager->GetLevel()}});
        m_Parts.m_Manager->CollectRewards();
        m_Parts.m_Manager->OffBattlePass();
    }
    if (m_Parts.m_OfferController) m_Parts.m_OfferController->OffBattlePass(id);
    if (m_Parts.m_IconController) m_Parts.m_IconController->OffBattlePass(id);
    if (m_Parts.m_Observer) m_Parts.m_Observer->OffBattlePass();
    m_Data.SetLastEnter(TimeMaster::Now());
    // Cleared after the rewards are collected: while it is true, LaunchState picks progress or
    // complete, not wait.
    m_Data.SetWasInProgress(false);
    m_Data.AddShowCount();
}
