/*
 * Runs one lesson as a chain of steps driven by its saved record. Init reads the record and waits
 * on activators, starts at step 0, resumes at the checkpoint or stays held back. ActivateState
 * starts a step with AtStateCompleted as its callback, which ends the block, hands over to
 * sub-blocks or activates the next step. The record must be bound before Init, and SetState keeps
 * its blocked flag in line.
 */
#include "tutorial/Tutorial/TutorialBlock.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalyticEvents.h"
#include "tutorial/Tutorial/ITutorialBlockActivator.h"
#include "tutorial/Tutorial/TutorialState.h"

namespace Tutorial {

std::string TutorialBlock::GetBlockName() const {
    // Cached on first use, because SetState later adds the state to the object's name: "Shop"
    // becomes "Shop (InProgress 0/3)" while this still returns "Shop".
    if (m_BlockName.empty()) m_BlockName = GetGameObject()->GetName();
    return m_BlockName;
}

std::string TutorialBlock::GetNameToData() const { return m_BlockData ? m_BlockData->m_Block : GetGameObject()->GetName(); }

TutorialBlock* TutorialBlock::Of(const engine::GameObject* object) {
    for (; object; object = object->GetParent())
        if (auto* block = object->GetComponent<TutorialBlock>()) return block;
    return nullptr;
}

int TutorialBlock::IdActiveState() const { return m_ActiveState ? m_ActiveState->ID() : -1; }

void TutorialBlock::Init() {
    GetBlockName();
    // Taken up again while a step runs (a starter, a restart): that step's plug-ins end
    // first, so that no second arrow or listener stays behind from it.
    if (m_ActiveState) m_ActiveState->StopState();
    m_ActiveState = nullptr;
    CollectStates();
    if (!m_BlockData) {
        DebugExtension::LogError(*this, "m_BlockData is null");
        return;
    }
    if (m_BlockData->m_IsCompleted) {
        SetState(BlockState::Completed);
    } else if (m_BlockData->m_IsStarted) {
        // The cast keeps the result signed: a block without steps gives -1, so even a saved 0 is
        // past the end. With three steps, a saved 3 exceeds 2 and the record is marked complete.
        if (m_BlockData->m_ActiveState > static_cast<int>(m_States.size()) - 1) {
            m_BlockData->m_IsCompleted = true;
            DebugExtension::Log(*this, "Tutorial: Block " + GetBlockName() + " Force completed");
        } else if (m_BlockData->m_IsBlocked) {
            // ActivateState is not used here, as its InProgress state would clear the record's
            // blocked flag; the checkpoint step starts and the block is then marked Blocked.
            const int checkpoint = m_BlockData->m_Checkpoint;
            m_ActiveState = checkpoint >= 0 && checkpoint < static_cast<int>(m_States.size()) ? m_States[checkpoint] : nullptr;
            StartActiveState();
            SetState(BlockState::Blocked);
            return;
        } else {
            // Resumes at the checkpoint, not at the last active step: with checkpoint 2 and active
            // step 4, play starts again from 2.
            ActivateState(m_BlockData->m_Checkpoint);
        }
    } else {
        m_ActivatorSubscriptions.clear();
        m_TutorialBlockActivators = GetGameObject()->GetComponents<ITutorialBlockActivator>();
        bool pending = false;
        // No early exit after the first pending one: each Init must run, since an activator may
        // begin listening for its condition there.
        for (ITutorialBlockActivator* activator : m_TutorialBlockActivators)
            if (!activator->Init(*m_HardTutorialController)) pending = true;
        if (pending) {
            SetState(BlockState::Waiting);
            for (ITutorialBlockActivator* activator : m_TutorialBlockActivators)
                m_ActivatorSubscriptions.push_back(
                    activator->OnConditionCompleted().Subscribe([this](ITutorialBlockActivator* sender) { AtActivatorConditionComplete(sender); }));
        } else {
            m_BlockData->m_IsStarted = true;
            StartBlock();
        }
    }
    m_IsInit = true;
    OnInit.Invoke();
}

void TutorialBlock::AtActivatorConditionComplete(ITutorialBlockActivator*) {
    // Recounted from the activators, not tallied per signal, so a repeated signal cannot count
    // twice. With two of three satisfied the name ends in "(Waiting 2/3)".
    const auto satisfied = std::count_if(m_TutorialBlockActivators.begin(), m_TutorialBlockActivators.end(),
                                         [](ITutorialBlockActivator* activator) { return activator->IsConditionCompleted(); });
    if (satisfied == static_cast<long>(m_TutorialBlockActivators.size())) {
        m_ActivatorSubscriptions.clear();
        StartBlock();
        return;
    }
    SetState(BlockState::Waiting);
    GetGameObject()->SetName(fmt::format("{} (Waiting {}/{})", GetBlockName(), satisfied, m_TutorialBlockActivators.size()));
}

void TutorialBlock::StartBlock() {
    ActivateState(DefaultStartState);
    OnStart.Invoke(this);
}

void TutorialBlock::ActivateState(int id) {
    // The state goes first because a step may finish while it is being started, and
    // AtStateCompleted does not advance a block it still sees as Blocked.
    SetState(BlockState::InProgress, id, static_cast<int>(m_States.size()));
    m_ActiveState = id >= 0 && id < static_cast<int>(m_States.size()) ? m_States[id] : nullptr;
    StartActiveState();
}

void TutorialBlock::StartActiveState() {
    if (!m_ActiveState) {
        DebugExtension::LogError(*this, "tutorial state broken! Сообщите разрабу шаги, которые к этому привели");
        return;
    }
    m_ActiveState->StartState([this](TutorialState& step, const CompleteStateInfo& info) { AtStateCompleted(step, info); },
                              [this](const nlohmann::json& parameters) { SendAnalytics(parameters); });
}

void TutorialBlock::SetState(BlockState state, int stepId, int stepCount) {
    m_BlockState = state;
    if (state == BlockState::InProgress)
        GetGameObject()->SetName(fmt::format("{} (InProgress {}/{})", GetBlockName(), stepId, stepCount));
    else
        GetGameObject()->SetName(GetBlockName() + " (" + ToString(state) + ")");
    if (m_BlockData) m_BlockData->m_IsBlocked = state == BlockState::Blocked;
}

void TutorialBlock::AtStateCompleted(TutorialState& step, const CompleteStateInfo& info) {
    const std::string prefix = "_Tutor " + GetBlockName() + "." + step.GetGameObject()->GetName();
    DebugExtension::Log(*this, prefix + " was completed");
    if (info.CompleteBlock()) {
        DebugExtension::Log(*this, prefix + " info.CompleteBlock == true");
        SetState(BlockState::Completed);
        if (m_BlockData) m_BlockData->m_IsCompleted = true;
        OnComplete.Invoke(this);
        OnForceSave.Invoke();
        return;
    }
    const int next = info.JustNextState() ? step.ID() + 1 : info.CertainStep();
    DebugExtension::Log(*this, fmt::format("_Tutor {}.{} nextStateId = {}", GetBlockName(), step.GetGameObject()->GetName(), next));
    // Leaving step 0 of a block with sub-blocks does not advance it here: the turn passes to the
    // listeners of OnNextStep, and the save is asked for after they have run.
    if (next == 1 && !m_TutorialBlocks.empty() && m_CanBeBlocked) {
        OnNextStep.Invoke(this);
        DebugExtension::Log(*this, prefix + " OnNextStep invoke");
        OnForceSave.Invoke();
        return;
    }
    if (m_BlockState == BlockState::Blocked || !m_BlockData) return;
    // Stored before the range check: if the last of three steps just asks for the next one, 3 is
    // kept and the next Init of a started record marks it complete. To end the block at once, a
    // step must report CompleteBlock.
    m_BlockData->m_ActiveState = next;
    if (next < 0 || next >= static_cast<int>(m_States.size())) {
        DebugExtension::LogError(*this, "tutorial state broken! Сообщите разрабу шаги, которые к этому привели");
        return;
    }
    // The saved resume point moves only at checkpoint steps. Marking the record started makes a
    // later Init resume there instead of asking the activators again.
    if (m_States[next]->IsCheckpoint()) {
        m_BlockData->m_IsStarted = true;
        m_BlockData->m_Checkpoint = next;
    }
    DebugExtension::Log(*this, prefix + " ActivateState Next State");
    ActivateState(next);
}

void TutorialBlock::CompleteBlock() {
    SetState(BlockState::Completed);
    if (m_BlockData) m_BlockData->m_IsCompleted = true;
    // This call may come while a step is still running, so the steps are reset before listeners
    // hear of the end.
    ResetStates();
    OnComplete.Invoke(this);
    OnForceSave.Invoke();
}

bool TutorialBlock::IsBlockComplete() const {
    if (!m_BlockData) {
        DebugExtension::LogError(*this, "m_BlockData is null");
        return false;
    }
    if (m_MaxShowTutorial == -1) return m_BlockData->m_IsCompleted;
    // Strictly greater: with a limit of 2, a count of 2 is still incomplete and 3 is complete.
    if (OnCheckShowCount) return OnCheckShowCount(m_BlockName) > m_MaxShowTutorial;
    return false;
}

void TutorialBlock::ResetStates() {
    for (TutorialState* state : m_States) state->SetDefaultState();
}

void TutorialBlock::CollectStates() {
    m_States = GetGameObject()->GetComponentsInChildren<TutorialState>();
    // A block's own object holds no step.
    std::erase_if(m_States, [this](TutorialState* state) { return state->GetGameObject() == GetGameObject(); });
    // Ids double as indexes into this list, so they must run from 0 without gaps. With ids 0, 1,
    // 3, finishing 3 asks for index 4 of three entries and no step follows.
    std::stable_sort(m_States.begin(), m_States.end(), [](TutorialState* a, TutorialState* b) { return a->ID() < b->ID(); });
}

void TutorialBlock::SetDefault(bool force) {
    CollectStates();
    if (m_BlockData && !m_BlockData->m_IsCompleted && (force || m_UniqueForAllLocations)) ResetStates();
}

void TutorialBlock::CancelTutor() {
    for (TutorialState* state : m_States) state->ForceStopTutor();
}

void TutorialBlock::SendAnalytics(const nlohmann::json& parameters) {
    if (!m_BlockData || !m_ActiveState) return;
    auto& achieved = m_BlockData->m_AchievedStates;
    const int id = m_ActiveState->ID();
    if (std::find(achieved.begin(), achieved.end(), id) != achieved.end()) return;
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent(AnalyticEventName, parameters, services::AnalyticType::ProductAnalytics);
    // Noted even when no analytics service was found; a step replayed from a checkpoint is not
    // reported twice for the same record.
    achieved.push_back(id);
}

}  // namespace Tutorial
