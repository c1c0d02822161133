#pragma once
// Marks an object for editor tools; the game only carries its fields.
#include <string>

#include "platform/ui/Renderer.h"

class DodeveGizmo : public engine::Component {
public:
    ENGINE_CLONEABLE(DodeveGizmo)
    std::string customTag;
    engine::Ref<ui::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> target;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(spriteRenderer);
        map.Remap(target);
    }
};
