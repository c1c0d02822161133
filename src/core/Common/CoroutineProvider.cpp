/*
 * Runs routines on two lazily created host components, one per class, each reached through its
 * class's static m_Self. DoCoroutine creates the host if needed and hands it the routine; Stop
 * needs an existing host and otherwise only logs an error.
 */
#include "core/Common/CoroutineProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Common::Utils {

engine::RoutineHandle CoroutineProvider::DoCoroutine(engine::Routine routine) {
    // Also makes a new host after Destroy has cleared the reference.
    if (!m_Self) m_Self = engine::GameObject::Create("CoroutineProvider")->AddComponent<CoroutineProvider>();
    return m_Self->StartCoroutine(std::move(routine));
}

void CoroutineProvider::Stop(engine::RoutineHandle handle) {
    if (!m_Self) {
        engine::Debug::LogError("CoroutineProvider doesnt exist");
        return;
    }
    m_Self->StopCoroutine(handle);
}

void CoroutineProvider::Destroy() {
    if (!m_Self) return;
    m_Self->StopAllCoroutines();
    engine::Object::Destroy(m_Self->GetGameObject());
    // Cleared last, because the calls above still reach the host through it.
    m_Self = nullptr;
}

void CoroutineProvider::OnDestroy() {
    if (auto* host = m_Self.Get()) host->StopAllCoroutines();
}

engine::RoutineHandle GlobalCoroutineProvider::DoCoroutine(engine::Routine routine) {
    if (!m_Self) m_Self = engine::GameObject::Create("GlobalCoroutineProvider")->AddComponent<GlobalCoroutineProvider>();
    return m_Self->StartCoroutine(std::move(routine));
}

void GlobalCoroutineProvider::Stop(engine::RoutineHandle handle) {
    if (!m_Self) {
        engine::Debug::LogError("GlobalCoroutineProvider doesnt exist");
        return;
    }
    m_Self->StopCoroutine(handle);
}

// Marks the whole host object, so its routines are not cut off by a scene change.
void GlobalCoroutineProvider::Awake() { GetGameObject()->DontDestroyOnLoad(); }

}  // namespace Common::Utils
