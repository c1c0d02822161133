/*
 * Keeps a clue icon for the lift and one for the trade on the upgrade button of their line, and
 * turns taps on them into events. ShowAnimation records the button as the target, places the icon
 * and subscribes to the camera's scroll. Each scroll step then puts the icon back on its button
 * and pulls it down if it would rise above a set screen height. Both icons share one subscription,
 * dropped when neither is shown.
 */
#include "screens/Tutorial/ClueImbalanceViewController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "production/IProductionController.h"
#include "production/LineUpgradeButton.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Screen.h"
#include "ui/Camera/CameraMovement.h"

namespace Tutorial::ClueImbalance {

namespace {
// By the upgrade button's lower right, its tip on the button's corner, in its canvas units:
// clear of the line's amount label above the button.
constexpr ui::Vector2 kOverButton{100, -34};
}  // namespace

void ClueImbalanceViewController::InitMapsRectTransform() {
    auto bind = [](engine::GameObject* icon, engine::Event<>& event, const char* missing) {
        ui::Button* button = icon ? icon->GetComponent<ui::Button>() : nullptr;
        if (!button) {
            engine::Debug::LogError(missing);
            return;
        }
        // Old listeners are removed first, so running the setup again does not make one tap raise
        // the event twice. The listener refers to this controller's own event, so the controller
        // must outlive it.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&event] { event.Invoke(); });
    };
    bind(m_RectTransformLift.Get(), OnClickLift, "clueImbalanceIconLift == null");
    bind(m_RectTransformTrade.Get(), OnClickTrade, "clueImbalanceIconTrade == null");
}

engine::GameObject* ClueImbalanceViewController::Icon(ProductionGroup group) const {
    if (group == ProductionGroup::Lift) return m_RectTransformLift.Get();
    if (group == ProductionGroup::Trade) return m_RectTransformTrade.Get();
    // Groups other than lift and trade have no icon; callers test for null and skip them.
    return nullptr;
}

bool ClueImbalanceViewController::IsShown(ProductionGroup group) const {
    engine::GameObject* icon = Icon(group);
    return icon && icon->ActiveSelf();
}

void ClueImbalanceViewController::PlaceOnTarget(ProductionGroup group) {
    engine::GameObject* icon = Icon(group);
    const auto found = m_MapTargetRectTransform.find(group);
    engine::GameObject* target = found == m_MapTargetRectTransform.end() ? nullptr : found->second.Get();
    if (!icon || !target) return;
    // On the button itself, so the pointer goes with it as the mine scrolls.
    if (icon->GetParent() != target) icon->SetParent(target);
    // The position is reset on each call, even if the parent is unchanged. UpdatePosition relies
    // on this, as it corrects from the button's place and not from the last corrected one.
    if (auto* rect = icon->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition(kOverButton);
}

void ClueImbalanceViewController::ShowAnimation(IProductionController* controller) {
    if (!controller) {
        engine::Debug::LogError("controller == null");
        return;
    }
    engine::GameObject* icon = Icon(controller->Group());
    if (!icon) return;
    LineUpgradeButton* button = controller->GetUpgradeButton(0);
    // A line without an upgrade button stores an empty target, which PlaceOnTarget and
    // UpdatePosition skip; the icon is still activated where it is.
    m_MapTargetRectTransform[controller->Group()] = engine::Ref<engine::GameObject>(button ? button->GetGameObject() : nullptr);
    PlaceOnTarget(controller->Group());
    icon->SetActive(true);
    // The scene's camera drag, when none was set.
    if (!m_CameraMovement) m_CameraMovement = engine::Engine::Get().FindObjectOfType<CameraMovement>();
    // Subscribes once, so showing the second icon does not add another scroll handler.
    if (!m_Scroll)
        if (CameraMovement* camera = m_CameraMovement.Get()) m_Scroll = camera->OnScrollOffset.Subscribe([this](float offset) { UpdatePosition(offset); });
    UpdatePosition(0);
}

void ClueImbalanceViewController::HideAnimationImbalance(IProductionController* controller) {
    if (!controller) {
        engine::Debug::LogError("controller == null");
        return;
    }
    if (engine::GameObject* icon = Icon(controller->Group())) icon->SetActive(false);
    // Scroll updates go on while the other icon is still visible.
    if (!IsShown(ProductionGroup::Lift) && !IsShown(ProductionGroup::Trade)) m_Scroll = {};
}

void ClueImbalanceViewController::ResetPosition() {
    m_Scroll = {};
    for (ProductionGroup group : {ProductionGroup::Lift, ProductionGroup::Trade}) PlaceOnTarget(group);
    UpdatePosition(0);
}

// The scroll offset itself is ignored: everything is worked out anew from the present layout,
// which is why callers can pass 0.
void ClueImbalanceViewController::UpdatePosition(float) {
    for (const auto& [group, height] : m_MapDefaultHeight) {
        engine::GameObject* icon = Icon(group);
        const auto found = m_MapTargetRectTransform.find(group);
        if (!icon || found == m_MapTargetRectTransform.end() || !found->second) continue;
        PlaceOnTarget(group);
        auto* rect = icon->GetComponent<ui::RectTransform>();
        ui::Vector2 pin;
        // The pin lies at the right edge, at a share of the screen's height: 0.8 on a screen 1000
        // high is 800. It is converted to world space to be compared with the icon's centre.
        if (!rect || !ui::ScreenToWorld(icon, {static_cast<float>(ui::Screen::Width()), height * static_cast<float>(ui::Screen::Height())}, pin)) continue;
        // On its button while the button is below the pin; else at the pin, above the button.
        const ui::Rect world = rect->GetWorldRect();
        const float above = world.center().y - pin.y;
        const float size = rect->GetSize().y;
        if (above <= 0 || size <= 0 || world.height <= 0) continue;
        ui::Vector2 anchored = rect->GetAnchoredPosition();
        // Turns a world distance into the icon's own units: 20 above the pin, with a size of 100
        // that covers 50 in the world, moves it down by 20 * 100 / 50 = 40. The test above rules
        // out a division by zero.
        anchored.y -= above * size / world.height;
        rect->SetAnchoredPosition(anchored);
    }
}

}  // namespace Tutorial::ClueImbalance
