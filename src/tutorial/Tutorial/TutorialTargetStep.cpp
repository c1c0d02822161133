/*
 * Keeps one pooled arrow and one help line in line with a target that is looked up afresh each
 * frame. Init and Update first ask Check whether the step is done; if not, Update shows, moves or
 * returns the arrow. Completion is only announced here: the listening step answers by calling End,
 * which puts everything away.
 */
#include "tutorial/Tutorial/TutorialTargetStep.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Action/HelpLine.h"
#include "ui/Windows/WindowController.h"

namespace Tutorial {

namespace {
// A window is open and the target (or, without a target, the scene) lies under it.
bool CoveredByWindow(const engine::GameObject* target) {
    WindowController* windows = WindowController::Instance();
    Window* active = windows ? windows->ActiveWindow() : nullptr;
    if (!active || !active->GetGameObject()->ActiveInHierarchy()) return false;
    // Walks up from the target: one inside the active window is not covered by it. A null target
    // skips the loop, so any active window counts as covering.
    for (const engine::GameObject* object = target; object; object = object->GetParent())
        if (object == active->GetGameObject()) return false;
    return true;
}
}  // namespace

engine::GameObject* TutorialTargetStep::Target() const {
    engine::GameObject* target = m_FindTarget ? m_FindTarget() : nullptr;
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return nullptr;
    return CoveredByWindow(target) ? nullptr : target;
}

bool TutorialTargetStep::HasSomethingToShow() const {
    if (!m_Running) return false;
    // Its help line shows while the target is away or covered; it keeps its turn for that.
    if (!m_HintKey.empty()) return true;
    engine::GameObject* target = m_FindTarget ? m_FindTarget() : nullptr;
    return target && !target->IsDestroyed() && target->ActiveInHierarchy();
}

void TutorialTargetStep::ShowHint(bool shown) {
    if (m_HintKey.empty() || shown == m_HintShown) return;
    // A refused Show leaves m_HintShown false, so the next Update tries again.
    if (shown && !HelpLine::Show(this, m_HintKey)) return;
    if (!shown) HelpLine::Hide(this);
    m_HintShown = shown;
}

void TutorialTargetStep::Init() {
    m_Running = true;
    m_HintShown = false;
    if (Check()) return;
    Update();
}

bool TutorialTargetStep::Check() {
    // Without an m_IsDone test the step never finishes by itself.
    if (!m_Running || !m_IsDone || !m_IsDone()) return false;
    m_OnCompleteState.Invoke(m_CompleteInfo);
    return true;
}

void TutorialTargetStep::Update() {
    if (!m_Running || Check()) return;
    const bool myTurn = MayShowTheWay(*this);
    ShowHint(myTurn && !CoveredByWindow(m_FindTarget ? m_FindTarget() : nullptr));
    engine::GameObject* target = myTurn ? Target() : nullptr;
    // The reference empties when the arrow's object is destroyed; the raw pointer must go before
    // anything uses it.
    if (m_Arrow && !m_ArrowObject) m_Arrow = nullptr;
    // Same target as before: the arrow stays, rather than going through the pool every frame.
    if (m_Arrow && target && target == m_ArrowParent.Get()) return;
    if (!m_Arrow && !target) return;
    ReturnArrow();
    if (!target) return;
    auto* pool = Hollin::Beans::Find<ITutorialArrowClickPool>();
    // With no pool or no arrow to give, m_Arrow stays null and the next Update asks again.
    if (!pool) return;
    m_Arrow = pool->PopArrow();
    if (!m_Arrow) return;
    m_ArrowParent = engine::Ref<engine::GameObject>(target);
    m_ArrowObject = engine::Ref<engine::GameObject>(m_Arrow->Object());
    m_Arrow->Init(target, &m_ArrowSettings);
}

void TutorialTargetStep::ReturnArrow() {
    if (m_Arrow && m_ArrowObject)
        if (auto* pool = Hollin::Beans::Find<ITutorialArrowClickPool>()) pool->ReturnInPool(m_Arrow);
    m_Arrow = nullptr;
    m_ArrowObject = {};
    m_ArrowParent = {};
}

void TutorialTargetStep::End() {
    // End also reaches steps whose Init never ran, such as one stopped during its delay; those
    // have no help line to hide.
    const bool wasRunning = m_Running;
    m_Running = false;
    if (wasRunning) ShowHint(false);
    ReturnArrow();
}

}  // namespace Tutorial
