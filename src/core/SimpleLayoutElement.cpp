/*
 * Passes size and position straight to the object's own RectTransform; without one, the size is
 * zero and a new position is dropped.
 */
#include "core/SimpleLayoutElement.h"

namespace Utility::UIElements::CustomLayoutGroup {

engine::Vector2 SimpleLayoutElement::GetSize() {
    auto* rt = GetComponent<ui::RectTransform>();
    return rt ? rt->GetSizeDelta() : engine::Vector2{};
}

void SimpleLayoutElement::SetPosition(engine::Vector2 position) {
    if (auto* rt = GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition(position);
}

}  // namespace Utility::UIElements::CustomLayoutGroup
