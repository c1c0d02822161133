// The widget builders the sandbox store's sheet and the sandbox ad panel share.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace services::sandbox_panel {

// Places the new object under its parent and returns the transform; callers reach the object
// through it to add their own component.
inline ui::RectTransform* Rect(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return rect;
}

// Leaves raycastTarget at its default, unlike the labels of both panels: the full-screen boxes are
// there to take taps.
inline ui::Image* Box(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color,
                      const char* sprite = "") {
    auto* image = Rect(name, parent, size, pos)->GetGameObject()->AddComponent<ui::Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

}  // namespace services::sandbox_panel
