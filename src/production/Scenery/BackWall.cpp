/*
 * Sizes and places a rock wall from the positions Init stored, so Init must run before SetSize;
 * repeated SetSize calls then don't add up.
 */
#include "production/Scenery/BackWall.h"

void BackWall::Init() {
    start_pos = GetGameObject()->GetPosition();
    if (auto* b = block.Get()) start_block_offset = b->localPosition;
}

void BackWall::SetSize(int completed, bool extended) {
    // With completed 2 and no extension the height is 3 x 3.14 = 9.42, plus 6 on the last wall.
    if (auto* sprite = back.Get())
        sprite->size.y = (static_cast<float>(BASE_SIZE - completed) + (extended ? EXTEND_VALUE : 0.0f)) * DELTA + (m_IsLast ? m_YDeltaForLast : 0.0f);
    GetGameObject()->SetPosition({start_pos.x, start_pos.y - static_cast<float>(completed) * DELTA, start_pos.z});
    // Adding back the shafts the wall just moved down keeps the block half a shaft below its
    // starting height.
    if (auto* b = block.Get())
        b->localPosition = {start_block_offset.x, start_block_offset.y + (static_cast<float>(completed) - 0.5f) * DELTA, start_block_offset.z};
    if (m_IsLast) return;
    // With completed 2, layers 0 to 2 stay and 3 and 4 are hidden.
    for (std::size_t i = 0; i < to_hide.size(); ++i)
        if (auto* layer = to_hide[i].Get()) layer->SetActive(BASE_SIZE - completed > static_cast<int>(i));
}

void BackWall::SetDecorObjectsActive(bool active) {
    for (auto& layer : to_hide)
        if (auto* l = layer.Get()) l->SetActive(active);
}

void BackWall::SetBlockActive(bool active) {
    if (auto* b = block.Get()) b->SetActive(active);
}

engine::Vector3 BackWall::PanelAnchor() const {
    if (auto* anchor = panel_anchor.Get()) return anchor->GetPosition();
    return GetGameObject()->GetPosition();
}

void BackWall::OnCloned(const engine::CloneMap& map) {
    map.Remap(back);
    map.Remap(block);
    map.Remap(panel_anchor);
    for (auto& layer : to_hide) map.Remap(layer);
}
