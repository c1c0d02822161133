#pragma once
// Small builders for UI trees in tests: a screen canvas at the reference resolution (so
// canvas units are screen pixels), plain rectangles, images and buttons.
#include <string>

#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

using ui::Vector2;

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->FitToScreen();
    return go;
}

// A rectangle of `size` whose centre sits `pos` from the parent's centre.
inline ui::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 pos = {}) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

inline ui::Image* MakeImage(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 pos = {}) {
    auto* rt = MakeRect(name, parent, size, pos);
    return rt->GetGameObject()->AddComponent<ui::Image>();
}

inline ui::Button* MakeButton(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 pos, int* clicks) {
    auto* image = MakeImage(name, parent, size, pos);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

// Screen point of a canvas position given from the screen centre.
inline Vector2 FromCenter(Vector2 p) { return {540 + p.x, 960 + p.y}; }

}  // namespace ui_test
