/*
 * Parents an arrow to its target, poses it there and runs one endless tween between two local
 * offsets. Attach replaces that tween, Remove ends it, and the enable and disable hooks resume or
 * pause the one in m_Tween.
 */
#include "tutorial/Legacy/TutorialArrow.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
float WorldRotation(const engine::GameObject* object) {
    float degrees = 0;
    for (; object; object = object->GetParent()) degrees += object->localRotation;
    return degrees;
}
bool UnderCanvas(const engine::GameObject* object) {
    for (; object; object = object->GetParent())
        if (object->GetComponent<ui::Canvas>()) return true;
    return false;
}
}  // namespace

void TutorialArrow::Attach(engine::GameObject* target, engine::Vector3 offset_from, engine::Vector3 offset_to, engine::Vector3 rotation, float scale,
                           bool needChangeOverlay) {
    // The old tween goes first, even when the target turns out to be null, so two tweens never
    // move the arrow at once.
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
    if (!target) {
        engine::Debug::LogError("TutorialArrow >>> no target to point at");
        return;
    }
    engine::GameObject* arrow = GetGameObject();
    arrow->localRotation = 0;
    arrow->localScale = {scale / 100, scale / 100, scale / 100};
    arrow->SetParent(target);
    // The parent's turn is taken off to keep the requested world angle: 90 wanted under a target
    // turned by 30 gives a local 60.
    arrow->localRotation = rotation.z - WorldRotation(target);
    arrow->localPosition = offset_from;
    if (needChangeOverlay && UnderCanvas(target))
        if (auto* canvas = arrow->GetComponent<ui::Canvas>()) canvas->overrideSorting = true;
    // -1 repeats without end, and Yoyo runs every second pass backwards, so the arrow returns
    // without a jump.
    m_Tween = TweenHelper::TweenDOLocalMove(arrow, offset_to, time)->SetLoops(-1, tween::LoopType::Yoyo);
    // An arrow that is already hidden gets no OnDisable now, so the new tween is paused here and
    // waits for OnEnable.
    if (!arrow->ActiveInHierarchy()) m_Tween->Pause();
}

void TutorialArrow::Attach(const ArrowParams& params) {
    Attach(params.target.Get(), params.offset_from, params.offset_to, params.startRotation, params.scale, true);
}

void TutorialArrow::Remove() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
    engine::Object::Destroy(GetGameObject());
}

void TutorialArrow::OnEnable() {
    if (m_Tween && m_Tween->IsActive()) m_Tween->Play();
}

void TutorialArrow::OnDisable() {
    if (m_Tween && m_Tween->IsActive()) m_Tween->Pause();
}
