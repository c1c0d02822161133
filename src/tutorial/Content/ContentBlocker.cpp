/*
 * Decides which of a gate's two actions runs and records the opening once. A condition already
 * met, for instance from the record, skips the subscriptions, so nothing is saved again for it.
 */
#include "tutorial/Content/ContentBlocker.h"

#include "tutorial/Content/Actions/ActionBase.h"

namespace Content {

void ContentBlocker::Initialize() {
    if (!_condition) return;
    if (_condition->IsCompleted()) return ExecuteCompletedAction();
    InitializeCondition();
    ValidateConditionState();
}

void ContentBlocker::InitializeCondition() {
    // Both hooks must precede the condition's Initialize, which may complete inside the call;
    // hooked later, they would miss it.
    m_CompletedAction = _condition->onCompleted().Subscribe([this] { ExecuteCompletedAction(); });
    m_Save = _condition->onCompleted().Subscribe([this] { SaveData(); });
    _condition->Initialize();
}

void ContentBlocker::ValidateConditionState() {
    if (!_condition->IsCompleted()) ExecuteUnfinishedAction();
}

void ContentBlocker::ExecuteCompletedAction() {
    if (_completeAction) _completeAction->Execute();
}

void ContentBlocker::ExecuteUnfinishedAction() {
    if (_unfinished) _unfinished->Execute();
}

void ContentBlocker::SaveData() {
    // At most one entry for each gate and run; the opened content keeps being shown.
    m_Save = {};
    if (_data) _data->AddSave({_saveId, _condition->IsCompleted()});
}

}  // namespace Content
