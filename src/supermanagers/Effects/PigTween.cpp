/*
 * Builds the pig's fill and burst as tween sequences out of small per-part tracks laid side by
 * side, and tells the caller when a burst is over. Starting either one kills the previous run of
 * the same kind and restores the rest pose first, because the tracks measure their offsets from
 * where the parts then stand. The burst's completion waits in one stored callback, which is
 * emptied as it is called, so it runs at most once whether the particles end, there are none, or
 * the pig is disabled.
 */
#include "supermanagers/Effects/PigTween.h"

#include "core/DebugExtension.h"
#include "core/Tweens/TweenHelper.h"

namespace {

using engine::GameObject;
using tween::Ease;
using tween::Sequence;
using Helper = TweenHelper;

// Parts are optional scene references, so a null object is skipped here and callers need not test.
void SetScale(GameObject* object, float scale) {
    if (object) object->localScale = {scale, scale, scale};
}
void PlaceAt(GameObject* object, const GameObject* marker) {
    if (object && marker) object->SetPosition(marker->GetPosition());
}

// A track of world-y moves to y0 + each offset, one after another.
std::shared_ptr<Sequence> MoveTrack(GameObject* object, float y0, std::initializer_list<std::pair<float, float>> steps) {
    // Each offset counts from y0, not from the step before: with y0 = 2, offsets −0.015 and 0.03
    // lead to 1.985 and then 2.03.
    auto track = Sequence::Create();
    for (auto [offset, duration] : steps) track->Append(Helper::TweenDOMoveY(object, y0 + offset, duration)->SetEase(Ease::InOutSine));
    return track;
}
// A track of world rotations about z, in degrees.
std::shared_ptr<Sequence> TiltTrack(GameObject* object, float wait, std::initializer_list<std::pair<float, float>> steps, Ease ease = Ease::InOutSine) {
    auto track = Sequence::Create();
    if (wait > 0) track->AppendInterval(wait);
    for (auto [angle, duration] : steps) track->Append(Helper::TweenDORotate(object, {0, 0, angle}, duration)->SetEase(ease));
    return track;
}
std::shared_ptr<Sequence> ScaleTrack(GameObject* object, std::initializer_list<std::pair<float, float>> steps, Ease ease = Ease::InOutSine) {
    auto track = Sequence::Create();
    for (auto [scale, duration] : steps) track->Append(Helper::TweenDoScale(object, scale, duration)->SetEase(ease));
    return track;
}

}  // namespace

void PigTween::Reset() {
    for (auto& part : m_UnScale) SetScale(part.Get(), 1);
    SetScale(m_Head.Get(), 1);
    SetScale(m_BodyScale.Get(), 1);
    PlaceAt(m_Body.Get(), m_StartBodyPos.Get());
    PlaceAt(m_Head.Get(), m_StartHeadPos.Get());
    // A burst ends with the body switched off, so the next play has to show it again.
    if (m_BodyScale) m_BodyScale->SetActive(true);
}

void PigTween::PlayFillAnimation() {
    if (m_BuildFillTween) m_BuildFillTween->Kill();
    Reset();
    const float d = m_DurationFill;
    auto fill = Sequence::Create();
    for (auto& part : m_UnScale)
        if (part) fill->Insert(0, ScaleTrack(part.Get(), {{0.91f, 0.33f * d}, {1, 0.34f * d}}));
    if (GameObject* bodyScale = m_BodyScale.Get()) fill->Insert(0, ScaleTrack(bodyScale, {{1.1f, 0.33f * d}, {1, 0.34f * d}}));
    if (GameObject* body = m_Body.Get()) {
        // Read after Reset, so a fill that interrupts another does not take a half-raised body as
        // its base height.
        const float y0 = body->GetPosition().y;
        auto move = MoveTrack(body, y0, {{-0.015f, 0.08f * d}, {0.03f, 0.34f * d}, {-0.015f, 0.33f * d}, {0, 0.17f * d}});
        // The callback runs later, when either object may be gone, so it holds references and
        // looks them up then instead of keeping raw pointers.
        engine::Ref<GameObject> ref(body), marker(m_StartBodyPos.Get());
        // The track moves y only; this puts the body back on its marker in full.
        move->AppendCallback([ref, marker] { PlaceAt(ref.Get(), marker.Get()); });
        fill->Insert(0, move);
        fill->Insert(0, TiltTrack(body, 0.08f * d, {{-1, 0.17f * d}, {1, 0.33f * d}, {-0.5f, 0.33f * d}, {0, 0.17f * d}}));
    }
    if (GameObject* head = m_Head.Get()) {
        const float y0 = head->GetPosition().y;
        auto move = MoveTrack(head, y0, {{-0.02f, 0.17f * d}, {0.05f, 0.33f * d}, {-0.02f, 0.33f * d}, {0, 0.17f * d}});
        engine::Ref<GameObject> ref(head), marker(m_StartHeadPos.Get());
        move->AppendCallback([ref, marker] { PlaceAt(ref.Get(), marker.Get()); });
        fill->Insert(0, move);
        fill->Insert(0, TiltTrack(head, 0, {{-5, 0.25f * d}, {5, 0.33f * d}, {0, 0.25f * d}}));
    }
    GameObject* gold1 = m_Gold1.Get();
    GameObject* gold2 = m_Gold2.Get();
    // The coins need the marker and both objects; if one is missing, the pig still wobbles without
    // them.
    if (const GameObject* marker = m_StartGoldPos.Get(); marker && gold1 && gold2) {
        // The coin drops into the slot in a second, whatever the pig's own pace.
        const engine::Vector3 at = marker->GetPosition();
        gold1->SetPosition(at);
        gold2->SetPosition({at.x, at.y + 0.25f, at.z});
        SetScale(gold2, 0);
        auto first = Sequence::Create();
        first->Append(Helper::TweenDOMoveY(gold1, at.y + 0.03f, 0.08f)->SetEase(Ease::InOutSine));
        first->Append(Helper::TweenDOMoveY(gold1, at.y - 0.1f, 0.25f)->SetEase(Ease::InOutSine));
        fill->Insert(0, first);
        auto second = Sequence::Create();
        second->AppendInterval(0.08f);
        second->Append(Helper::TweenDoScale(gold2, 1.1f, 0.33f)->SetEase(Ease::InOutSine));
        second->Append(Helper::TweenDOMoveY(gold2, at.y - 0.1f, 0.33f)->SetEase(Ease::InOutSine));
        // Joined to the drop, so the coin shrinks from 1.1 to 1 while it falls and the track gets
        // no longer: 0.08 + 0.33 + 0.33 + 0.17 = 0.91 seconds.
        second->Join(Helper::TweenDoScale(gold2, 1, 0.17f)->SetEase(Ease::InOutSine));
        second->Append(Helper::TweenDOMoveY(gold2, at.y, 0.17f)->SetEase(Ease::InOutSine));
        fill->Insert(0, second);
        engine::Ref<GameObject> a(gold1), b(gold2), m(m_StartGoldPos.Get());
        // Both coin tracks are done by now, at 0.33 and 0.91 seconds, so moving the coins back and
        // hiding the second cuts neither short.
        fill->InsertCallback(1.0f, [a, b, m] {
            PlaceAt(a.Get(), m.Get());
            PlaceAt(b.Get(), m.Get());
            SetScale(b.Get(), 0);
        });
    }
    fill->SetTarget(this);
    m_BuildFillTween = fill;
}

