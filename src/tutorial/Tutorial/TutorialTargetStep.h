#pragma once
// A step's plug-in that points the arrow at one target and finishes the step once what the
// tap does has happened (a shaft bought, a window open, a manager hired). The target and the
// test are asked anew every frame, so the arrow follows a target that appears, moves or goes.
// A window over the target (one the target is not in, such as a reward popup) puts the arrow
// and the help line away until it closes; so does another lesson that has the finger.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"
#include "tutorial/Tutorial/ITutorialElement.h"
#include "tutorial/Tutorial/ITutorialPointer.h"

namespace Tutorial {

class TutorialTargetStep final : public engine::Component,
                                 public ITutorialElement,
                                 public ITutorialStateInit,
                                 public ITutorialAnalytic,
                                 public ITutorialPointer {
public:
    engine::Event<CompleteStateInfo>& OnCompleteState() override { return m_OnCompleteState; }
    const CompleteStateInfo& CompleteInfo() const override { return m_CompleteInfo; }
    void Init() override;
    void End() override;
    nlohmann::json GetAnalyticParameters() override { return {{"State", m_StateName}}; }

    // The object to tap now, or null while there is none to point at or a window covers it.
    engine::GameObject* Target() const;
    bool IsRunning() const { return m_Running; }
    bool HasSomethingToShow() const override;
    ITutorialArrowClick* Arrow() const { return m_Arrow; }

    std::function<engine::GameObject*()> m_FindTarget;
    std::function<bool()> m_IsDone;
    CompleteStateInfo m_CompleteInfo;
    TutorialArrowSettings m_ArrowSettings;
    // The step's name in the analytics event.
    std::string m_StateName;
    // The localization key of the help line shown while the step runs; none when empty.
    std::string m_HintKey;

protected:
    void Update() override;

private:
    bool Check();
    void ReturnArrow();
    void ShowHint(bool shown);

    engine::Event<CompleteStateInfo> m_OnCompleteState;
    ITutorialArrowClick* m_Arrow = nullptr;
    // Both go with the target when it is destroyed; the arrow is then not handed back.
    engine::Ref<engine::GameObject> m_ArrowObject;
    engine::Ref<engine::GameObject> m_ArrowParent;
    bool m_Running = false;
    bool m_HintShown = false;
};

}  // namespace Tutorial
