/*
 * Runs one countdown per pass index and calls the actions attached to that index at each tick and
 * at completion. SetTimer attaches the given actions and starts the index's TweenTimer, whose two
 * callbacks lead back to RunAll, which looks up the list by index at that moment. The lists are
 * kept apart from the timers, so actions can be attached before a countdown exists and outlast it.
 * m_Active tells an index with a countdown from one that merely still has a timer object.
 */
#include "battlepass/Timing/BattlePassTimeController.h"

#include <algorithm>

#include "core/TextLib.h"
#include "platform/engine/Log.h"

// A use count above one means a RunAll still holds the list, so the map's pointer moves to a fresh
// copy and the run keeps the old one. The count is dependable only while all calls come from one
// thread.
BattlePassTimeController::ActionList& BattlePassTimeController::Writable(std::shared_ptr<ActionList>& list) {
    if (!list)
        list = std::make_shared<ActionList>();
    else if (list.use_count() > 1)
        list = std::make_shared<ActionList>(*list);
    return *list;
}

void BattlePassTimeController::Add(std::shared_ptr<ActionList>& list, TimerAction action) {
    // Removing first means that adding an action again replaces its m_Run and moves it to the end
    // of the order.
    Remove(list, action);
    Writable(list).push_back(std::move(action));
}

void BattlePassTimeController::Remove(std::shared_ptr<ActionList>& list, const TimerAction& action) {
    auto same = [&](const TimerAction& a) { return a.SameAs(action); };
    // Leaving before Writable avoids making or copying a list when there is nothing to remove.
    if (!list || std::none_of(list->begin(), list->end(), same)) return;
    ActionList& actions = Writable(list);
    actions.erase(std::remove_if(actions.begin(), actions.end(), same), actions.end());
}

void BattlePassTimeController::SetTimer(const std::string& indexBattlePass, float workingTime, TimerAction onTick, TimerAction onComplete) {
    engine::Debug::Log("start timer index " + indexBattlePass + " time = " + std::to_string(workingTime));
    // A run that ended while the game was closed asks for a countdown in the past.
    workingTime = std::max(0.0f, workingTime);
    // Actions are attached before the countdown starts, so even its first tick finds them. An
    // action without m_Run is skipped and leaves the lists as they are.
    if (onTick) AddTick(indexBattlePass, std::move(onTick));
    if (onComplete) AddComplete(indexBattlePass, std::move(onComplete));
    auto& timer = m_Timers[indexBattlePass];
    if (!timer) timer = std::make_unique<TweenTimer>();
    m_Active.insert(indexBattlePass);
    // The index is captured by value because the callbacks outlive this call and its reference
    // parameter.
    timer->SetTimer(0, workingTime, [this, indexBattlePass] { RunAll(indexBattlePass, false); }, [this, indexBattlePass] {
        engine::Debug::Log("Timer index = " + indexBattlePass + " on complete");
        RunAll(indexBattlePass, true);
    });
}

void BattlePassTimeController::RunAll(const std::string& index, bool complete) {
    // Held, not copied: an action may set or stop timers and add or remove actions, which then
    // change a copy of the list (Writable).
    const auto& source = complete ? m_Completes : m_Ticks;
    auto it = source.find(index);
    if (it == source.end() || !it->second) return;
    const std::shared_ptr<const ActionList> actions = it->second;
    // If A and B are listed and A removes B, B still runs this time and is gone from the next run.
    for (const auto& action : *actions)
        if (action.m_Run) action.m_Run();
}

void BattlePassTimeController::StopTimer(const std::string& indexBattlePass) {
    engine::Debug::Log("stop timer index " + indexBattlePass);
    // The timer object stays: this may run inside its own completion.
    m_Active.erase(indexBattlePass);
    if (auto it = m_Timers.find(indexBattlePass); it != m_Timers.end()) it->second->KillTimer();
}

void BattlePassTimeController::AddTick(const std::string& indexBattlePass, TimerAction onTick) {
    engine::Debug::Log("Timer index = " + indexBattlePass + " on add tick");
    Add(m_Ticks[indexBattlePass], std::move(onTick));
}

void BattlePassTimeController::RemoveTickAction(const std::string& indexBattlePass, const TimerAction& onTick) {
    // Uses find, not operator[], so removing from an unknown index creates no entry.
    if (auto it = m_Ticks.find(indexBattlePass); it != m_Ticks.end()) Remove(it->second, onTick);
}

void BattlePassTimeController::AddComplete(const std::string& indexBattlePass, TimerAction onComplete) {
    engine::Debug::Log("Timer index = " + indexBattlePass + " on add complete");
    Add(m_Completes[indexBattlePass], std::move(onComplete));
}

void BattlePassTimeController::RemoveComplete(const std::string& indexBattlePass, const TimerAction& onComplete) {
    if (auto it = m_Completes.find(indexBattlePass); it != m_Completes.end()) Remove(it->second, onComplete);
}

float BattlePassTimeController::GetTime(const std::string& indexBattlePass) const {
    auto it = m_Timers.find(indexBattlePass);
    // The timer object outlives StopTimer, so finding one is not enough: the index must also be
    // active.
    if (it == m_Timers.end() || !m_Active.count(indexBattlePass)) return 0.0f;
    return std::max(0.0f, it->second->TimeLeft());
}

std::string BattlePassTimeController::GetTimeText(const std::string& indexBattlePass) const {
    // Each table looked in once: every card and the notice ask at each tick of their pass.
    if (!m_Active.count(indexBattlePass)) return {};
    auto it = m_Timers.find(indexBattlePass);
    // Completion does not clear m_Active, so a finished countdown still gets a text until
    // StopTimer is called.
    return TextLib::ToDaysTime(it == m_Timers.end() ? 0.0f : std::max(0.0f, it->second->TimeLeft()), true);
}
