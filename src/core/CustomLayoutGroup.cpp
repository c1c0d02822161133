#include "core/CustomLayoutGroup.h"

namespace Utility::UIElements::CustomLayoutGroup {

std::vector<ICustomLayoutElement*> CustomLayoutGroup::GetElements() const {
    std::vector<ICustomLayoutElement*> out;
    engine::GameObject* root = m_Root.Get();
    if (!root) return out;
    for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        if (child->IsDestroyed()) continue;
        if (auto* element = child->GetComponent<ICustomLayoutElement>()) out.push_back(element);
    }
    return out;
}

void CustomLayoutGroup::UpdateElements() {
    engine::Vector2 offset{m_LeftSpacing, m_TopSpacing};
    auto elements = GetElements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::Vector2 measured = elements[i]->GetSize();
        engine::Vector2 size = m_IsVertical ? engine::Vector2{0, measured.y} : engine::Vector2{measured.x, 0};
        elements[i]->SetPosition(m_IsVertical ? offset * -1.f : offset);
        offset = offset + size;
        if (i + 1 < elements.size()) offset = offset + m_Spacing;
    }
    if (!m_UseChildScale) return;
    ui::RectTransform* container = m_ToChangeTransform.Get();
    if (!container) return;
    engine::Vector2 delta = container->GetSizeDelta();
    if (m_IsVertical) delta.y = offset.y + m_BottomSpacing;
    else delta.x = offset.x + m_RightSpacing;
    container->SetSizeDelta(delta);
}

}  // namespace Utility::UIElements::CustomLayoutGroup
