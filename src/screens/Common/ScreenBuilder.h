#pragma once
// The pieces every window builder makes its object trees from: sized rectangles, pictures,
// labels and buttons. Sizes and positions are canvas units; a position is the offset of the
// object's centre from its parent's centre unless said otherwise.
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ScreenBuilder {

// The look of a label; a window whose texts share one keeps it in a constant.
struct TextStyle {
    ui::TextAlignment alignment = ui::TextAlignment::Center;
    ui::Color color{1, 1, 1, 1};
    bool bold = false;
    bool wordWrapping = true;
};

// How a button's caption sits on it: how far it keeps inside the button's edges, and its look.
struct CaptionStyle {
    ui::Vector2 inset{20, 10};
    TextStyle text{};
};

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {});
// Hung from the top edge of its parent, so it grows downwards; `pos` is the offset of its top edge.
engine::GameObject* TopNode(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {});

// `raycast` false lets clicks through to what lies below.
ui::Image* Picture(const std::string& name, engine::GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos = {},
                   bool raycast = true);
// The same letting clicks through unless told otherwise, for pictures that are made buttons
// later or not at all.
inline ui::Image* Decal(const std::string& name, engine::GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos = {},
                        bool raycast = false) {
    return Picture(name, parent, sprite, size, pos, raycast);
}
// Makes a picture a button pressed through it.
ui::Button* ButtonOn(ui::Image* image);

// Labels never catch clicks.
ui::Text* Label(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text = {},
                ui::TextAlignment alignment = ui::TextAlignment::Center);
ui::Text* Label(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text,
                const TextStyle& style);

// A picture that is pressed as a button.
ui::Button* ImageButton(const std::string& name, engine::GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos);
// The same with a caption across it, handed back through `caption` for windows that change it later.
ui::Button* TextButton(const std::string& name, engine::GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos,
                       const std::string& text, float fontSize = 40, const CaptionStyle& style = {}, ui::Text** caption = nullptr);
// The round cross in a window's corner.
ui::Button* CloseButton(engine::GameObject* parent, ui::Vector2 pos, float size);
// A square HUD button by the canvas's top-left corner; `pos` is measured from that corner.
// The buttons of the HUD's left column: narrower than the top row's and hugging the screen's
// edge, so that they leave the lift tower, its labels and its LEVEL badge uncovered.
inline constexpr float kHudColumnX = 46;
inline constexpr float kHudColumnSize = 76;
ui::Button* HudButton(const std::string& name, engine::GameObject* hudCanvas, const std::string& sprite, ui::Vector2 pos, float size = 96);

// A popup window: the window `T` on a full-screen root under `parent` that fades with its
// canvas group, over a full-screen shade of `dim` when one is given. Built inactive, as
// windows wait to be shown.
engine::GameObject* PopupRoot(const char* name, engine::GameObject* parent);
void FinishPopup(engine::GameObject* root, std::optional<ui::Color> dim);
template <typename T>
T* PopupWindow(engine::GameObject* parent, const char* name, std::optional<ui::Color> dim = std::nullopt) {
    engine::GameObject* root = PopupRoot(name, parent);
    T* window = root->AddComponent<T>();
    FinishPopup(root, dim);
    return window;
}
// The shade most popups dim the game with.
inline constexpr ui::Color kPopupDim{0.05f, 0.04f, 0.08f, 0.7f};

}  // namespace ScreenBuilder
