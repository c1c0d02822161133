#pragma once
// One numbered step of a tutorial block; its plug-ins are the components on its object and
// below it.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Tutorial {

class ITutorialPointer;

class TutorialState final : public engine::Component {
public:
    using CompleteCallback = std::function<void(TutorialState&, const CompleteStateInfo&)>;
    using AnalyticsCallback = std::function<void(const nlohmann::json&)>;

    void StartState(CompleteCallback complete, AnalyticsCallback analytics);
    void AtCompleteState(const CompleteStateInfo& info);
    void SetDefaultState();
    // Puts a running or still waiting step down: its plug-ins end, a pending start is
    // dropped, and the step counts as inactive. Nothing for a step that is neither.
    void StopState();
    void ForceStopTutor() {}

    int ID() const { return m_ID; }
    bool IsActive() const { return m_IsActive; }
    bool IsCheckpoint() const { return m_Checkpoint; }
    // The step has a plug-in that shows the way (a finger, a help line); asked of the step a
    // block stands at, also while its start is still delayed.
    bool PointsTheWay() const;
    // One of its plug-ins that show the way has a target on the screen now.
    bool HasSomethingToShow() const;

    engine::Event<TutorialState*> OnStart;
    engine::Event<TutorialState*> OnComplete;

    int m_ID = 0;
    float m_InitDelay = 0;
    bool m_ExpectOneFrame = false;
    bool m_Checkpoint = true;

private:
    void InvokeInit(CompleteCallback complete, AnalyticsCallback analytics);
    void Unsubscribe();
    void StripName();

    bool m_IsActive = false;
    // Its plug-ins were initialised and have not been ended yet.
    bool m_PlugInsRunning = false;
    CompleteCallback m_CompleteCallback;
    std::vector<engine::Subscription> m_Elements;
    engine::RoutineHandle m_Waiting{};
    // A step's plug-ins are built with it and stay; found once.
    mutable int m_PointsTheWay = -1;
    mutable std::vector<ITutorialPointer*> m_Pointers;
};

}  // namespace Tutorial
