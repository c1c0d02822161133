/*
 * Shows the price and duration of a barrier's removal and keeps the button's look in step with the
 * wallet. SetValues stores the price and compares it once with the current balance; after
 * Activate, each change of the wallet repeats the comparison through ValidatePrice until
 * Deactivate drops the subscription.
 */
#include "world/Blockers/BlockBuyState.h"

#include "core/TextLib.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "core/Hollin/Beans.h"

namespace {
constexpr ui::Color kAffordableText{1, 1, 1, 1};
constexpr ui::Color kShortText{1, 0.45f, 0.4f, 1};
}  // namespace

void BlockBuyState::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (ui::Button* b = button.Get()) b->onClick.AddListener([this] { OnBuy.Invoke(); });
}

void BlockBuyState::SetValues(double price, float time) {
    Bind();
    m_Price = BigIntegerWrapper(price);
    if (ui::Text* label = time_lbl.Get()) label->SetText(TextLib::ToDaysTime(time, true));
    if (ui::Text* label = _textView.Get()) label->SetText(m_Price.ToShortValue());
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    // Without a wallet the balance counts as a default value. m_Price must be set before this
    // call, which compares against it.
    ValidatePrice(soft ? soft->CurrentValue() : BigIntegerWrapper(), Island::Island1);
}

void BlockBuyState::ValidatePrice(const Utility::Datas::IReadOnlyBigIntegerWrapper& balance, Island) {
    // An exact balance is enough: with a price of 500, a balance of 500 enables the button and 499
    // does not.
    m_Affordable = BigIntegerWrapper(balance) >= m_Price;
    if (ui::Image* back = btn_back.Get()) back->sprite = m_Affordable ? sprt_good : sprt_bad;
    if (ui::Button* b = button.Get()) {
        b->interactable = m_Affordable;
        b->RefreshTint();
    }
    if (engine::GameObject* flare = m_FlareItem.Get()) flare->SetActive(m_Affordable);
    if (ui::Text* label = _textView.Get()) label->color = m_Affordable ? kAffordableText : kShortText;
    if (ui::CanvasGroup* group = _buttonGroup.Get()) group->alpha = m_Affordable ? m_UnlockedAlpha : m_BlockedAlpha;
}

void BlockBuyState::Activate() {
    Bind();
    GetGameObject()->SetActive(true);
    // Assigning the subscription replaces the one from an earlier Activate, so repeated calls do
    // not pile up listeners.
    if (auto* soft = Hollin::Beans::Find<ISoftCurrencyController>())
        m_SoftChanged = soft->AfterChangeValueEvent().Subscribe(
            [this](const Utility::Datas::IReadOnlyBigIntegerWrapper& balance, Island island) { ValidatePrice(balance, island); });
}

void BlockBuyState::Deactivate() {
    m_SoftChanged.Reset();
    GetGameObject()->SetActive(false);
}
