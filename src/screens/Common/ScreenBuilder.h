#pragma once
// The pieces every window builder makes its object trees from: sized rectangles, pictures,
// labels and buttons, the scrolling list, the window frame with its pop-up animator and the
// buy button's offline twin. Sizes and positions are canvas units; a position is the offset
// of the object's centre from its parent's centre unless said otherwise.
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ExecPopup;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui

namespace ScreenBuilder {

// The look of a label; a window whose texts share one keeps it in a constant.
struct TextStyle {
    ui::TextAlignment alignment = ui::TextAlignment::Center;
    ui::Color color{1, 1, 1, 1};
    bool bold = false;
    bool wordWrapping = true;
};

// A centred, wrapped label in one colour.
constexpr TextStyle Ink(ui::Color color) { return TextStyle{.color = color}; }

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
// A plain colour over the whole of `parent`, catching the taps on it.
ui::Image* Shade(const std::string& name, engine::GameObject* parent, ui::Color color);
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
// The round cross in a window's corner; the continent and equipment windows draw theirs
// with the upgrade window's cross.
ui::Button* CloseButton(engine::GameObject* parent, ui::Vector2 pos, float size, const std::string& sprite = "achievement_close");
// A square HUD button by the canvas's top-left corner; `pos` is measured from that corner.
// The buttons of the HUD's left column: narrower than the top row's and hugging the screen's
// edge, so that they leave the lift tower, its labels and its LEVEL badge uncovered.
inline constexpr float kHudColumnX = 46;
inline constexpr float kHudColumnSize = 76;
ui::Button* HudButton(const std::string& name, engine::GameObject* hudCanvas, const std::string& sprite, ui::Vector2 pos, float size = 96);

// The children of `node` one after another in the order they are added, at their own sizes,
// `spacing` apart: in a column, or in a row.
ui::VerticalLayoutGroup* StackColumn(engine::GameObject* node, float spacing, ui::TextAnchor alignment = ui::TextAnchor::UpperCenter);
ui::HorizontalLayoutGroup* StackRow(engine::GameObject* node, float spacing, ui::TextAnchor alignment);

// The list of a window that scrolls up and down: `viewport` clips it and takes the drags,
// its scroll rect moves the content, which hangs from the viewport's top edge (or, for a
// list read from the bottom, from its bottom edge).
struct ListLook {
    // The rows stacked by a layout group with this gap; none for a list that places its
    // rows itself.
    std::optional<float> spacing = std::nullopt;
    // The content as tall as its rows.
    bool fitRows = false;
    bool fromBottom = false;
    // Stops at its ends rather than springing back.
    bool clamped = false;
};
struct ScrollList {
    ui::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
    ui::RectTransform* contentRect = nullptr;
    ui::VerticalLayoutGroup* layout = nullptr;
};
ScrollList VerticalList(engine::GameObject* viewport, const std::string& contentName, ui::Vector2 contentSize, const ListLook& look = {});
// A see-through viewport: something to drag a list on between and below its rows.
engine::GameObject* DragArea(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, ui::Color color = {1, 1, 1, 0});

// The grey button that takes a buy button's place while the store cannot be reached, with
// its loading icon; built hidden. Without a caption it is a bare picture.
struct OfflineLook {
    std::optional<std::string> caption = std::nullopt;
    float fontSize = 40;
    std::string spinnerName = "Spinner";
    float spinnerSize = 72;
    ui::Vector2 spinnerPos{};
};
ui::Button* OfflineTwin(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, const OfflineLook& look,
                        ui::Image** spinner);

// A popup window: the window `T` on a full-screen root under `parent` that fades with its
// canvas group, over a full-screen shade of `dim` when one is given. Built inactive, as
// windows wait to be shown.
engine::GameObject* PopupRoot(const char* name, engine::GameObject* parent);
// The grow-and-fade animator of a popup built on `root`, fading the root's canvas group.
// `overOthers`: the window opens over the one in front, which stays where it is.
ExecPopup* PopupAnimator(engine::GameObject* root, bool overOthers = false);
void FinishPopup(engine::GameObject* root, std::optional<ui::Color> dim = std::nullopt, bool overOthers = false);
template <typename T>
T* PopupWindow(engine::GameObject* parent, const char* name, std::optional<ui::Color> dim = std::nullopt, bool overOthers = false) {
    engine::GameObject* root = PopupRoot(name, parent);
    T* window = root->AddComponent<T>();
    FinishPopup(root, dim, overOthers);
    return window;
}
// The frame of a window whose builder lays out everything on it itself.
template <typename T>
T* WindowFrame(engine::GameObject* parent, const char* name, bool overOthers = false) {
    return PopupWindow<T>(parent, name, std::nullopt, overOthers);
}
// The shade most popups dim the game with.
inline constexpr ui::Color kPopupDim{0.05f, 0.04f, 0.08f, 0.7f};

}  // namespace ScreenBuilder
