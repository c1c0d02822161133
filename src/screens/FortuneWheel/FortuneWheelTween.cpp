/*
 * Builds the wheel's spin and its closing shine as tween sequences for the caller to run. The spin
 * is a speeding-up turn, a slowing turn to the drawn angle, the stopping sounds and then the
 * shine, all in one sequence, so its end means that the shine is over too. Ticks are played from
 * the sequence's update, by comparing the wheel's rotation with that of the last tick.
 */
#include "screens/FortuneWheel/FortuneWheelTween.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "screens/Tweens/Fades.h"

namespace MetaGame::FortuneWheel {

namespace {

using tween::Ease;
using tween::Sequence;
using TweenAnimations::Fade;

// `angle` is the rotation to end at, not the amount to turn by. Getter and setter test the Ref on
// each call, so an empty one is skipped.
tween::TweenPtr RotateTo(engine::GameObject* target, float angle, float duration) {
    engine::Ref<engine::GameObject> ref(target);
    return tween::Tween::To<float>([ref] { return ref ? ref->localRotation : 0.0f; },
                                   [ref](float a) {
                                       if (ref) ref->localRotation = a;
                                   },
                                   angle, duration)
        ->SetTarget(target);
}

// Moves y alone: x is read again at each step and written back. Without a RectTransform the tween
// moves nothing but still takes its duration.
tween::TweenPtr AnchorY(engine::GameObject* target, float to, float duration) {
    engine::Ref<ui::RectTransform> ref(target ? target->GetComponent<ui::RectTransform>() : nullptr);
    return tween::Tween::To<float>([ref] { return ref ? ref->GetAnchoredPosition().y : 0.0f; },
                                   [ref](float y) {
                                       if (ref) ref->SetAnchoredPosition({ref->GetAnchoredPosition().x, y});
                                   },
                                   to, duration);
}

// The z angle read in 0..360.
float Normalized(float angle) {
    // fmod keeps the sign of its input: -390 gives -30, which becomes 330.
    float a = std::fmod(angle, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

std::shared_ptr<Sequence> FortuneWheelTween::BuildTweenToAngle(float angle, services::ISoundPlayer* settingsController) {
    auto s = Sequence::Create();
    if (!settingsController) {
        engine::Debug::LogError("FortuneWheelTween >>> settings controller is null");
        // The caller still gets a sequence rather than null, just one with no steps.
        return s;
    }
    engine::GameObject* wheel = GetGameObject();
    // Shared because the update callback outlives this function. It starts at the present
    // rotation, so the wheel's resting place counts as the last tick.
    auto lastTick = std::make_shared<float>(Normalized(wheel->localRotation));
    engine::Ref<engine::GameObject> ref(wheel);
    // The callbacks keep the raw player pointer, so the player must live until the sequence is
    // done.
    s->AppendCallback([settingsController] { settingsController->PlaySoudByType(services::SoundType::RollWheel); });
    s->Append(RotateTo(wheel, -360.0f, 360.0f / 10.0f * m_SecondsPerTenDegrees)->SetEase(Ease::InCubic));
    // The time is counted from zero, not from the first leg's end at -360. For an angle of -90 the
    // leg ends at -450 and takes 45 * 0.035 = 1.575 s, which stretches the slowing down.
    s->Append(RotateTo(wheel, angle - 360.0f, std::fabs(angle - 360.0f) / 10.0f * m_SecondsPerTenDegrees)->SetEase(Ease::OutQuart));
    s->OnUpdate([ref, lastTick, settingsController] {
        if (!ref) return;
        const float current = Normalized(ref->localRotation);
        if (std::fabs(current - *lastTick) > m_TickDegrees) {
            settingsController->PlaySoudByType(services::SoundType::FortuneWheelTick);
            *lastTick = current;
        }
    });
    s->AppendCallback([settingsController] {
        settingsController->PlaySoudByType(services::SoundType::FortuneWheelTick);
        settingsController->PlaySoudByType(services::SoundType::StopRoll);
        settingsController->PlaySoudByType(services::SoundType::FortuneWheelCompleteSelect);
    });
    s->Append(BuildShineTween(m_ShineDuration));
    return s;
}

std::shared_ptr<Sequence> FortuneWheelTween::BuildShineTween(float d) {
    auto s = Sequence::Create();
    engine::Ref<FortuneWheelTween> self(this);
    // The starting look is set when the shine begins, not while it is built, because in a spin the
    // sequence is built before the wheel has turned.
    s->AppendCallback([self] {
        if (!self) return;
        if (self->m_Glare) self->m_Glare->color.a = 0;
        if (self->m_Glow) self->m_Glow->color.a = 0;
        if (engine::GameObject* glare = self->m_GlareTransgorm.Get()) {
            if (auto* rect = glare->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, -150});
            glare->localRotation = 25;
        }
    });
    if (m_Glare) s->Append(Fade(m_Glare.Get(), 0.4f, 0.17f * d)->SetEase(Ease::InOutSine));
    if (m_Glow) {
        auto glow = Fade(m_Glow.Get(), 0.6f, 0.17f * d)->SetEase(Ease::InSine);
        if (m_Glare) s->Join(glow);
        else s->Append(glow);
    }
    // The fade-out phase starts with whichever part exists first; the others join it and run at
    // the same time. With a glare the phases take 0.17 and 0.83 of `d`, so 0.8 s splits into 0.136
    // and 0.664.
    bool first = true;
    auto together = [&](tween::TweenPtr t) {
        if (first) s->Append(std::move(t));
        else s->Join(std::move(t));
        first = false;
    };
    if (m_Glare) together(Fade(m_Glare.Get(), 0, 0.83f * d)->SetEase(Ease::InOutSine));
    if (m_Glow) together(Fade(m_Glow.Get(), 0, 0.5f * d)->SetEase(Ease::OutSine));
    if (m_GlareTransgorm) {
        together(AnchorY(m_GlareTransgorm.Get(), 150, 0.83f * d)->SetEase(Ease::OutSine));
        together(RotateTo(m_GlareTransgorm.Get(), 0, 0.66f * d)->SetEase(Ease::OutSine));
    }
    // A wheel without its glare still takes the shine's time before the result is shown.
    if (!m_Glare && !m_Glow) s->AppendInterval(d);
    return s;
}

}  // namespace MetaGame::FortuneWheel
