#pragma once
// The top of the lift's view piece: its ore pile and its rope.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class LiftView final : public engine::Component {
public:
    ENGINE_CLONEABLE(LiftView)

    // Shown exactly while the lift container holds ore.
    engine::Ref<engine::GameObject> goods;
    engine::Ref<engine::GameObject> rope;

    engine::GameObject* Goods() const { return goods.Get(); }
    engine::GameObject* Rope() const { return rope.Get(); }
    // Every direct child of the pile that carries a sprite shows `icon`.
    void SetResourceIcons(const std::string& icon);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
