/*
 * Animates a booster card: it pops up, waits, flies to m_EndPos and makes the target bounce. The
 * Build methods return pieces that the Play methods join into one sequence and keep in m_Tween, so
 * that the next play can kill it. PlayAnimation runs the whole course, while PlayStartAnimation
 * and PlayEndAnimation split it into appearance and flight. The fortune wheel's variant reuses the
 * appearance and the landing but lays out its own flight. Callbacks inside the sequences hold a
 * Ref to their object and do nothing once it is gone.
 */
#include "screens/Tweens/BaseBoosterTween.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Tweens/Fades.h"

namespace TweenAnimations {

using tween::Ease;
using tween::Sequence;
using H = TweenHelper;

namespace {
// Scale to 1.4, 0.95 and 1 in 0.16, 0.25 and 0.17 of `d`.
std::shared_ptr<Sequence> Bounce(engine::GameObject* target, float d, float peak = 1.4f) {
    auto s = Sequence::Create();
    // An empty sequence rather than null, so that callers can append the result unchecked.
    if (!target) return s;
    s->Append(H::TweenDoScale(target, peak, 0.16f * d)->SetEase(Ease::InOutSine));
    s->Append(H::TweenDoScale(target, 0.95f, 0.25f * d)->SetEase(Ease::InOutSine));
    s->Append(H::TweenDoScale(target, 1.0f, 0.17f * d)->SetEase(Ease::InOutSine));
    return s;
}
}  // namespace

void BaseBoosterTween::Play(const engine::Ref<ui::ParticleSystem>& effect) {
    if (effect) effect->Play();
}
void BaseBoosterTween::Stop(const engine::Ref<ui::ParticleSystem>& effect) {
    if (effect) effect->Stop();
}

// Runs a copy, so a callback that clears or replaces m_OnEndTween does not destroy the function
// being run. A play with a flight can get here twice, from Land and from OnComplete, so the
// callback has to bear a second call.
void BaseBoosterTween::RaiseEndTween() {
    if (auto callback = m_OnEndTween) callback();
}

tween::TweenPtr BaseBoosterTween::BuildShowBoosterTween(float d) {
    auto s = Sequence::Create();
    engine::GameObject* card = m_Booster.Get();
    if (!card) return s;
    s->Append(Bounce(card, d));
    // The tilt runs beside the bounce and outlasts it: with d = 1 it takes 0.08 + 0.59 = 0.67
    // against 0.58. The opening 0.08 does not scale with d.
    auto tilt = Sequence::Create();
    tilt->AppendInterval(0.08f);
    tilt->Append(H::TweenDOLocalRotate(card, {0, 0, -10}, 0.2f * d)->SetEase(Ease::InOutSine));
    tilt->Append(H::TweenDOLocalRotate(card, {0, 0, 5}, 0.22f * d)->SetEase(Ease::InOutSine));
    tilt->Append(H::TweenDOLocalRotate(card, {0, 0, 0}, 0.17f * d)->SetEase(Ease::InOutSine));
    s->Join(tilt);
    return s;
}

tween::TweenPtr BaseBoosterTween::BuildTargetReactionTween(float d) { return Bounce(m_EndPos.Get(), d); }

tween::TweenPtr BaseBoosterTween::BuildBoosterFlyTween(float d) {
    auto s = Sequence::Create();
    engine::GameObject* card = m_Booster.Get();
    // With no card or no target there is no landing either, so Land is not called and the end is
    // reported by the caller's OnComplete alone.
    if (!card || !m_EndPos) return s;
    // Target and start are read while the sequence is built, not when the flight begins: the card
    // must already stand at its starting place, and a target that moves later is not followed.
    const engine::Vector3 target = m_EndPos->GetPosition();
    const float unit = CardUnit();
    const engine::Vector3 from = card->GetPosition();
    engine::Ref<BaseBoosterTween> self(this);
    // The two axes need separate sequences because they change course at different times: with d =
    // 0.9, x after 0.45 and y after 0.225. Both arrive at 0.9, when the landing callback runs.
    auto x = Sequence::Create();
    x->Append(H::TweenDOMoveX(card, from.x + 400 * unit, d / 2)->SetEase(Ease::InOutSine));
    if (m_BoosterImage) x->Join(H::TweenDoScale(m_BoosterImage.Get(), 1.5f, d / 2));
    x->Append(H::TweenDOMoveX(card, target.x, d / 2)->SetEase(Ease::InOutSine));
    if (m_BoosterImage) x->Join(H::TweenDoScale(m_BoosterImage.Get(), 0.7f, d / 2));
    x->AppendCallback([self] {
        if (!self) return;
        // Only the picture goes at landing. The card object stays through the target's bounce and
        // one more second, until the last callback hides it.
        ScreenHelpers::SetShown(self->m_BoosterImage, false);
        self->Land();
    });
    x->Append(BuildTargetReactionTween(1));
    auto y = BuildRiseAndFall(card, from.y, target.y, unit, d);
    s->Append(x);
    s->Join(y);
    s->AppendInterval(1);
    s->AppendCallback([self] {
        if (self) ScreenHelpers::SetShown(self->m_Booster, false);
    });
    return s;
}

// World units per layout unit of the card, which keeps the flight's arc in proportion to the
// card's drawn size: a card 200 wide that measures 100 in the world gives 0.5, so a 400 offset
// becomes 200. Without a rectangle or with zero width it is 1.
float BaseBoosterTween::CardUnit() const {
    auto* rect = ScreenHelpers::RectOf(m_Booster);
    return rect && rect->GetRect().size().x > 0 ? rect->GetWorldRect().size().x / rect->GetRect().size().x : 1;
}

std::shared_ptr<Sequence> BaseBoosterTween::BuildRiseAndFall(engine::GameObject* card, float fromY, float targetY, float unit, float d) {
    auto y = Sequence::Create();
    y->Append(H::TweenDOMoveY(card, fromY + 350 * unit, d / 4)->SetEase(Ease::InOutSine));
    y->Append(H::TweenDOMoveY(card, targetY, 3 * d / 4)->SetEase(Ease::InSine));
    return y;
}

void BaseBoosterTween::Land() {
    Play(m_FlashIcon);
    Stop(m_Trail);
    Stop(m_GlowFront);
    RaiseEndTween();
}

std::shared_ptr<Sequence> BaseBoosterTween::BuildShowSequence(float delay) {
    // The old sequence has to die before the resets below, or it could go on writing to the same
    // objects.
    StopAnimation();
    ScreenHelpers::SetShown(m_Booster, true);
    ScreenHelpers::SetShown(m_BoosterImage, true);
    if (auto* rect = ScreenHelpers::RectOf(m_Booster)) rect->SetAnchoredPosition({0, 0});
    if (m_Booster) m_Booster->localScale = {0, 0, 1};
    // A flight leaves the picture hidden and at scale 0.7, so both are restored for the next show.
    if (m_BoosterImage) m_BoosterImage->localScale = {1, 1, 1};
    if (m_GlowBehindTransform) m_GlowBehindTransform->localScale = {0, 0, 1};
    engine::Ref<BaseBoosterTween> self(this);
    auto s = Sequence::Create();
    s->AppendInterval(delay);
    if (m_BackImage) s->Append(Fade(m_BackImage.Get(), 0.7f, 0.15f)->SetEase(Ease::OutSine));
    s->AppendCallback([self] {
        if (!self) return;
        Play(self->m_GlowBehind);
        Play(self->m_GlowFront);
        Play(self->m_Flash);
    });
    s->Append(BuildShowBoosterTween(1));
    // Joined to the card's pop-up, the glow grows with it but takes a full second, so whatever is
    // appended next waits for the glow.
    if (m_GlowBehindTransform) s->Join(H::TweenDoScale(m_GlowBehindTransform.Get(), 1.0f, 1)->SetEase(Ease::OutBack));
    return s;
}

void BaseBoosterTween::PlayAnimation() {
    auto s = BuildShowSequence();
    engine::Ref<BaseBoosterTween> self(this);
    s->AppendInterval(1);
    s->AppendCallback([self] {
        if (!self) return;
        Stop(self->m_GlowBehind);
        Play(self->m_Trail);
    });
    // Has to be built after BuildShowSequence, which moves the card back to its home position; the
    // flight takes its start from there.
    s->Append(BuildBoosterFlyTween(0.9f));
    if (m_GlowBehindTransform) s->Join(H::TweenDoScale(m_GlowBehindTransform.Get(), 0.0f, 0.2f)->SetEase(Ease::InSine));
    if (m_BackImage) s->Join(Fade(m_BackImage.Get(), 0.0f, 0.6f)->SetEase(Ease::OutSine)->SetDelay(0.5f));
    s->OnComplete([self] {
        if (self) self->RaiseEndTween();
    });
    m_Tween = s;
}

void BaseBoosterTween::PlayStartAnimation() {
    auto s = BuildShowSequence();
    // PlayEndAnimation fades the group to 0, so a repeated show has to make it visible again.
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;
    m_Tween = s;
}

// The flight without the appearance: it takes the card from wherever it stands now and does not
// bring back a hidden card or picture. The whole canvas group fades along with the backdrop.
void BaseBoosterTween::PlayEndAnimation() {
    StopAnimation();
    if (m_GlowBehindTransform) m_GlowBehindTransform->localScale = {0, 0, 1};
    Play(m_GlowBehind);
    Play(m_Trail);
    engine::Ref<BaseBoosterTween> self(this);
    auto s = Sequence::Create();
    s->Append(BuildBoosterFlyTween(0.9f));
    if (m_GlowBehindTransform) s->Join(H::TweenDoScale(m_GlowBehindTransform.Get(), 0.0f, 0.2f)->SetEase(Ease::InSine));
    if (m_BackImage) s->Join(Fade(m_BackImage.Get(), 0.0f, 0.6f)->SetEase(Ease::OutSine)->SetDelay(0.5f));
    if (m_CanvasGroup) s->Join(Fade(m_CanvasGroup.Get(), 0.0f, 0.6f)->SetEase(Ease::OutSine));
    s->OnComplete([self] {
        if (self) self->RaiseEndTween();
    });
    m_Tween = s;
}

// The sequence goes to the caller and is not kept in m_Tween, so StopAnimation does not reach it.
// The exit callback gets false only after the backdrop and this object are switched off.
std::shared_ptr<Sequence> BaseBoosterTween::TweenHideFlyer() {
    engine::Ref<BaseBoosterTween> self(this);
    auto s = Sequence::Create();
    s->AppendCallback([self] {
        if (!self) return;
        if (self->m_BackImage) self->m_BackImage->GetGameObject()->SetActive(false);
        self->GetGameObject()->SetActive(false);
        if (auto callback = self->m_OnLockExitChange) callback(false);
    });
    return s;
}

void BaseBoosterTween::StopAnimation() {
    if (m_Tween) m_Tween->Kill(false);
    m_Tween.reset();
}

void FortuneWheelBaseRewardTween::PlayAnimation() {
    // BuildShowSequence stops the old sequence too, but only after the light has been reset here,
    // so it must be stopped earlier.
    StopAnimation();
    ui::Image* light = m_BackImageLight ? m_BackImageLight->GetComponent<ui::Image>() : nullptr;
    if (m_BackImage) m_BackImage->GetGameObject()->SetActive(true);
    if (m_BackImageLight) {
        // An earlier flight ends with the light hidden, shrunk and faded out; all three are undone
        // here.
        m_BackImageLight->SetActive(true);
        if (auto* rect = ScreenHelpers::RectOf(m_BackImageLight)) rect->SetAnchoredPosition({0, 0});
        m_BackImageLight->localScale = {0, 0, 1};
        if (light) light->color = {1, 1, 1, 1};
    }
    // The wheel's card comes up sooner than the shop's, with the light bouncing behind it.
    auto s = BuildShowSequence(0.1f);
    if (m_BackImageLight) s->Join(Bounce(m_BackImageLight.Get(), 1, 1.2f));
    engine::Ref<FortuneWheelBaseRewardTween> self(this);
    s->AppendInterval(1);
    s->AppendCallback([self] {
        if (!self) return;
        Stop(self->m_GlowBehind);
        Play(self->m_Trail);
    });
    // When the card is not to fly, it stays on the screen and the sequence ends after the
    // one-second wait, with OnComplete reporting the end.
    if (m_IsFly && m_Booster && m_EndPos) {
        const float d = 0.9f;
        engine::GameObject* card = m_Booster.Get();
        const engine::Vector3 target = m_EndPos->GetPosition();
        const float unit = CardUnit();
        const engine::Vector3 from = card->GetPosition();
        auto x = Sequence::Create();
        x->Append(H::TweenDOMoveX(card, from.x + 400 * unit, d / 2)->SetEase(Ease::InOutSine));
        // The light shrinks and fades during the first half of the flight, so it is gone before
        // the card heads for the target.
        if (m_BackImageLight) x->Join(H::TweenDoScale(m_BackImageLight.Get(), 0.0f, d / 2));
        if (light) x->Join(Fade(light, 0.0f, d / 2));
        x->Append(H::TweenDOMoveX(card, target.x, d / 2)->SetEase(Ease::InOutSine));
        x->AppendCallback([self] {
            if (!self) return;
            self->Land();
        });
        x->Append(BuildTargetReactionTween(1));
        auto y = BuildRiseAndFall(card, from.y, target.y, unit, d);
        // Here the whole card shrinks to nothing, where the base flight scales only its picture.
        y->Join(H::TweenDoScale(card, 0.0f, d));
        s->Append(x);
        s->Join(y);
        if (m_GlowBehindTransform) s->Join(H::TweenDoScale(m_GlowBehindTransform.Get(), 0.0f, 0.2f)->SetEase(Ease::InSine));
        if (m_BackImage) s->Join(Fade(m_BackImage.Get(), 0.0f, 0.6f)->SetEase(Ease::OutSine)->SetDelay(0.5f));
        // Card and light are hidden once the joined parts have ended, without the extra second of
        // the base flight.
        s->AppendCallback([self] {
            if (!self) return;
            ScreenHelpers::SetShown(self->m_Booster, false);
            ScreenHelpers::SetShown(self->m_BackImageLight, false);
        });
    }
    s->OnComplete([self] {
        if (self) self->RaiseEndTween();
    });
    m_Tween = s;
}

}  // namespace TweenAnimations
