/*
 * Plays the clouds in cycles: each cycle is one sequence in which every usable cloud waits,
 * appears, flies and vanishes, and its completion calls PlayAnimation again. Waits and flight
 * times are drawn by GetRandom from the two ranges, with a generator made on the first draw.
 */
#include "screens/Map/CloudsAnimator.h"

#include <algorithm>

#include "core/Tweens/TweenHelper.h"

namespace UI::Map {

float CloudsAnimator::GetRandom(const Range& range) {
    if (!m_Random) m_Random.emplace();
    const double r = std::clamp(std::uniform_real_distribution<double>(0.0, 1.0)(*m_Random), 0.0, 1.0);
    return range.LowerValue() + (range.UpperValue() - range.LowerValue()) * static_cast<float>(r);
}

void CloudsAnimator::PlayAnimation(bool isLocal) {
    StopAnimation();
    m_Sequence = tween::Sequence::Create();
    for (const AnimatedCloud& cloud : m_AnimatedClouds) {
        engine::GameObject* object = cloud.Cloud();
        if (!object) continue;
        object->SetActive(false);
        // The start is placed in world space in both modes; only the end of the flight depends on
        // isLocal.
        if (engine::GameObject* from = cloud.PointFrom()) object->SetPosition(from->GetPosition());
    }
    int index = 0;
    float longest = 0;
    for (const AnimatedCloud& cloud : m_AnimatedClouds) {
        engine::GameObject* object = cloud.Cloud();
        engine::GameObject* to = cloud.PointTo();
        // Skipped clouds are counted too, so a missing one leaves a gap and the later ones keep
        // their places in the order.
        const int i = index++;
        if (!object || !to) continue;
        engine::Ref<engine::GameObject> ref(object);
        // Each wait has its own draw, so a wide range can swap neighbours: with 5 to 15, cloud 1
        // may wait 15 s and cloud 2 only 10 s.
        const float wait = GetRandom(m_Interval) * static_cast<float>(i);
        const float duration = GetRandom(m_Duration);
        longest = std::max(longest, wait + duration);
        auto flight = tween::Sequence::Create();
        flight->AppendInterval(wait);
        flight->AppendCallback([ref] {
            if (ref) ref->SetActive(true);
        });
        auto move = isLocal ? TweenHelper::TweenDOLocalMove(object, to->localPosition, duration) : TweenHelper::TweenDOMove(object, to->GetPosition(), duration);
        flight->Append(move->SetEase(tween::Ease::Linear));
        flight->AppendCallback([ref] {
            if (ref) ref->SetActive(false);
        });
        m_Sequence->Join(flight);
    }
    // A cycle that takes no time would start over for ever within one frame.
    if (longest <= 0) {
        StopAnimation();
        return;
    }
    // Every cycle starts from the reset places with fresh timings.
    m_Sequence->OnComplete([this, isLocal] { PlayAnimation(isLocal); });
}

// The destructor depends on this call, because the completion callback holds a bare this.
void CloudsAnimator::StopAnimation() {
    if (!m_Sequence) return;
    // The local pointer keeps the sequence alive through Kill, while IsPlaying already answers
    // false.
    auto sequence = std::move(m_Sequence);
    m_Sequence = nullptr;
    sequence->Kill(false);
}

}  // namespace UI::Map
