#pragma once
// The texts of a buy button, coloured by whether the player can pay: a text with an optional
// outline, each with a blocked and an unlocked colour.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace UI::Button {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    ui::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class ColorSettings {
public:
    Color32 _blockedColor;
    Color32 _unlockedColor;

    Color32 BlockedColor() const { return _blockedColor; }
    Color32 UnlockedColor() const { return _unlockedColor; }
};

class TextView {
public:
    engine::Ref<ui::Text> _text;
    // Drawn behind the text; none on a plain text.
    engine::Ref<ui::Graphic> _outline;
    ColorSettings _textSettings;
    ColorSettings _outlineSettings;

    static ui::Color GetColor(bool unlocked, const ColorSettings& settings) {
        return (unlocked ? settings.UnlockedColor() : settings.BlockedColor()).ToColor();
    }
    void SetTextColor(bool unlocked) {
        if (_text) _text->color = GetColor(unlocked, _textSettings);
    }
    void SetOutlineColor(bool unlocked) {
        if (_outline) _outline->color = GetColor(unlocked, _outlineSettings);
    }
    void SetText(const std::string& text) {
        if (_text) _text->SetText(text);
    }
};

}  // namespace UI::Button
