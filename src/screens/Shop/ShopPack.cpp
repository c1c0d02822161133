#include "screens/Shop/ShopPack.h"

#include "core/Timer/DateTime.h"
#include "platform/engine/GameObject.h"

void ShopPack::Init(const std::string& priceText) {
    if (ui::Text* label = price.Get()) label->SetText(priceText);
    if (m_Bound) return;
    m_Bound = true;
    engine::Ref<ShopPack> self(this);
    if (ui::Button* buy = button.Get())
        buy->onClick.AddListener([self] {
            if (self && !self->m_Purchasing) self->OnButtonClick.Invoke(self.Get());
        });
    if (ui::Button* peek = peek_button.Get())
        peek->onClick.AddListener([self] {
            if (self) self->ListenRewardPeek();
        });
}

void ShopPack::SetPurchasing(bool purchasing) {
    m_Purchasing = purchasing;
    if (ui::Button* buy = button.Get()) {
        buy->interactable = !purchasing;
        buy->RefreshTint();
    }
}

void ShopPack::SetPackData(const PackData& record) {
    Data = record;
    GetGameObject()->SetActive(record.enable && (!IsDelivery() || record.peeks_left > 0));
    const bool collecting = IsDelivery() && record.peek_state;
    if (engine::GameObject* state = buy_state.Get()) state->SetActive(!collecting);
    if (engine::GameObject* state = collect_state.Get()) state->SetActive(collecting);
    if (!collecting) return;
    if (ui::Text* left = left_amount_text.Get()) left->SetText(std::to_string(reward_amount * record.peeks_left));
    const bool collectedToday = record.last_pick_date && DateOnly(record.last_pick_date->Data()) == DateOnly(DeviceClock::Now());
    if (ui::Button* peek = peek_button.Get()) {
        peek->interactable = !collectedToday;
        peek->RefreshTint();
    }
}

void ShopPack::ListenRewardPeek() { OnGetReward.Invoke(this); }
