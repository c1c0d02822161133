#pragma once
// Small helpers the pass windows paint their skinned pieces with; each ignores a piece the
// layout lacks and an empty sprite name.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PassPaint {

inline void Color(const engine::Ref<ui::Image>& image, engine::Color color) {
    if (image) image->color = color;
}
inline void Sprite(const engine::Ref<ui::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}
inline void Gradient(const engine::Ref<ui::Image>& image, engine::Color top, engine::Color bottom) {
    if (image) image->SetGradient(top, bottom);
}
inline void Text(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
inline void TextColor(const engine::Ref<ui::Text>& text, engine::Color color) {
    if (text) text->color = color;
}
// The pattern over a window's back: the skin's sprite, shown only when the skin uses one.
inline void Pattern(const engine::Ref<ui::Image>& image, const std::string& sprite, bool used) {
    if (!image) return;
    image->sprite = sprite;
    image->GetGameObject()->SetActive(used && !sprite.empty());
}
// Binds the button to `action` alone, so that binding twice binds once.
template <typename F>
void Bind(const engine::Ref<ui::Button>& button, F action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
inline void CloseColor(const engine::Ref<ui::Button>& button, engine::Color color) {
    if (button)
        if (auto* image = button->GetGameObject()->GetComponent<ui::Image>()) image->color = color;
}

}  // namespace PassPaint
