/*
 * Turns enabling and destruction into lifecycle hooks, which go through Engine so that its
 * bookkeeping stays right. MarkForDestroy queues the component and Engine's flush later calls
 * DestroyNow, which may also be called directly.
 */
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On an inactive object only the flag changes and no hook runs.
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy() || IsDestroyed()) return;
    if (enabled) Engine::CallEnable(this);
    else Engine::CallDisable(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllCoroutines() { Engine::Get().StopRoutines(this); }

void Component::MarkForDestroy() {
    if (m_PendingDestroy || IsDestroyed()) return;
    m_PendingDestroy = true;
    Engine::Get().QueueDestroy(shared_from_this());
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    // OnDisable comes before CallDestroy, which sets the destroyed flag.
    if (m_GameObject && m_GameObject->ActiveInHierarchy()) Engine::CallDisable(this);
    Engine::CallDestroy(this);
    if (!m_GameObject) return;
    auto& list = m_GameObject->m_Components;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it != list.end()) {
        // Engine's lists hold raw pointers until its flush, so ownership is handed over before the
        // erase drops this one.
        Engine::Get().KeepUntilEndOfFrame(*it);
        list.erase(it);
    }
}

}  // namespace engine
