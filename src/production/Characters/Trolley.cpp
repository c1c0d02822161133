/*
 * Switches and fills the parts of a cart through references that may be empty, in which case the
 * part is skipped. Update turns the wheels from a list that Wheels() gathers once. OnCloned drops
 * that list so a copy gathers its own.
 */
#include "production/Characters/Trolley.h"

const std::vector<engine::Ref<engine::GameObject>>& Trolley::Wheels() {
    if (!m_WheelsCollected) {
        // Set before the root is looked up, so a missing root counts as collected too and the list
        // stays empty until OnCloned resets the flag.
        m_WheelsCollected = true;
        if (auto* root = wheels_root.Get())
            for (std::size_t i = 0; i < root->GetChildCount(); ++i) _wheels.emplace_back(root->GetChild(i));
    }
    return _wheels;
}

void Trolley::EnableCargo() {
    if (auto* g = goods.Get()) g->SetActive(true);
}

void Trolley::DisableCargo() {
    if (auto* g = goods.Get()) g->SetActive(false);
}

void Trolley::EnableLabel() {
    if (auto* label = _cargoLabel.Get()) label->GetGameObject()->SetActive(true);
}

void Trolley::DisableLabel() {
    if (auto* label = _cargoLabel.Get()) label->GetGameObject()->SetActive(false);
}

void Trolley::SetCargoAmount(const Utility::Datas::BigIntegerWrapper& amount) {
    if (auto* label = _cargoLabel.Get()) label->SetAmount(amount);
}

void Trolley::SetIconCoin(const std::string& sprite) {
    if (auto* label = _cargoLabel.Get()) label->SetIcon(sprite);
}

void Trolley::SetMaterial(const std::string& material) {
    // Without a mesh the name is dropped and Material() keeps its previous value.
    if (m_Mesh) m_Material = material;
}

void Trolley::SetResourceIcon(const std::string& sprite, bool scaleToTarget) {
    for (auto& resource : m_Resources) {
        auto* renderer = resource.Get();
        if (!renderer) continue;
        renderer->sprite = sprite;
        if (scaleToTarget) renderer->GetGameObject()->localScale = m_TargetScale;
    }
}

void Trolley::Update() {
    if (!EnableRotation) return;
    // Per frame, as the carts were tuned.
    float step = RotationSpeed * base_rotation_speed;
    // With a base of 2 and a RotationSpeed of 1.5, each wheel gains 3 degrees per call.
    for (auto& wheel : Wheels())
        if (auto* w = wheel.Get()) w->localRotation += step;
}

void Trolley::OnCloned(const engine::CloneMap& map) {
    map.Remap(goods);
    map.Remap(center);
    map.Remap(wheels_root);
    map.Remap(_cargoLabel);
    map.Remap(m_Mesh);
    for (auto& resource : m_Resources) map.Remap(resource);
    // List and flag must be reset together: with the flag still true, Wheels() would return the
    // emptied list and never read the remapped root.
    _wheels.clear();
    m_WheelsCollected = false;
}
