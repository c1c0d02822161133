/*
 * Builds the finger's tap as one looping sequence and runs it. PlayAnimation replaces whatever
 * m_Tween holds with a sequence that lays the strokes, tilts and ring waves side by side and ends
 * in a rest. BuildMoveFingerTween puts the finger and rings in their starting pose at once, before
 * anything plays; without m_Finger it returns an empty sequence.
 */
#include "screens/Tutorial/TutorialFingerTween.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/GameObject.h"

namespace Tutorial {

namespace {
using engine::Vector2;
using engine::Vector3;
constexpr auto kEase = tween::Ease::InOutSine;
}  // namespace

void TutorialFingerTween::PlayAnimation() {
    StopAnimation();
    m_Tween = BuildMoveFingerTween(1.0f);
    m_Tween->SetLoops(-1, tween::LoopType::Restart);
    m_Tween->Play();
}

void TutorialFingerTween::StopAnimation() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

void TutorialFingerTween::RestartAnimation() {
    // A live sequence is rewound and kept; before the first play or after StopAnimation there is
    // none, so one is built.
    if (m_Tween && m_Tween->IsActive()) m_Tween->Restart();
    else PlayAnimation();
}

std::shared_ptr<tween::Sequence> TutorialFingerTween::BuildCircleWaveTween(ui::Image* circle) {
    auto wave = tween::Sequence::Create();
    if (!circle) return wave;
    wave->Append(TweenHelper::TweenDoScale(circle->GetGameObject(), Vector3{1, 1, 1}, 0.58f)->SetEase(tween::Ease::OutQuad));
    engine::Ref<ui::Image> ref(circle);
    // Both lambdas go through the Ref, since the image may be destroyed while the fade still runs.
    auto fade = tween::Tween::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                        [ref](float alpha) {
                                            if (ref) ref->color.a = alpha;
                                        },
                                        0.0f, 0.38f);
    fade->SetTarget(circle);
    // 0.2 + 0.38 = 0.58, so the ring has faded out just as it reaches full size.
    wave->Insert(0.2f, fade->SetEase(kEase));
    return wave;
}

std::shared_ptr<tween::Sequence> TutorialFingerTween::BuildMoveFingerTween(float d) {
    auto whole = tween::Sequence::Create();
    if (!m_Finger) return whole;
    engine::GameObject* finger = m_Finger->GetGameObject();
    // Every loop starts from the same pose.
    m_Finger->SetAnchoredPosition(kTipAtRest);
    finger->localRotation = 10;
    finger->localScale = {1, 1, 1};
    for (ui::Image* circle : m_Circles) {
        circle->color = {1, 1, 1, 1};
        circle->GetGameObject()->localScale = {0, 0, 0};
    }

    auto move = tween::Sequence::Create();
    const std::pair<Vector2, float> strokes[] = {{{110, -75}, 0.25f}, {{50, -125}, 0.33f}, {{110, -75}, 0.25f},
                                                 {{50, -125}, 0.34f}, {{93, -90}, 0.33f},  {{90, -90}, 0.34f}};
    for (const auto& [to, length] : strokes) move->Append(TweenHelper::TweenDOAnchorPos(m_Finger, to, length * d)->SetEase(kEase));

    auto tilt = tween::Sequence::Create();
    struct Tilt {
        float angle, length;
        bool scaled;
        Vector3 scale;
    };
    const Tilt tilts[] = {{15, 0.08f, false, {}},        {5, 0.33f, true, {1, 1.02f, 1}}, {25, 0.3f, true, {1, 0.95f, 1}},
                          {5, 0.28f, true, {1, 1.02f, 1}}, {25, 0.25f, true, {1, 0.95f, 1}}, {7, 0.41f, true, {1, 1, 1}},
                          {10, 0.33f, false, {}}};
    for (const Tilt& step : tilts) {
        tilt->Append(TweenHelper::TweenDOLocalRotate(finger, {0, 0, step.angle}, step.length * d)->SetEase(kEase));
        if (step.scaled) tilt->Join(TweenHelper::TweenDoScale(finger, step.scale, step.length * d)->SetEase(kEase));
    }

    auto circles = tween::Sequence::Create();
    // The wait scales with d but the waves do not: with d = 1 the rings start at 0.58 and 1.16,
    // and the second ends at 1.74.
    circles->AppendInterval(0.58f * d);
    // Rings past the second are reset above but get no wave, so they stay at scale zero.
    for (std::size_t i = 0; i < m_Circles.size() && i < 2; ++i) circles->Append(BuildCircleWaveTween(m_Circles[i]));

    whole->Insert(0, move);
    whole->Insert(0, tilt);
    whole->Insert(0, circles);
    // The rest follows the longest part, the tilts: with d = 1 they last 1.98 against 1.84 for the
    // strokes, so a loop takes 3.98.
    whole->AppendInterval(kRest);
    return whole;
}

}  // namespace Tutorial
