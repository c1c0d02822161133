/*
 * Drives the wheel screen's small widgets through tweens and direct changes to their scene
 * objects. The two animated components keep their running sequence in m_Tween and kill it before
 * starting another, so two sequences never pull at the same object. Slots are placed by arithmetic
 * on their id. A spin button keeps "can spin" apart from "takes taps", so a player who can't pay
 * can still tap it and reach the top-up window.
 */
#include "screens/FortuneWheel/FortuneWheelEffects.h"

#include <cmath>

#include <fmt/format.h>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/Tweens/TweenHelper.h"
#include "progression/Boosters/BoosterController.h"
#include "platform/ui/RectTransform.h"
#include "screens/Shop/BuyDollarsWindow.h"
#include "world/Currency/HardCurrencyController.h"
#include "screens/Tweens/Fades.h"

namespace MetaGame::FortuneWheel {

namespace {

using tween::Ease;
using tween::Sequence;
using TweenAnimations::Fade;
using H = TweenHelper;

constexpr float kPi = 3.14159265358979f;

// Both callbacks hold a Ref and not the raw pointer, so a tween that outlives its target reads 0
// and writes nothing. Angles are in degrees.
tween::TweenPtr Rotate(engine::GameObject* target, float to, float duration) {
    engine::Ref<engine::GameObject> ref(target);
    return tween::Tween::To<float>([ref] { return ref ? ref->localRotation : 0.0f; },
                                   [ref](float a) {
                                       if (ref) ref->localRotation = a;
                                   },
                                   to, duration);
}

void SetShown(ui::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

// Gives 0 when the image or its rect is missing, so a slide measured by it shrinks to no movement.
float WidthOf(ui::Image* image) {
    auto* rect = image ? image->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
    return rect ? rect->GetSizeDelta().x : 0.0f;
}

}  // namespace

// Two chains run side by side: the scale overshoots to 1.4, dips to 0.95 and settles at 1, while
// the turn swings to -10, then 5, then back to 0. With d = 1 the scale takes 0.16 + 0.25 + 0.17 =
// 0.58 and the turn 0.08 + 0.2 + 0.22 + 0.17 = 0.67, so the turn sets the total length. Without a
// booster the result is an empty sequence, not null, so OnEnable can play it unchecked.
std::shared_ptr<Sequence> FortuneWheelGetBoosterTween::BuildShowBoosterTween(float d) {
    auto s = Sequence::Create();
    engine::GameObject* booster = m_Booster.Get();
    if (!booster) return s;
    // Applied while building, not when the sequence starts, so the booster is already small before
    // the first step.
    booster->localScale = {0.5f, 0.5f, 1};
    engine::Ref<FortuneWheelGetBoosterTween> self(this);
    s->OnStart([self] {
        if (self && self->m_Flash) self->m_Flash->Play();
    });
    auto scale = Sequence::Create();
    scale->Append(H::TweenDoScale(booster, 1.4f, 0.16f * d)->SetEase(Ease::InOutSine));
    scale->Append(H::TweenDoScale(booster, 0.95f, 0.25f * d)->SetEase(Ease::InOutSine));
    scale->Append(H::TweenDoScale(booster, 1.0f, 0.17f * d)->SetEase(Ease::InOutSine));
    auto turn = Sequence::Create();
    turn->AppendInterval(0.08f);
    turn->Append(Rotate(booster, -10, 0.2f * d)->SetEase(Ease::InOutSine));
    turn->Append(Rotate(booster, 5, 0.22f * d)->SetEase(Ease::InOutSine));
    turn->Append(Rotate(booster, 0, 0.17f * d)->SetEase(Ease::InOutSine));
    s->Append(scale);
    s->Join(turn);
    return s;
}

void FortuneWheelGetBoosterTween::OnEnable() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = BuildShowBoosterTween(1);
    m_Tween->Play();
}

// Stops the pop with its object; the next OnEnable builds a new one from the small scale, wherever
// this one was cut off.
void FortuneWheelGetBoosterTween::OnDisable() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

void RouletteElement::SetElement(int id, const std::string& icon, const RewardRef& reward) {
    ID = id;
    if (iconReward) iconReward->sprite = icon;
    engine::GameObject* object = GetGameObject();
    // Slots sit 30 degrees apart, clockwise from the top, each turned to point outwards. Id 3 at
    // distance 270 gets rotation -90 and position (270, 0), the right-hand side; id 12 would land
    // on id 0 again.
    object->localRotation = -30.0f * static_cast<float>(id);
    const float rad = 30.0f * static_cast<float>(id) * kPi / 180.0f;
    object->localPosition = {distanse * std::sin(rad), distanse * std::cos(rad), 0};
    const bool timed = reward.Type() == RewardType::Boost || reward.Type() == RewardType::MoneySoft;
    if (timeText) {
        timeText->GetGameObject()->SetActive(timed);
        if (timed) {
            BoosterController* boosters = BoosterController::Instance();
            BoosterConfigPtr config = boosters ? boosters->GetConfigByID(reward.ID()) : nullptr;
            // The label stays visible but empty when no booster config is found for the reward.
            timeText->SetText(config ? TextLib::ToDaysTime(config->Time()) : std::string());
        }
    }
    rewardRef = reward;
}

// Rounds to the nearest whole number, so 49.6 reads "50". OnClickSpin rounds the price the same
// way, which keeps the sum asked for equal to the one shown.
std::string SpinButton::PriceText(double value) { return fmt::format("{}", static_cast<long long>(std::llround(value))); }

void SpinButton::Paint(bool good) {
    if (buttonImage) buttonImage->sprite = good ? goodsprite : badsprite;
    if (rightLenta) rightLenta->color = good ? goodColor : badColor;
}

// Sets ableToSpin and the look but leaves button->interactable alone: a grey button still takes
// taps, and OnClickSpin then offers the top-up. The sale arguments matter only to the override.
void SpinButton::SetButton(bool interactable, double buttonPrice, bool, const std::string&) {
    ableToSpin = interactable;
    Paint(interactable);
    // The price the button is given, never a fixed figure.
    if (priceText) priceText->SetText(PriceText(buttonPrice));
    price = buttonPrice;
}

// The counterpart of SetButton: it really blocks or allows taps and leaves ableToSpin and the
// price as they were.
void SpinButton::SetInteractableButton(bool interactable) {
    if (button) button->interactable = interactable;
    Paint(interactable);
}

void SpinButton::OnClickSpin() {
    if (ableToSpin) {
        OnClickButton.Invoke();
        return;
    }
    HardCurrencyController* hard = HardCurrencyController::Instance();
    const Utility::Datas::BigIntegerWrapper cost(static_cast<long>(std::llround(price)));
    std::shared_ptr<const HardCurrencyController::ReadOnlyAmount> held = hard ? hard->CurrencyValue() : nullptr;
    // An unknown balance counts as 0, so the whole price is then asked for.
    const Utility::Datas::BigIntegerWrapper balance = held ? Utility::Datas::BigIntegerWrapper(*held) : Utility::Datas::BigIntegerWrapper(0);
    // Price 50 with 30 held asks for 20. The comparison keeps the amount from going below zero
    // when the balance already covers the price.
    BuyDollarsWindow::Show(cost > balance ? cost - balance : Utility::Datas::BigIntegerWrapper(0));
}

void SpinButtonX1::SetButton(bool interactable, double buttonPrice, bool activeSale, const std::string& saleTextValue) {
    // The base call has to come first: it writes the price as a number, which "FREE" then
    // replaces.
    SpinButton::SetButton(interactable, buttonPrice, activeSale, saleTextValue);
    SetShown(saleimage.Get(), activeSale);
    if (saleText) saleText->SetText(saleTextValue);
    const bool free = buttonPrice == 0;
    if (priceText) priceText->SetText(free ? std::string("FREE") : PriceText(buttonPrice));
    SetShown(iconHard.Get(), !free);
    if (saleOldPrice) saleOldPrice->SetActive(activeSale && !free);
}

void AnimationFirstOpenWheel::SetDefault() {
    // Kill first, or a running sequence would go on moving the objects that are reset below.
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
    SetShown(blablaimage.Get(), false);
    if (blackBack) blackBack->color.a = 0.3f;
    if (blablaimage) blablaimage->color.a = 0.3f;
    SetShown(character.Get(), false);
    SetShown(blackBack.Get(), false);
    // One picture width to the left of the resting place: with EndXCharacter 0 and a width of 400
    // it waits at -400. PlayAnimation slides it in from here and back out to the same spot.
    if (character) character->GetGameObject()->localPosition.x = EndXCharacter - WidthOf(character.Get());
    if (blablaimage) {
        blablaimage->GetGameObject()->localScale = {startScaleBaBla, startScaleBaBla, 1};
        blablaimage->GetGameObject()->localRotation = -30;
    }
}

// Builds one sequence from whichever images exist; a missing one just drops its steps. With the
// default times and all three present it lasts 0.3 + 0.5 + 0.4 + 2.0 + 0.2 + 0.5 + 0.3 = 4.2.
// SetDefault goes first so that a replay starts from the hidden state.
void AnimationFirstOpenWheel::PlayAnimation() {
    SetDefault();
    auto s = Sequence::Create();
    ui::Image* back = blackBack.Get();
    ui::Image* presenter = character.Get();
    ui::Image* bubble = blablaimage.Get();
    if (back) {
        s->AppendCallback([back] { back->GetGameObject()->SetActive(true); });
        s->Append(Fade(back, 0.6f, timeAbleBack));
    }
    if (presenter) {
        s->AppendCallback([presenter] { presenter->GetGameObject()->SetActive(true); });
        s->Append(H::TweenDOLocalMoveX(presenter->GetGameObject(), EndXCharacter, timeMoveCharacter));
    }
    if (bubble) {
        engine::GameObject* b = bubble->GetGameObject();
        s->AppendCallback([b] { b->SetActive(true); });
        s->Append(H::TweenDoScale(b, 1.0f, timeMoveBlabla)->SetEase(Ease::OutBack));
        s->Join(Fade(bubble, 1, timeMoveBlabla)->SetEase(Ease::OutBack));
        s->Join(Rotate(b, 0, timeMoveBlabla)->SetEase(Ease::OutBack));
        s->AppendInterval(timeInterval);
        // Leaves at twice the speed of its entry, going back to the alpha and angle that
        // SetDefault gave it.
        s->Append(H::TweenDoScale(b, 0.3f, timeMoveBlabla * 0.5f)->SetEase(Ease::OutBack));
        s->Join(Fade(bubble, 0.3f, timeMoveBlabla * 0.5f)->SetEase(Ease::OutBack));
        s->Join(Rotate(b, -30, timeMoveBlabla * 0.5f)->SetEase(Ease::OutBack));
        s->AppendCallback([b] { b->SetActive(false); });
    }
    if (presenter) s->Append(H::TweenDOLocalMoveX(presenter->GetGameObject(), EndXCharacter - WidthOf(presenter), timeMoveCharacter));
    if (back) {
        s->Append(Fade(back, 0, timeAbleBack));
        s->AppendCallback([back] { back->GetGameObject()->SetActive(false); });
    }
    m_Tween = s;
    s->Play();
}

}  // namespace MetaGame::FortuneWheel
