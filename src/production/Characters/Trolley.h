#pragma once
// A trader's cart: the cargo heap, its label, the resource sprites and the wheels, which turn
// while the cart moves.
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"
#include "production/Characters/CargoLabel.h"

class Trolley final : public engine::Component {
public:
    ENGINE_CLONEABLE(Trolley)

    // ---- set by the template ----
    engine::Ref<engine::GameObject> goods;
    // The point the warehouse fountains aim at.
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::GameObject> wheels_root;
    // Degrees per frame at a rotation speed of 1.
    float base_rotation_speed = 0;
    engine::Ref<CargoLabel> _cargoLabel;
    engine::Ref<ui::MeshRenderer> m_Mesh;
    std::vector<engine::Ref<ui::SpriteRenderer>> m_Resources;
    engine::Vector3 m_TargetScale = engine::Vector3::One();

    bool EnableRotation = false;
    float RotationSpeed = 1;

    engine::GameObject* GoodsCenter() const { return center.Get(); }
    // The children of the wheels' root, collected on first use.
    const std::vector<engine::Ref<engine::GameObject>>& Wheels();

    void EnableCargo();
    void DisableCargo();
    void EnableLabel();
    void DisableLabel();
    void SetCargoAmount(const Utility::Datas::BigIntegerWrapper& amount);
    void SetIconCoin(const std::string& sprite);
    // On the mesh renderer, when there is one.
    void SetMaterial(const std::string& material);
    const std::string& Material() const { return m_Material; }
    void SetResourceIcon(const std::string& sprite, bool scaleToTarget);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _wheels;
    bool m_WheelsCollected = false;
    std::string m_Material;
};
