/*
 * Finds the animated elements of a backdrop and runs them together with its optional clouds.
 */
#include "production/Scenery/LocationBack.h"

#include "platform/engine/GameObject.h"

void LocationBack::PlayAnimations() {
    // Emptied first, so a second call does not list an element twice.
    m_Animators.clear();
    engine::GameObject* object = GetGameObject();
    for (std::size_t i = 0; object && i < object->GetChildCount(); ++i)
        for (auto& component : object->GetChild(i)->GetAllComponents())
            if (auto* animator = dynamic_cast<ILocationAnimator*>(component.get()); animator && !component->IsDestroyed())
                m_Animators.push_back(animator);
    // A separate pass, so that every element is initialised before the clouds or another element
    // start moving.
    for (auto* animator : m_Animators) animator->Init();
    if (m_CloudsAnimator) m_CloudsAnimator->PlayAnimation(false);
    for (auto* animator : m_Animators) animator->PlayAnimation();
}

void LocationBack::OnDestroy() {
    if (m_CloudsAnimator) m_CloudsAnimator->StopAnimation();
    m_Animators.clear();
}
