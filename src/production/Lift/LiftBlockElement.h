#pragma once
// The piece of the lift beside one shaft: the ground under it shows the location's own
// texture where the location's config asks for it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Renderer.h"

class LiftBlockElement final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::SpriteRenderer> m_Ground;

    // The ground shows `sprite`; an empty name hides it. Logged when the piece has no ground.
    void SetGroundTexture(const std::string& sprite);
};
