#pragma once
// The pieces the start-up's panels and popups are made of. They are built before any window
// builder is loaded, so they keep to sized rectangles, flat boxes and centred labels.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PanelParts {
public:
    // `pos` is the offset of the rectangle's centre from its parent's centre.
    static ui::RectTransform* Rect(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos);
    static ui::Image* Box(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color);
    // Labels never catch taps, so the popup under them takes every one.
    static ui::Text* Label(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, std::string text = {},
                           ui::TextAlignment alignment = ui::TextAlignment::Center);
};
