#pragma once
// Skips its step when the skip condition on its object or below it holds as the step starts.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Tutorial {

class TutorialSkipper final : public engine::Component {
public:
    void StartState() {
        // Without a skip condition there is nothing to ask: the step runs.
        m_ConditionSkip = GetGameObject()->GetComponentInChildren<Core::Tutorial::IConditionSkip>();
        if (m_ConditionSkip && m_ConditionSkip->CheckSkipTutor()) OnSkipState.Invoke(m_CompleteInfo);
    }

    engine::Event<CompleteStateInfo> OnSkipState;
    CompleteStateInfo m_CompleteInfo;

private:
    Core::Tutorial::IConditionSkip* m_ConditionSkip = nullptr;
};

}  // namespace Tutorial
