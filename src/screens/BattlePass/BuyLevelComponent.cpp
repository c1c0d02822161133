/*
 * Shows the price, passes a press of the button to the stored action and moves the object onto a
 * given parent.
 */
#include "screens/BattlePass/BuyLevelComponent.h"

#include "platform/ui/RectTransform.h"

void BuyLevelComponent::Init(const std::string& price, std::function<void()> action) {
    if (m_PriceText) m_PriceText->SetText(price);
    m_ButtonCallback = std::move(action);
    if (m_BuyButton) {
        // Init runs again with later shadow updates, and one press must still run the action once.
        m_BuyButton->onClick.RemoveAllListeners();
        m_BuyButton->onClick.AddListener([this] { Click(); });
    }
}

void BuyLevelComponent::SetParent(engine::GameObject* parent) {
    if (!parent) return;
    GetGameObject()->SetParent(parent);
    // Without the reset the button could keep an offset from its former parent.
    GetGameObject()->localPosition = {0, 0, 0};
    if (auto* rect = GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}
