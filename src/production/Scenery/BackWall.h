#pragma once
// The rock that fills the shaft places of one block of five shafts not yet dug. It shrinks
// and moves down as the block's shafts are bought, shedding a decor layer for each.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"

class BackWall final : public engine::Component {
public:
    ENGINE_CLONEABLE(BackWall)

    // Height of one shaft, in world units.
    static constexpr float DELTA = 3.14f;
    // Extra height of an extended wall, in shafts.
    static constexpr float EXTEND_VALUE = 0.75f;
    // Shafts per wall.
    static constexpr int BASE_SIZE = 5;
    // Extra height of the deepest wall, in world units.
    static constexpr float m_YDeltaForLast = 6.0f;

    // ---- set by the template ----
    engine::Ref<ui::SpriteRenderer> back;
    engine::Ref<engine::GameObject> block;
    engine::Ref<engine::GameObject> panel_anchor;
    std::array<engine::Ref<engine::GameObject>, 5> to_hide;
    bool m_IsLast = false;

    // Remembers where the wall and its block object stand.
    void Init();
    // `completed`: the block's shafts already bought (0 to 5).
    void SetSize(int completed, bool extended);
    void SetDecorObjectsActive(bool active);
    void SetBlockActive(bool active);
    engine::Vector3 PanelAnchor() const;

    engine::Vector3 StartPosition() const { return start_pos; }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Vector3 start_pos{};
    engine::Vector3 start_block_offset{};
};
