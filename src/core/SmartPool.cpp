/*
 * Non-template helpers of the pool: one tells engine components from game behaviours by run-time
 * type, the other changes an item's parent without a visible jump.
 */
#include "core/SmartPool.h"

#include "platform/ui/AudioSource.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"

namespace smart_pool_detail {

bool IsBuiltInComponent(const engine::Component* c) {
    return dynamic_cast<const ui::RectTransform*>(c) || dynamic_cast<const ui::Renderer*>(c) || dynamic_cast<const ui::ParticleSystem*>(c) ||
           dynamic_cast<const ui::AudioSource*>(c) || dynamic_cast<const ui::Camera*>(c) || dynamic_cast<const ui::BoxCollider2D*>(c);
}

void MoveKeepingWorldPosition(engine::GameObject* object, engine::GameObject* parent) {
    // Most items come back to the parent they never left: nothing moves.
    if (!object || object->GetParent() == parent) return;
    // Read before the parent changes and written back after it, because the local position would
    // otherwise be taken relative to the new parent.
    engine::Vector3 world = object->GetPosition();
    object->SetParent(parent);
    object->SetPosition(world);
}

}  // namespace smart_pool_detail
