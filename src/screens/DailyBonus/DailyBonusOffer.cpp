/*
 * Connects the shop card's button to the action given by its owner, and shows or hides the card
 * together with its section and tab.
 */
#include "screens/DailyBonus/DailyBonusOffer.h"

#include "platform/engine/GameObject.h"

void DailyBonusOffer::InitOffer(std::function<void()> action) {
    m_Action = std::move(action);
    ui::Button* button = m_ButtonOpen.Get();
    if (!button) return;
    engine::Ref<DailyBonusOffer> self(this);
    // A repeated InitOffer must not leave the old listener behind, or one tap would run the action
    // twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (self && self->m_Action) self->m_Action();
    });
}

bool DailyBonusOffer::IsActive() const {
    const engine::GameObject* section = m_Section.Get();
    return (section ? section : GetGameObject())->ActiveSelf();
}

void DailyBonusOffer::Show(bool shown) {
    // Read before the objects change, since IsActive looks at the same flags.
    const bool was = IsActive();
    GetGameObject()->SetActive(shown);
    if (engine::GameObject* section = m_Section.Get()) section->SetActive(shown);
    if (ui::Button* tab = m_TabButton.Get()) tab->GetGameObject()->SetActive(shown);
    if (was != shown) OnShownChanged.Invoke(shown);
}
