/*
 * Shows or hides an empty seat and forwards its taps to OnClick.
 */
#include "production/Managers/EmptyManager.h"

#include "platform/engine/GameObject.h"

void EmptyManager::SetActive(bool active) {
    if (engine::GameObject* go = GetGameObject()) go->SetActive(active);
}

void EmptyManager::Start() {
    if (m_Bound) return;
    auto* catcher = click_catcher.Get();
    if (!catcher) return;
    // Set only once a catcher is found; keeps a repeated Start from adding a second callback.
    m_Bound = true;
    engine::Ref<EmptyManager> self(this);
    catcher->AddClickCallback([self] {
        if (self) self->OnClick.Invoke();
    });
}
