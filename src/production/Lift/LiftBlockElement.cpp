/*
 * Shows the location's own texture on the ground beside one shaft, or hides that ground when the
 * name is empty.
 */
#include "production/Lift/LiftBlockElement.h"

#include "core/DebugExtension.h"
#include "platform/engine/GameObject.h"

void LiftBlockElement::SetGroundTexture(const std::string& sprite) {
    ui::SpriteRenderer* ground = m_Ground.Get();
    if (!ground) {
        DebugExtension::LogError(*this, "m_Ground is null");
        return;
    }
    ground->sprite = sprite;
    ground->GetGameObject()->SetActive(!sprite.empty());
}
