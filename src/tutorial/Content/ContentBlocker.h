/*
 * Initialize is the way in: it runs the completed action for a met condition, or else hooks the
 * condition, starts it and shows the closed state if it is still unmet.
 */
#pragma once
// One gate of the interface: its condition and what it shows while closed and once open.
#include <string>

#include "platform/engine/Event.h"
#include "tutorial/Content/ContentBlockerData.h"
#include "tutorial/Content/Conditions/ICondition.h"

namespace Content {

namespace Actions {
class ActionBase;
}

class ContentBlocker {
public:
    ContentBlocker(std::string saveId, Conditions::ICondition* condition, Actions::ActionBase* unfinished, Actions::ActionBase* completed,
                   ContentBlockerData* data)
        : _saveId(std::move(saveId)), _condition(condition), _unfinished(unfinished), _completeAction(completed), _data(data) {}

    void Initialize();
    void InitializeCondition();
    void ValidateConditionState();
    void ExecuteCompletedAction();
    void ExecuteUnfinishedAction();
    void SaveData();

    Conditions::ICondition* Condition() const { return _condition; }
    const std::string& SaveId() const { return _saveId; }

private:
    std::string _saveId;
    // The condition, the actions and the record are borrowed and must outlive the gate's use of
    // them.
    Conditions::ICondition* _condition;
    Actions::ActionBase* _unfinished;
    Actions::ActionBase* _completeAction;
    ContentBlockerData* _data;
    engine::Subscription m_CompletedAction;
    // Dropped after the first completion, while m_CompletedAction stays hooked, so later
    // completions run the action again.
    engine::Subscription m_Save;
};

}  // namespace Content
