#include "screens/Shop/ShopPack.h"

#include "core/Timer/DateTime.h"
#include "platform/engine/GameObject.h"

void ShopPack::Init(const std::string& priceText) {
    if (ui::Text* label = price.Get()) label->SetText(priceText);
    Bind();
}

void ShopPack::Init(std::function<void()> buy, std::function<void()> info) {
    m_BuyAction = std::move(buy);
    m_InfoAction = std::move(info);
    Bind();
}

void ShopPack::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::Ref<ShopPack> self(this);
    if (ui::Button* buy = button.Get())
        buy->onClick.AddListener([self] {
            if (!self || self->m_Purchasing) return;
            if (self->m_BuyAction) self->m_BuyAction();
            else self->OnButtonClick.Invoke(self.Get());
        });
    if (ui::Button* info = info_button.Get())
        info->onClick.AddListener([self] {
            if (self && self->m_InfoAction) self->m_InfoAction();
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
