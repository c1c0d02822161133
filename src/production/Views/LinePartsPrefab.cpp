/*
 * Builds three object trees under a given parent and returns the component that drives each one.
 * Each builder creates the root, adds its components and stores the parts in that component's
 * fields, so the caller gets a wired piece with no lookup by name. Sizes passed to MakeWorldCanvas
 * are in world units, while the rects inside a canvas are laid out in canvas units.
 */
#include "production/Views/LinePartsPrefab.h"

#include "core/CustomEventTrigger.h"
#include "core/TextLocalizer.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ParticleSystemRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/Views/SceneLook.h"

using engine::GameObject;

namespace {
// `raycast` decides whether the image takes taps: true for the backgrounds of the two buttons,
// false elsewhere, so that a picture drawn on a button does not catch the tap meant for it.
ui::Image* ImageOn(GameObject* object, const std::string& sprite, bool raycast) {
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}
}  // namespace

LineUpgradeButton* LinePartsPrefab::UpgradeButton(GameObject* parent) {
    GameObject* object = GameObject::Create("upgrade_button", parent);
    // 1.4 x 0.6 world units: 140 x 60 canvas units.
    SceneLook::MakeWorldCanvas(object, {1.4f, 0.6f}, SceneLook::kButtons);
    ImageOn(object, "button_green", true);
    auto* upgrade = object->AddComponent<LineUpgradeButton>();
    upgrade->m_UpdateButton = object->AddComponent<ui::Button>();
    GameObject* caption = SceneLook::Rect(object, "caption", {-18, 13}, {90, 24});
    SceneLook::TextIn(caption, 17, ui::TextAlignment::Center)->SetText(TextLocalizer::Localize("LineButton_Level"));
    GameObject* level = SceneLook::Rect(object, "level", {-18, -10}, {90, 34});
    upgrade->m_Level = SceneLook::TextIn(level, 28, ui::TextAlignment::Center);
    upgrade->m_Level->bold = true;
    for (int i = 0; i < 3; ++i) {
        // One column, 18 units apart: y is -18, 0 and 18. Centred at x 48 and 20 wide, the arrows
        // start at 38, clear of the caption and level, which end at 27.
        GameObject* arrow = SceneLook::Rect(object, "arrow" + std::to_string(i), {48, -18 + 18.f * static_cast<float>(i)}, {20, 20});
        ImageOn(arrow, "upgrade_arrow", false);
        // Kept in build order: m_Arrows[0] is the arrow at y -18.
        upgrade->m_Arrows.emplace_back(arrow);
    }
    return upgrade;
}

ContainerView* LinePartsPrefab::ContainerLabel(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    SceneLook::MakeWorldCanvas(object, {1.2f, 0.36f}, SceneLook::kLabels);
    ImageOn(object, "hud_panel", false);
    auto* view = object->AddComponent<ContainerView>();
    // The canvas is 120 x 36 units, so the text box leaves 2 units free at each side and 1 above
    // and below.
    GameObject* text = SceneLook::Rect(object, "amount", {0, 0}, {116, 34});
    view->label = SceneLook::TextIn(text, 24, ui::TextAlignment::Center);
    view->label->bold = true;
    return view;
}

Manager* LinePartsPrefab::ManagerSeat(GameObject* parent) {
    GameObject* root = GameObject::Create("manager", parent);
    // Larger than the 0.7 x 0.7 picture, so a tap slightly beside the chair still counts.
    root->AddComponent<ui::BoxCollider2D>()->size = {0.9f, 1.0f};
    // The chair draws behind the workers, but a tap on it must reach the seat rather than
    // the line's own tap area under it: the picture lives on a child, the collider on the
    // seat takes the line's order and comes later.
    SceneLook::Sprite(GameObject::Create("look", root), "manager_seat", {0.7f, 0.7f}, SceneLook::kProps);
    auto* seat = root->AddComponent<Manager>();
    seat->manager_click_catcher = root->AddComponent<Utility::UIElements::CustomEventTrigger>();
    seat->empty_view = GameObject::Create("empty_view", root);
    SceneLook::Label(seat->empty_view.Get(), "hire", TextLocalizer::Localize("ManagerSeat_Hire"), {0, 0.5f}, 0.22f, SceneLook::kLabels, {1, 0.95f, 0.6f, 1});
    GameObject* buttonObject = GameObject::Create("button", root);
    // With a height of 0.36 the button spans 0.52 to 0.88, just above the tap area, which ends at
    // 0.5. MakeWorldCanvas puts back the position it finds, so this one survives it.
    buttonObject->localPosition = {0, 0.7f, 0};
    SceneLook::MakeWorldCanvas(buttonObject, {0.9f, 0.36f}, SceneLook::kButtons);
    ImageOn(buttonObject, "button_blue", true);
    auto* button = buttonObject->AddComponent<ManagerButton>();
    button->btn = buttonObject->AddComponent<ui::Button>();
    button->ready_part = SceneLook::Rect(buttonObject, "ready_part", {0, 0}, {90, 36});
    button->activated_part = SceneLook::Rect(buttonObject, "activated_part", {0, 0}, {90, 36});
    button->img_type1 = ImageOn(SceneLook::Rect(button->ready_part.Get(), "img_type1", {-30, 0}, {28, 28}), "", false);
    button->img_type2 = ImageOn(SceneLook::Rect(button->activated_part.Get(), "img_type2", {-30, 0}, {28, 28}), "", false);
    button->img_fill = ImageOn(SceneLook::Rect(button->activated_part.Get(), "img_fill", {0, 0}, {90, 36}), "white", false);
    // The fill is as large as the whole button, so a quarter of full opacity leaves what lies
    // under it readable.
    button->img_fill->color = {1, 1, 1, 0.25f};
    button->m_Time = SceneLook::TextIn(SceneLook::Rect(buttonObject, "time", {12, 0}, {60, 32}), 18);
    seat->button = button;
    // Hidden only once its parts are wired; empty_view stays active, so a new seat shows the hire
    // label.
    buttonObject->SetActive(false);
    seat->active_effect = GameObject::Create("active_effect", root);
    seat->effectActivateManager = GameObject::Create("effectActivateManager", root)->AddComponent<ui::Image>();
    seat->effectPartical = GameObject::Create("effectPartical", root)->AddComponent<ui::ParticleSystem>();
    seat->effectPartical->GetGameObject()->AddComponent<ui::ParticleSystemRenderer>();
    for (GameObject* hidden : {seat->active_effect.Get(), seat->effectActivateManager->GetGameObject(), seat->effectPartical->GetGameObject()})
        hidden->SetActive(false);
    return seat;
}
