#pragma once
// The view piece of one shaft: its ore pile, the bucket that tips while the lift loads, the
// ore drawn in the rock and the rock's ground (a sprite standing for the rock material).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"

class MineView final : public engine::Component {
public:
    ENGINE_CLONEABLE(MineView)

    engine::Ref<engine::GameObject> goods;
    engine::Ref<engine::GameObject> bukket;
    engine::Ref<ui::SpriteRenderer> m_MeshRenderer;
    std::vector<engine::Ref<ui::SpriteRenderer>> m_InGroundResources;

    engine::GameObject* Goods() const { return goods.Get(); }
    engine::GameObject* Bukket() const { return bukket.Get(); }
    // Every direct child of the pile that carries a sprite shows `icon`.
    void SetBukkitResource(const std::string& icon);
    void SetInGroundResources(const std::string& icon);
    void SetGroundMaterial(const std::string& material);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Shared by the shaft and lift views.
void ShowIconOnDirectChildren(engine::GameObject* parent, const std::string& icon);
