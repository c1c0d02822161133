/*
 * Writes icon and material names into the sprites of a shaft's view, passing over references that
 * are empty.
 */
#include "production/Views/MineView.h"

void ShowIconOnDirectChildren(engine::GameObject* parent, const std::string& icon) {
    if (!parent) return;
    // Goes one level deep: a sprite on a grandchild keeps its icon.
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
        if (auto* sprite = parent->GetChild(i)->GetComponent<ui::SpriteRenderer>()) sprite->sprite = icon;
}

void MineView::SetBukkitResource(const std::string& icon) { ShowIconOnDirectChildren(goods.Get(), icon); }

void MineView::SetInGroundResources(const std::string& icon) {
    for (auto& resource : m_InGroundResources)
        if (auto* sprite = resource.Get()) sprite->sprite = icon;
}

void MineView::SetGroundMaterial(const std::string& material) {
    if (auto* ground = m_MeshRenderer.Get()) ground->sprite = material;
}

void MineView::OnCloned(const engine::CloneMap& map) {
    map.Remap(goods);
    map.Remap(bukket);
    map.Remap(m_MeshRenderer);
    // By reference, so that the stored entries are remapped and not copies of them.
    for (auto& resource : m_InGroundResources) map.Remap(resource);
}
