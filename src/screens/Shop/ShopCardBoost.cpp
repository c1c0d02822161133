/*
 * Shows one booster on a shop card and passes a tap on its buy button on as OnBuyClick with the
 * card itself. SetBooster fills the card and ends in RefreshCash, which can also be called alone
 * when the income changes.
 */
#include "screens/Shop/ShopCardBoost.h"

#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "progression/Boosters/BoosterController.h"

void ShopCardBoost::SetBooster(BoosterConfigPtr config) {
    Reward = std::move(config);
    // The listener is added once and reads Reward at the moment of the tap, so later boosters need
    // no new one. The button must be set before the first call.
    if (!m_Bound) {
        m_Bound = true;
        engine::Ref<ShopCardBoost> self(this);
        if (ui::Button* buy = button.Get())
            buy->onClick.AddListener([self] {
                if (self && self->Reward) self->OnBuyClick.Invoke(self.Get());
            });
    }
    if (!Reward) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    if (ui::Image* picture = icon.Get()) picture->sprite = Reward->icon;
    if (ui::Text* time = m_TimeText.Get()) time->SetText(Reward->IsInstantCash() ? std::string() : TextLib::ToDaysTime(Reward->time));
    if (ui::Text* value = m_ValueText.Get()) value->SetText(Reward->IsBoost() ? ToString(Reward->value) : std::string());
    if (ui::Text* text = price_text.Get()) text->SetText(std::to_string(static_cast<long long>(Reward->price)));
    RefreshCash();
}

void ShopCardBoost::RefreshCash() {
    ui::Text* cash = m_CashText.Get();
    if (!cash) return;
    BoosterController* boosters = BoosterController::Instance();
    // Clears the text, so a reused card keeps no old amount.
    if (!Reward || !Reward->IsInstantCash() || !boosters) return cash->SetText({});
    cash->SetText("+ " + boosters->InstantCashAmount(*Reward).ToShortValue());
}

void ShopCardBoost::SetCheatMode(std::function<void()> change, bool on) {
    // Dropping the old subscription first keeps repeated calls from stacking handlers.
    m_CheatSubscription.Reset();
    // An empty `change` counts as off.
    m_CheatMode = on && change;
    ui::Image* picture = icon.Get();
    if (!picture) {
        m_CheatMode = false;
        return;
    }
    if (!m_CheatTap) {
        engine::GameObject* object = picture->GetGameObject();
        ui::Button* tap = object->GetComponent<ui::Button>();
        if (!tap) tap = object->AddComponent<ui::Button>();
        m_CheatTap = tap;
    }
    m_CheatTap->SetEnabled(m_CheatMode);
    if (m_CheatMode) m_CheatSubscription = m_CheatTap->onClick.Subscribe(std::move(change));
}
