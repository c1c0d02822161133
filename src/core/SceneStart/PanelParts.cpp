/*
 * Rect makes a named child object with a size and an offset; Box and Label build on it by adding
 * an image or a text to that same object. The component is returned, and callers reach the object
 * through it.
 */
#include "core/SceneStart/PanelParts.h"

ui::RectTransform* PanelParts::Rect(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

ui::Image* PanelParts::Box(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color) {
    auto* image = Rect(name, parent, size, pos)->GetGameObject()->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

ui::Text* PanelParts::Label(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, std::string text,
                            ui::TextAlignment alignment) {
    auto* label = Rect(name, parent, size, pos)->GetGameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->raycastTarget = false;
    // With the default empty text the label stays blank until its owner fills it, as the loading
    // panel does.
    label->SetText(std::move(text));
    return label;
}
