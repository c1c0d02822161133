/*
 * Starts scale, move and rotate tweens on scene objects, and drives an animator flag through a
 * chain of delayed calls. Each component keeps its current tween in one member and kills it before
 * a restart, so a second start does not leave two of its own tweens running. The loops here have
 * no end of their own, which is why the disable or destroy hooks must kill them.
 */
#include "screens/Tweens/ButtonTweens.h"

#include "core/RandomSource.h"
#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"
#include "screens/Common/ScreenHelpers.h"

using tween::Ease;
using tween::Sequence;
using H = TweenHelper;

namespace TweenAnimations {

void PressButtionTween::OnDestroy() { ScreenHelpers::Kill(m_Preview); }

void PressButtionTween::PlayPreviewTween() {
    ScreenHelpers::Kill(m_Preview);
    auto s = Sequence::Create();
    s->Append(H::TweenDoScale(GetGameObject(), 0.9f, 0.1f)->SetEase(Ease::OutSine));
    // Join runs the icon alongside the press, so both are down at 0.1 s. The release then starts
    // both the button and the nested icon sequence: the button is back at 0.4 s, while the icon
    // waits until 0.15 s, peaks at 0.3 s and settles at 0.5 s.
    if (m_Icon) s->Join(H::TweenDoScale(m_Icon.Get(), 0.9f, 0.1f)->SetEase(Ease::OutSine));
    s->Append(H::TweenDoScale(GetGameObject(), 1.0f, 0.3f)->SetEase(Ease::OutBack));
    if (m_Icon) {
        auto icon = Sequence::Create();
        icon->AppendInterval(0.05f);
        icon->Append(H::TweenDoScale(m_Icon.Get(), 1.1f, 0.15f)->SetEase(Ease::OutSine));
        icon->Append(H::TweenDoScale(m_Icon.Get(), 1.0f, 0.2f)->SetEase(Ease::InOutSine));
        s->Join(icon);
    }
    m_Preview = s;
}

}  // namespace TweenAnimations

void BounceIconTween::OnEnable() {
    ScreenHelpers::Kill(m_Tween);
    if (!m_Icon) return;
    // A pulse cut short may have left the icon partly shrunk, so each start begins from full size.
    m_Icon->localScale = {1, 1, 1};
    m_Tween = H::TweenDoScale(m_Icon.Get(), 0.9f, RandomSource::Shared().Range(0.5f, 0.8f))->SetEase(Ease::InOutSine)->SetLoops(-1, tween::LoopType::Yoyo);
}

void BounceIconTween::OnDisable() { ScreenHelpers::Kill(m_Tween); }

void TweenUnLock::OnDestroy() { ScreenHelpers::Kill(m_RevardIdle); }

void TweenUnLock::PlayUnLock() {
    if (m_Lock) m_Lock->SetActive(false);
    if (m_LockParticle) m_LockParticle->Play();
}

// Bob and sway both last 4 * d, 4 seconds for d = 1, and both end where they began, so the Restart
// loop closes without a jump. A null rect gives an empty sequence, not a null pointer, which lets
// CashTween pause the result unchecked.
tween::TweenPtr TweenUnLock::BuildRevardIdle(engine::GameObject* rect, float d) {
    auto s = Sequence::Create();
    if (!rect) return s;
    const float y = rect->localPosition.y;
    auto bob = Sequence::Create();
    bob->Append(H::TweenDOLocalMoveY(rect, y + 10, 2 * d)->SetEase(Ease::InOutSine));
    bob->Append(H::TweenDOLocalMoveY(rect, y, 2 * d)->SetEase(Ease::InOutSine));
    auto sway = Sequence::Create();
    sway->Append(H::TweenDOLocalRotate(rect, {0, 0, 1}, d)->SetEase(Ease::OutSine));
    sway->Append(H::TweenDOLocalRotate(rect, {0, 0, -1}, 2 * d)->SetEase(Ease::InOutSine));
    sway->Append(H::TweenDOLocalRotate(rect, {0, 0, 0}, d)->SetEase(Ease::InSine));
    s->Append(bob);
    s->Join(sway);
    s->SetLoops(-1, tween::LoopType::Restart);
    return s;
}

void TweenUnLock::PlayRevardIdle() {
    ScreenHelpers::Kill(m_RevardIdle);
    m_RevardIdle = BuildRevardIdle(m_Revard.Get(), 1);
}

void TweenUnLock::CashTween() {
    ScreenHelpers::Kill(m_RevardIdle);
    m_RevardIdle = BuildRevardIdle(m_Revard.Get(), 1);
    m_RevardIdle->Pause();
}

void AnimatorFlagRandomizer::Awake() {
    if (!_animator) _animator = GetGameObject()->GetComponent<ui::Animator>();
}

// _prevFlag outlives a disable, so a component switched off after a true starts by clearing it.
void AnimatorFlagRandomizer::OnEnable() {
    ScreenHelpers::Kill(m_Enumerator);
    Step();
}

void AnimatorFlagRandomizer::OnDisable() { ScreenHelpers::Kill(m_Enumerator); }

// With the default times, a true drawn at 0 s is cleared at 1 s and the next draw comes at 4 s.
// That draw is called directly, not through Step.
void AnimatorFlagRandomizer::Step() {
    engine::Ref<AnimatorFlagRandomizer> self(this);
    const auto draw = [self] {
        if (!self) return;
        const bool flag = RandomSource::Shared().Value() < self->_trueChance;
        if (self->_animator) self->_animator->SetBool(self->_parametreName, flag);
        self->_prevFlag = flag;
        // The next step is kept in m_Enumerator, so killing that one call breaks the whole chain.
        self->m_Enumerator = tween::Tween::DelayedCall(self->_delay, [self] {
            if (self) self->Step();
        });
    };
    if (_prevFlag) {
        // A true flag is let go and may not come back for a while.
        if (_animator) _animator->SetBool(_parametreName, false);
        _prevFlag = false;
        m_Enumerator = tween::Tween::DelayedCall(_cantBeTrueAgain, draw);
        return;
    }
    draw();
}
