/*
 * Runs one step from its start, delayed or not, to its completion. StartState leads to InvokeInit,
 * which subscribes to the elements, initialises the plug-ins and then asks the skippers. The first
 * completion signal goes to AtCompleteState, which ends the plug-ins before it tells the callback.
 * m_IsActive is the gate that keeps later signals from completing the step twice.
 */
#include "tutorial/Tutorial/TutorialState.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/Tutorial/ITutorialPointer.h"
#include "tutorial/Tutorial/TutorialSkipper.h"

namespace Tutorial {

namespace {
// The arguments are taken by value so that the coroutine's frame owns them while it is suspended.
engine::Routine Deferred(bool twoFrames, double delay, std::function<void()> then) {
    if (twoFrames) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitForSeconds{delay};
    }
    then();
}
}  // namespace

bool TutorialState::PointsTheWay() const {
    // -1 means not searched yet; an empty search is stored as 0, so it is not repeated either.
    if (m_PointsTheWay < 0) {
        m_Pointers = GetGameObject()->GetComponentsInChildren<ITutorialPointer>(true);
        m_PointsTheWay = m_Pointers.empty() ? 0 : 1;
    }
    return m_PointsTheWay == 1;
}

bool TutorialState::HasSomethingToShow() const {
    if (!PointsTheWay()) return false;
    for (const ITutorialPointer* pointer : m_Pointers)
        if (pointer->HasSomethingToShow()) return true;
    return false;
}

void TutorialState::StartState(CompleteCallback complete, AnalyticsCallback analytics) {
    engine::GameObject* object = GetGameObject();
    object->SetName(">>>" + object->GetName());
    // A second start replaces one still waiting, so InvokeInit does not run for both.
    StopCoroutine(m_Waiting);
    m_Waiting = {};
    if (!m_ExpectOneFrame && m_InitDelay <= 0) {
        InvokeInit(std::move(complete), std::move(analytics));
        return;
    }
    m_Waiting = StartCoroutine(Deferred(m_ExpectOneFrame, m_InitDelay, [this, complete = std::move(complete), analytics = std::move(analytics)] {
        // Cleared before InvokeInit, which may complete the step and start it again; StartState
        // would otherwise stop the very routine it is running in.
        m_Waiting = {};
        InvokeInit(complete, analytics);
    }));
}

void TutorialState::InvokeInit(CompleteCallback complete, AnalyticsCallback analytics) {
    m_IsActive = true;
    OnStart.Invoke(this);
    m_CompleteCallback = std::move(complete);
    engine::GameObject* object = GetGameObject();
    if (auto* analytic = object->GetComponentInChildren<ITutorialAnalytic>(); analytic && analytics) {
        const nlohmann::json parameters = analytic->GetAnalyticParameters();
        if (!parameters.is_null()) analytics(parameters);
    }
    m_Elements.clear();
    m_PlugInsRunning = true;
    // Subscribed before any Init runs, because an element may signal completion from inside its
    // Init.
    for (ITutorialElement* element : object->GetComponentsInChildren<ITutorialElement>())
        m_Elements.push_back(element->OnCompleteState().Subscribe([this](CompleteStateInfo info) {
            if (m_IsActive) AtCompleteState(info);
        }));
    for (ITutorialStateInit* init : object->GetComponentsInChildren<ITutorialStateInit>()) {
        if (!init) {
            engine::Debug::LogError("сообщите разработчику, что вы сделали, чтобы увидеть это сообщение");
            continue;
        }
        // An element may already have finished the step from its Init.
        if (m_IsActive) init->Init();
    }
    if (!m_IsActive) return;
    const auto skippers = object->GetComponentsInChildren<TutorialSkipper>();
    for (TutorialSkipper* skipper : skippers)
        m_Elements.push_back(skipper->OnSkipState.Subscribe([this](CompleteStateInfo info) {
            if (m_IsActive) AtCompleteState(info);
        }));
    // A separate loop, so every skipper has its listener before the first one is asked; once one
    // skips the step, the rest are not asked.
    for (TutorialSkipper* skipper : skippers)
        if (m_IsActive) skipper->StartState();
}

void TutorialState::StripName() {
    engine::GameObject* object = GetGameObject();
    std::string name = object->GetName();
    const auto first = name.find_first_not_of('>');
    // The name was empty or held nothing but markers.
    if (first == std::string::npos) {
        name.clear();
    } else {
        name = name.substr(first);
        // Some other character is known to exist here, so the search cannot fail: ">>>Step"
        // becomes "Step", and so does ">>>>>>Step" after two starts.
        name.erase(name.find_last_not_of('>') + 1);
    }
    object->SetName(name);
}

void TutorialState::Unsubscribe() { m_Elements.clear(); }

void TutorialState::AtCompleteState(const CompleteStateInfo& info) {
    // All of the step's own state is put down before the callback, since a restart from there sets
    // it up anew and later clearing would undo that.
    m_IsActive = false;
    StripName();
    Unsubscribe();
    m_PlugInsRunning = false;
    for (ITutorialStateInit* init : GetGameObject()->GetComponentsInChildren<ITutorialStateInit>())
        if (init) init->End();
    // The callback may start this very step again (a step that leads to itself): take it first.
    CompleteCallback callback = m_CompleteCallback;
    if (callback) callback(*this, info);
    OnComplete.Invoke(this);
}

// Leaves m_IsActive as it is; StopState clears that itself before calling here.
void TutorialState::SetDefaultState() {
    StopCoroutine(m_Waiting);
    m_Waiting = {};
    StripName();
    Unsubscribe();
    m_PlugInsRunning = false;
    for (ITutorialStateInit* init : GetGameObject()->GetComponentsInChildren<ITutorialStateInit>())
        if (init) init->End();
}

void TutorialState::StopState() {
    // A delayed start has no running plug-ins yet, so the waiting routine has to count as well.
    const bool running = m_PlugInsRunning || m_Waiting;
    m_IsActive = false;
    if (!running) return;
    SetDefaultState();
}

}  // namespace Tutorial
