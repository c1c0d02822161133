/*
 * Drives a pack's card through its buy, collect and wait states. Either Init binds the buttons
 * once, and SetPackData then picks the state from the pack's record and today's date. While a
 * delivery waits for the next day, a tween counts down to midnight and then runs SetPackData again
 * on the kept record.
 */
#include "screens/Shop/ShopPack.h"

#include "core/TextLib.h"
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
            // The action is looked up at click time, so one set after the buttons were bound still
            // takes the click over from the event.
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
    // A delivery with no collections left is hidden even if its record is enabled.
    GetGameObject()->SetActive(record.enable && (!IsDelivery() || record.peeks_left > 0));
    const bool collecting = IsDelivery() && record.peek_state;
    if (engine::GameObject* state = buy_state.Get()) state->SetActive(!collecting);
    if (engine::GameObject* state = collect_state.Get()) state->SetActive(collecting);
    if (!collecting) return;
    // What is still to come in total: 30 a day with 12 collections left shows 360.
    if (ui::Text* left = left_amount_text.Get()) left->SetText(std::to_string(reward_amount * record.peeks_left));
    const DateTime now = DeviceClock::Now();
    const bool collectedToday = record.last_pick_date && DateOnly(record.last_pick_date->Data()) == DateOnly(now);
    if (ui::Button* peek = peek_button.Get()) {
        peek->interactable = !collectedToday;
        peek->RefreshTint();
    }
    if (engine::GameObject* content = collect_content.Get()) content->SetActive(!collectedToday);
    if (engine::GameObject* wait = wait_block.Get()) wait->SetActive(collectedToday);
    // The old countdown goes first, so repeated calls never leave two tweens writing the same
    // label.
    StopTimer();
    // The time to the next midnight: at 22:00 this gives 7200 seconds.
    if (collectedToday) StartTimer(std::chrono::duration<float>(DateOnly(now) + std::chrono::hours(24) - now).count());
}

void ShopPack::StopTimer() {
    if (m_TimerTween) m_TimerTween->Kill();
    m_TimerTween.reset();
}

void ShopPack::StartTimer(float seconds) {
    engine::Ref<ui::Text> text(time_text.Get());
    if (text) text->SetText(TextLib::ToHoursTime(seconds));
    if (seconds <= 0) return;
    engine::Ref<ShopPack> self(this);
    // The value falls from seconds to 0 in that same number of seconds, linearly and regardless of
    // time scale, so it is the real time left.
    m_TimerTween = tween::Tween::Float(seconds, 0, seconds, [text](float left) {
                       if (text) text->SetText(TextLib::ToHoursTime(left));
                   })
                       ->SetEase(tween::Ease::Linear)
                       ->SetIgnoreTimeScale(true)
                       ->SetTarget(GetGameObject())
                       // Midnight: the next collection is open.
                       ->OnComplete([self] {
                           if (!self) return;
                           // Dropped before SetPackData, whose StopTimer would otherwise kill the
                           // tween from inside its own completion.
                           self->m_TimerTween.reset();
                           self->SetPackData(self->Data);
                       });
}

void ShopPack::ListenRewardPeek() { OnGetReward.Invoke(this); }
