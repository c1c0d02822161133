/*
 * Takes a tap through an affordability check, the tool animation and a delayed call to the
 * purchase event; the money itself is taken by the listener of that event, MinesController. Prices
 * come in through SetPrice and are compared with the wallets again at each balance change.
 * m_Animating blocks further taps from the tap until the event is raised. Init has to run before
 * the buttons react.
 */
#include "production/Mines/BuyMineBlock.h"

#include "production/ILocationsViewSource.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/IHardCurrencyController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "core/Hollin/Beans.h"

void BuyMineBlock::Init() {
    if (m_Initialised) return;
    m_Initialised = true;
    if (BuyMineButton* button = soft_button.Get()) {
        button->Init();
        m_SoftClick = button->OnClick.Subscribe([this] { ListenSoftClick(); });
    }
    if (BuyMineButton* button = hard_button.Get()) {
        button->Init();
        m_HardClick = button->OnClick.Subscribe([this] { ListenHardClick(); });
    }
    // The wallets must be registered by now: a later Init returns at once and does not subscribe
    // again.
    if (auto* soft = Hollin::Beans::Find<ISoftCurrencyController>())
        m_SoftChanged = soft->AfterChangeValueEvent().Subscribe([this](const auto&, Island) { ValidateSoftCurrency(); });
    if (auto* hard = Hollin::Beans::Find<IHardCurrencyController>())
        m_HardChanged = hard->AfterChangeValueEvent().Subscribe([this](const auto&) { ValidateHardCurrency(); });
    // The purchase delay calls SetDefault as well; a second call just sets the same pose again.
    if (AnimationAddedMine* animation = animationAddedMine.Get())
        m_AnimationEnded = animation->OnEndAnim.Subscribe([animation] { animation->SetDefault(); });
}

void BuyMineBlock::SetPrice(const BigIntegerWrapper& soft, const BigIntegerWrapper& hard) {
    soft_price = soft;
    hard_price = hard;
    if (BuyMineButton* button = soft_button.Get()) button->SetPrice(soft.ToShortValue());
    if (BuyMineButton* button = hard_button.Get()) button->SetPrice(hard.ToShortValue());
    // Both checks read the stored prices, so these are set first.
    ValidateSoftCurrency();
    ValidateHardCurrency();
    ShowFirstTapHint(soft.Sign() == 0);
}

void BuyMineBlock::ShowFirstTapHint(bool show) {
    BuyMineButton* button = soft_button.Get();
    if (!button) return;
    engine::GameObject* object = button->GetGameObject();
    if (!show) {
        if (m_Hint) m_Hint->Kill();
        // Restored only when a hint ran; otherwise m_HintBaseScale may not hold the button's own
        // scale.
        if (m_Hint) object->localScale = m_HintBaseScale;
        m_Hint.reset();
        return;
    }
    // SetPrice comes here repeatedly. Starting again would take the scale in the middle of a beat
    // as the base and let the button grow.
    if (m_Hint) return;
    // A free shaft is the first thing a new player should tap: the button beats until it is.
    m_HintBaseScale = object->localScale;
    engine::Ref<engine::GameObject> target(object);
    const engine::Vector3 base = m_HintBaseScale;
    // From a base scale of 1 the button swells to 1.12 in 0.5 seconds and shrinks back, endlessly;
    // z keeps its value.
    m_Hint = tween::Tween::Float(1.0f, kHintScale, kHintBeat, [target, base](float scale) {
                 if (target) target->localScale = engine::Vector3(base.x * scale, base.y * scale, base.z);
             })->SetLoops(-1, tween::LoopType::Yoyo);
}

void BuyMineBlock::ShowButtons() {
    if (engine::GameObject* block = byMineBlock.Get()) block->SetActive(true);
}

void BuyMineBlock::HideButtons() {
    if (engine::GameObject* block = byMineBlock.Get()) block->SetActive(false);
}

bool BuyMineBlock::ButtonsShown() const {
    const engine::GameObject* block = byMineBlock.Get();
    return block && block->ActiveSelf();
}

void BuyMineBlock::ValidateSoftCurrency() {
    BuyMineButton* button = soft_button.Get();
    if (!button) return;
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    // Without a wallet the price counts as not covered.
    button->SetEnoughMoney(soft && soft->CanBuy(soft_price));
    if (auto* locations = Hollin::Beans::Find<ILocationsViewSource>()) button->SetIcon(locations->GetCurrentSpriteCurrency());
}

void BuyMineBlock::ValidateHardCurrency() {
    BuyMineButton* button = hard_button.Get();
    if (!button) return;
    auto* hard = Hollin::Beans::Find<IHardCurrencyController>();
    button->SetEnoughMoney(hard && hard->CanBuy(hard_price));
}

void BuyMineBlock::ListenSoftClick() {
    if (m_Animating) return;
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    if (!soft) return;
    if (soft->CanBuy(soft_price)) PlayAnimAddMine(OnSoftBuy);
    else soft->Buy(soft_price);  // charges nothing and opens the shortage popup of the island
}

void BuyMineBlock::ListenHardClick() {
    if (m_Animating) return;
    auto* hard = Hollin::Beans::Find<IHardCurrencyController>();
    if (!hard) return;
    if (hard->CanBuy(hard_price)) PlayAnimAddMine(OnHardBuy);
    else hard->Buy(hard_price, "mine", "nothing");  // charges nothing and offers the missing amount
}

void BuyMineBlock::SetInteractable(bool value) {
    if (BuyMineButton* button = soft_button.Get()) button->SetInteractable(value);
    if (BuyMineButton* button = hard_button.Get()) button->SetInteractable(value);
}

// `purchase` is held by reference until the delay ends, so it must be an event that lives as long
// as this block, as its own two do.
void BuyMineBlock::PlayAnimAddMine(engine::Event<>& purchase) {
    m_Animating = true;
    SetInteractable(false);
    HideButtons();
    ShowFirstTapHint(false);
    AnimationAddedMine* animation = animationAddedMine.Get();
    if (animation) animation->PlayAnim();
    // Without an animation the purchase still goes through the delayed call, with a delay of 0.
    const float duration = animation ? animation->TimeDurationAnim() : 0.0f;
    engine::Ref<BuyMineBlock> self(this);
    m_PurchaseDelay = tween::Tween::DelayedCall(
        duration,
        [self, &purchase] {
            if (!self) return;
            if (AnimationAddedMine* running = self->animationAddedMine.Get()) running->SetDefault();
            // The listener runs with m_Animating already false, and the buttons take taps again
            // after it has returned.
            self->m_Animating = false;
            purchase.Invoke();
            self->SetInteractable(true);
        },
        true);
    m_PurchaseDelay->SetTarget(this);
}

void BuyMineBlock::OnDestroy() {
    if (m_PurchaseDelay) m_PurchaseDelay->Kill();
    if (m_Hint) m_Hint->Kill();
}
