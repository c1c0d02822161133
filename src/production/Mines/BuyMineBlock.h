#pragma once
// The block below the deepest shaft that sells the next one: a button for the island's soft
// currency and one for hard currency, each with its price. A tap that the balance covers
// plays the pick-and-hammer animation and then reports the purchase; one that it does not
// cover opens the shortage screen of that currency.
#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "production/Mines/AnimationAddedMine.h"
#include "production/Mines/BuyMineButton.h"

class BuyMineBlock final : public engine::Component {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The player bought the next shaft with soft, respectively hard currency.
    engine::Event<> OnSoftBuy;
    engine::Event<> OnHardBuy;

    // ---- set in the scene ----
    engine::Ref<BuyMineButton> soft_button;
    engine::Ref<BuyMineButton> hard_button;
    engine::Ref<AnimationAddedMine> animationAddedMine;
    // The visible block, hidden or shown as a whole.
    engine::Ref<engine::GameObject> byMineBlock;

    BuyMineButton* SoftBuyButton() const { return soft_button.Get(); }
    BuyMineButton* HardBuyButton() const { return hard_button.Get(); }
    const BigIntegerWrapper& SoftPrice() const { return soft_price; }
    const BigIntegerWrapper& HardPrice() const { return hard_price; }
    // A purchase animation is running.
    bool Animating() const { return m_Animating; }

    // Wires the buttons and the wallets, once.
    void Init();
    void SetPrice(const BigIntegerWrapper& soft, const BigIntegerWrapper& hard);
    void ShowButtons();
    void HideButtons();
    bool ButtonsShown() const;
    // The beat of the soft button that shows a new player where to tap first (a free shaft).
    static constexpr float kHintScale = 1.12f;
    static constexpr float kHintBeat = 0.5f;
    void ShowFirstTapHint(bool show);
    bool FirstTapHintShown() const { return m_Hint != nullptr; }
    // Plays the purchase animation, then raises `purchase`.
    void PlayAnimAddMine(engine::Event<>& purchase);

    void ValidateSoftCurrency();
    void ValidateHardCurrency();
    void ListenSoftClick();
    void ListenHardClick();

protected:
    void OnDestroy() override;

private:
    void SetInteractable(bool value);

    BigIntegerWrapper soft_price;
    BigIntegerWrapper hard_price;
    bool m_Initialised = false;
    bool m_Animating = false;
    tween::TweenPtr m_PurchaseDelay;
    tween::TweenPtr m_Hint;
    engine::Vector3 m_HintBaseScale = engine::Vector3::One();
    engine::Subscription m_SoftClick, m_HardClick, m_SoftChanged, m_HardChanged, m_AnimationEnded;
};
