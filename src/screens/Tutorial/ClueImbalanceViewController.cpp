#include "screens/Tutorial/ClueImbalanceViewController.h"

#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "production/IProductionController.h"
#include "production/LineUpgradeButton.h"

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
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&event] { event.Invoke(); });
    };
    bind(m_RectTransformLift.Get(), OnClickLift, "clueImbalanceIconLift == null");
    bind(m_RectTransformTrade.Get(), OnClickTrade, "clueImbalanceIconTrade == null");
}

engine::GameObject* ClueImbalanceViewController::Icon(ProductionGroup group) const {
    if (group == ProductionGroup::Lift) return m_RectTransformLift.Get();
    if (group == ProductionGroup::Trade) return m_RectTransformTrade.Get();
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
    m_MapTargetRectTransform[controller->Group()] = engine::Ref<engine::GameObject>(button ? button->GetGameObject() : nullptr);
    PlaceOnTarget(controller->Group());
    icon->SetActive(true);
}

void ClueImbalanceViewController::HideAnimationImbalance(IProductionController* controller) {
    if (!controller) {
        engine::Debug::LogError("controller == null");
        return;
    }
    if (engine::GameObject* icon = Icon(controller->Group())) icon->SetActive(false);
}

void ClueImbalanceViewController::ResetPosition() {
    for (ProductionGroup group : {ProductionGroup::Lift, ProductionGroup::Trade}) PlaceOnTarget(group);
}

}  // namespace Tutorial::ClueImbalance
