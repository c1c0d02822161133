#pragma once
// Turns a worker's sprite the way it walks: drawn facing right, mirrored while it walks left.
#include "platform/engine/Component.h"
#include "platform/ui/Renderer.h"

class WalkFacing final : public engine::Component {
public:
    ENGINE_CLONEABLE(WalkFacing)
    engine::Ref<ui::SpriteRenderer> sprite;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float m_LastX = 0;
};
