/*
 * Builds the parts of screens in code: rectangles, pictures, labels, buttons, scroll lists and
 * popup frames. Nearly everything grows out of Node, which makes an object with a RectTransform;
 * the richer helpers add components to it and return the one the caller is likely to need next.
 * Nothing is stored here, so the objects belong to the scene tree under the given parent. A popup
 * is made in a fixed order: PopupRoot first, then its content, then FinishPopup, which relies on
 * the CanvasGroup the root was given.
 */
#include "screens/Common/ScreenBuilder.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace ScreenBuilder {

using engine::GameObject;

GameObject* Node(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    auto* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return go;
}

// A node hung from the middle of its parent's top edge. With pos {0, -20} its own top edge lies 20
// units below the parent's, whatever its height.
GameObject* TopNode(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    GameObject* go = Node(name, parent, size, pos);
    auto* rect = go->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Given again after the anchors and pivot change, so that pos is the offset that holds under
    // the new ones.
    rect->SetAnchoredPosition(pos);
    return go;
}

ui::Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos, bool raycast) {
    auto* image = Node(name, parent, size, pos)->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}

// A tinted sheet over the whole parent that also catches taps, which keeps them from what lies
// beneath.
ui::Image* Shade(const std::string& name, GameObject* parent, ui::Color color) {
    ui::Image* shade = Picture(name, parent, "white", {0, 0}, {}, true);
    auto* rect = shade->GetGameObject()->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means an exact fit: a 1080 x 1920 parent gives a 1080 x 1920 shade.
    rect->SetSizeDelta({0, 0});
    shade->color = color;
    return shade;
}

// Turns an existing picture into a button. The raycast flag is forced on because the picture may
// have been made without it, and then no tap would reach the button.
ui::Button* ButtonOn(ui::Image* image) {
    image->raycastTarget = true;
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    return button;
}

ui::Text* Label(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text,
                ui::TextAlignment alignment) {
    return Label(name, parent, size, pos, fontSize, text, TextStyle{.alignment = alignment});
}

ui::Text* Label(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text,
                const TextStyle& style) {
    auto* label = Node(name, parent, size, pos)->AddComponent<ui::Text>();
    // Text takes no taps, so a caption lying on a button does not cover it.
    label->raycastTarget = false;
    label->fontSize = fontSize;
    label->alignment = style.alignment;
    label->color = style.color;
    label->bold = style.bold;
    label->enableWordWrapping = style.wordWrapping;
    label->SetText(text);
    return label;
}

ui::Button* ImageButton(const std::string& name, GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos) {
    auto* image = Picture(name, parent, sprite, size, pos);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    return button;
}

ui::Button* TextButton(const std::string& name, GameObject* parent, const std::string& sprite, ui::Vector2 size, ui::Vector2 pos,
                       const std::string& text, float fontSize, const CaptionStyle& style, ui::Text** caption) {
    ui::Button* button = ImageButton(name, parent, sprite, size, pos);
    // The inset is the total taken from the size, not a margin for each side: a 300 x 100 button
    // with an inset of {20, 10} gets a 280 x 90 caption area.
    ui::Text* label = Label("Text", button->GetGameObject(), size - style.inset, {}, fontSize, text, style.text);
    if (caption) *caption = label;
    return button;
}

ui::Button* CloseButton(GameObject* parent, ui::Vector2 pos, float size, const std::string& sprite) {
    return ImageButton("CloseButton", parent, sprite, {size, size}, pos);
}