void PigTween::PlayExplosionAnimation(Action startMove, Action complete) {
    if (m_BuildExplosionTween) m_BuildExplosionTween->Kill();
    Reset();
    // Stays set for good; it tells OnDisable that there may be a burst to finish.
    m_EverBurst = true;
    // Stored before the swelling starts, so a pig disabled halfway through can still report the
    // end.
    m_Complete = std::move(complete);
    // Cleared so that Update does not take the particles of an earlier burst for the end of this
    // one.
    m_EffectStarted = false;
    if (!m_Effect) DebugExtension::LogError(*this, "m_Effect is null");
    const float d = m_DurationExplosion;
    auto burst = Sequence::Create();
    // The swell sets the length: it takes 2 × d, while the tilts end at 1.5 × d for the head and
    // 1.25 × d for the body. With d = 1 the pig bursts after 2 seconds.
    if (GameObject* bodyScale = m_BodyScale.Get()) burst->Insert(0, ScaleTrack(bodyScale, {{1.7f, 2 * d}}, Ease::OutSine));
    if (GameObject* head = m_Head.Get()) {
        burst->Insert(0, ScaleTrack(head, {{1.2f, 2 * d}}, Ease::OutSine));
        burst->Insert(0, TiltTrack(head, 0, {{3, 0.17f * d}, {-6, 0.33f * d}, {3, 0.5f * d}, {0, 0.5f * d}}));
    }
    for (auto& part : m_UnScale)
        if (part) burst->Insert(0, ScaleTrack(part.Get(), {{0.7f, 2 * d}}, Ease::OutSine));
    if (GameObject* body = m_Body.Get()) burst->Insert(0, TiltTrack(body, 0, {{-3, 0.25f * d}, {2, 0.5f * d}, {0, 0.5f * d}}));
    // The callback checks this reference first and does nothing once the component is gone.
    engine::Ref<PigTween> self(this);
    burst->AppendCallback([self, startMove = std::move(startMove)] {
        if (!self) return;
        SetScale(self->m_BodyScale.Get(), 1);
        if (self->m_BodyScale) self->m_BodyScale->SetActive(false);
        for (auto& part : self->m_UnScale) SetScale(part.Get(), 1);
        if (ui::ParticleSystem* effect = self->m_Effect.Get()) {
            effect->Play();
            self->m_EffectStarted = true;
        } else {
            // Nothing to wait for.
            self->FireComplete();
        }
        if (startMove) startMove();
    });
    burst->SetTarget(this);
    m_BuildExplosionTween = burst;
}

void PigTween::FireComplete() {
    m_EffectStarted = false;
    // The stored callback is emptied before it runs, so it may start another burst without its new
    // completion being wiped, and a repeated call does nothing.
    if (Action complete = std::exchange(m_Complete, nullptr)) complete();
}

// Polls for the end of the particles. The flag is set only after they are played, so an effect
// still idle during the swell does not count as finished, while one that has been destroyed does.
void PigTween::Update() {
    // The particles have died down: the burst is over.
    if (m_EffectStarted && (!m_Effect || m_Effect->IsStopped())) FireComplete();
}

void PigTween::OnDisable() {
    if (m_BuildFillTween) m_BuildFillTween->Kill();
    if (!m_EverBurst) return;
    // Once killed, the sequence can no longer reach its own callback, so the completion has to be
    // delivered here. If it has already run, the call below does nothing.
    if (m_BuildExplosionTween) m_BuildExplosionTween->Kill();
    FireComplete();
    Reset();
}

// Unlike disabling, destruction drops a waiting completion without calling it.
void PigTween::OnDestroy() {
    if (m_BuildFillTween) m_BuildFillTween->Kill();
    if (m_BuildExplosionTween) m_BuildExplosionTween->Kill();
    m_Complete = nullptr;
}
