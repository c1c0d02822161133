/*
 * Swings the two tools in endless tween loops while a separate timer counts timeDurationAnim.
 * PlayAnim starts all three; when the timer runs out it stops the first particle system and raises
 * OnEndAnim, but the loops go on until SetDefault or KillTweens ends them. SetDefault also
 * restores the pose that the next PlayAnim starts from.
 */
#include "production/Mines/AnimationAddedMine.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"

namespace {
// Seconds of one strike of either tool.
constexpr float kBaseDuration = 0.7f;

using engine::Vector2;
using engine::Vector3;

tween::TweenPtr Eased(tween::TweenPtr tween, tween::Ease ease = tween::Ease::InOutSine) {
    tween->SetEase(ease);
    return tween;
}
}  // namespace

tween::TweenPtr AnimationAddedMine::PickLoop(float d) {
    ui::RectTransform* rect = pick.Get();
    if (!rect) return nullptr;
    engine::GameObject* object = rect->GetGameObject();
    // The loop comes back to the place the tool has at this moment, which is the resting place
    // once SetDefault has run.
    const Vector2 start = rect->GetAnchoredPosition();
    auto loop = tween::Sequence::Create();
    // Moves and pauses add up to 0.17 + 0.16 + 0.25 + 0.17 = 0.75 of d, so d = 0.7 gives a round
    // of 0.525 seconds. The turns inserted below run from 0.08 to 0.75 and end with it.
    loop->Append(Eased(TweenHelper::TweenDOAnchorPos(rect, {30, -30}, 0.17f * d)))
        ->AppendInterval(0.16f * d)
        ->Append(Eased(TweenHelper::TweenDOAnchorPos(rect, start, 0.25f * d)))
        ->AppendInterval(0.17f * d);
    loop->Insert(0.08f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 180, 50}, 0.17f * d)));
    loop->Insert(0.25f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 180, 60}, 0.17f * d)));
    loop->Insert(0.42f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 180, -50}, 0.33f * d)));
    loop->SetLoops(-1, tween::LoopType::Restart);
    loop->SetTarget(this);
    return loop;
}

tween::TweenPtr AnimationAddedMine::HammerLoop(float d) {
    ui::RectTransform* rect = hammer.Get();
    if (!rect) return nullptr;
    engine::GameObject* object = rect->GetGameObject();
    const Vector2 start = rect->GetAnchoredPosition();
    auto loop = tween::Sequence::Create();
    loop->Append(Eased(TweenHelper::TweenDOAnchorPos(rect, {0, 0}, 0.25f * d)))
        ->AppendInterval(0.16f * d)
        ->Append(Eased(TweenHelper::TweenDOAnchorPos(rect, start, 0.17f * d)))
        ->AppendInterval(0.17f * d);
    // The turns fill 0 to 0.42 and 0.50 to 0.75 of d, so they end together with the moves and
    // Restart cuts nothing off.
    loop->Insert(0, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 0, 60}, 0.08f * d), tween::Ease::OutSine));
    loop->Insert(0.08f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 0, -50}, 0.34f * d)));
    loop->Insert(0.50f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 0, 50}, 0.17f * d)));
    loop->Insert(0.67f * d, Eased(TweenHelper::TweenDOLocalRotate(object, Vector3{0, 0, 55}, 0.08f * d), tween::Ease::InSine));
    loop->SetLoops(-1, tween::LoopType::Restart);
    loop->SetTarget(this);
    return loop;
}

void AnimationAddedMine::PlayAnim() {
    // Without this a second call would overwrite the pointers of loops that never end by
    // themselves.
    KillTweens();
    GetGameObject()->SetActive(true);
    if (ui::ParticleSystem* particles = particleSystems.Get()) particles->Play();
    if (ui::ParticleSystem* particles = particleSystems2.Get()) particles->Play();
    pickTween = PickLoop(kBaseDuration);
    hammerTween = HammerLoop(kBaseDuration);
    engine::Ref<AnimationAddedMine> self(this);
    m_EndTween = tween::Sequence::Create()
                     ->AppendInterval(timeDurationAnim)
                     ->AppendCallback([self] {
                         if (!self) return;
                         if (ui::ParticleSystem* particles = self->particleSystems.Get()) particles->Stop();
                         self->OnEndAnim.Invoke();
                     })
                     ->SetTarget(this);
}

void AnimationAddedMine::KillTweens() {
    for (tween::TweenPtr* running : {&pickTween, &hammerTween, &m_EndTween}) {
        if (*running) (*running)->Kill();
        running->reset();
    }
}

void AnimationAddedMine::SetDefault() {
    // m_EndTween is left alone: BuyMineBlock calls this method from OnEndAnim, that is, from
    // within that timer's own callback.
    if (pickTween) pickTween->Kill();
    if (hammerTween) hammerTween->Kill();
    pickTween.reset();
    hammerTween.reset();
    if (ui::RectTransform* rect = pick.Get()) {
        // Each loop ends its round on the angle set here, -50 for the pick and 55 for the hammer.
        rect->GetGameObject()->localRotation = -50;
        rect->SetAnchoredPosition({0, 0});
    }
    if (ui::RectTransform* rect = hammer.Get()) {
        rect->GetGameObject()->localRotation = 55;
        rect->SetAnchoredPosition({-30, -30});
    }
    GetGameObject()->SetActive(false);
}

void AnimationAddedMine::OnDestroy() { KillTweens(); }