// Pinned to the canvas's top left corner but placed by its centre: pos {80, -80} with size 100
// covers 30 to 130 units from the left edge and from the top.
ui::Button* HudButton(const std::string& name, GameObject* hudCanvas, const std::string& sprite, ui::Vector2 pos, float size) {
    auto* object = GameObject::Create(name, hudCanvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({size, size});
    rect->SetAnchoredPosition(pos);
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = sprite;
    auto* button = object->AddComponent<ui::Button>();
    button->targetGraphic = image;
    return button;
}

namespace {
template <typename Layout>
Layout* AddStack(GameObject* node, float spacing, ui::TextAnchor alignment) {
    auto* layout = node->AddComponent<Layout>();
    layout->spacing = spacing;
    layout->childAlignment = alignment;
    // The layout only places the children and leaves their sizes alone, so each child must come
    // with its own size.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return layout;
}
}  // namespace

ui::VerticalLayoutGroup* StackColumn(GameObject* node, float spacing, ui::TextAnchor alignment) { return AddStack<ui::VerticalLayoutGroup>(node, spacing, alignment); }

ui::HorizontalLayoutGroup* StackRow(GameObject* node, float spacing, ui::TextAnchor alignment) { return AddStack<ui::HorizontalLayoutGroup>(node, spacing, alignment); }

// Makes the viewport scroll vertically over a new content node, to which the caller adds the rows.
// The mask is added only if missing, but the ScrollRect is added without a check, so call this
// once for a viewport.
ScrollList VerticalList(GameObject* viewport, const std::string& contentName, ui::Vector2 contentSize, const ListLook& look) {
    if (!viewport->GetComponent<ui::RectMask2D>()) viewport->AddComponent<ui::RectMask2D>();
    ScrollList list;
    list.scroll = viewport->AddComponent<ui::ScrollRect>();
    list.scroll->horizontal = false;
    if (look.clamped) list.scroll->movementType = ui::MovementType::Clamped;
    list.scroll->viewport = viewport->GetComponent<ui::RectTransform>();
    list.content = TopNode(contentName, viewport, contentSize);
    list.contentRect = list.content->GetComponent<ui::RectTransform>();
    if (look.fromBottom) {
        // Replaces the top anchoring from TopNode, so that the content rests on the viewport's
        // bottom edge and grows upwards.
        list.contentRect->SetAnchors({0.5f, 0}, {0.5f, 0});
        list.contentRect->SetPivot({0.5f, 0});
        list.contentRect->SetAnchoredPosition({0, 0});
    }
    list.scroll->content = list.contentRect;
    if (look.spacing) list.layout = StackColumn(list.content, *look.spacing, look.fromBottom ? ui::TextAnchor::LowerCenter : ui::TextAnchor::UpperCenter);
    // The fitter takes its height from the layout group, so it needs look.spacing set or a layout
    // added by the caller. Three rows of 100 with a spacing of 10 make the content 320 high,
    // before any padding.
    if (look.fitRows) list.content->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::FitMode::PreferredSize;
    return list;
}

GameObject* DragArea(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, ui::Color color) {
    GameObject* area = Node(name, parent, size, pos);
    area->AddComponent<ui::Image>()->color = color;
    return area;
}

ui::Button* OfflineTwin(const std::string& name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, const OfflineLook& look, ui::Image** spinner) {
    ui::Button* button = look.caption ? TextButton(name, parent, "button_grey", size, pos, *look.caption, look.fontSize)
                                      : ImageButton(name, parent, "button_grey", size, pos);
    ui::Image* icon = Picture(look.spinnerName, button->GetGameObject(), "shop_spinner", {look.spinnerSize, look.spinnerSize}, look.spinnerPos, false);
    if (spinner) *spinner = icon;
    // Starts hidden, which matches BuyButtonTwin's initial online state; its Poll swaps the
    // buttons only when the connection differs from that.
    button->GetGameObject()->SetActive(false);
    return button;
}

GameObject* PopupRoot(const char* name, GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen(name, parent);
    root->AddComponent<ui::CanvasGroup>();
    return root;
}

// The root must already carry its CanvasGroup, as one from PopupRoot does, because the group is
// looked up here once.
ExecPopup* PopupAnimator(GameObject* root, bool overOthers) {
    auto* exec = root->AddComponent<ExecPopup>();
    exec->alpha_group = root->GetComponent<ui::CanvasGroup>();
    exec->m_OpenOverlay = overOthers;
    return exec;
}

void FinishPopup(GameObject* root, std::optional<ui::Color> dim, bool overOthers) {
    PopupAnimator(root, overOthers);
    if (dim) {
        ui::Image* shade = Shade("Dim", root, *dim);
        // The shade lies over the window system's dimmed background and takes its taps, so it
        // answers them as the background would.
        auto* tap = shade->GetGameObject()->AddComponent<ui::Button>();
        // The Window is looked up at the tap, not now, so it may be added to the root after this
        // call. The Ref covers a root destroyed in the meantime.
        tap->onClick.AddListener([window = engine::Ref<GameObject>(root)] {
            if (!window) return;
            if (WindowController* windows = WindowController::Instance()) windows->TapOutside(window->GetComponent<Window>());
        });
    }
    // The popup stays hidden until it is shown.
    root->SetActive(false);
}

}  // namespace ScreenBuilder
