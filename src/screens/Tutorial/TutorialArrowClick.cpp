#include "screens/Tutorial/TutorialArrowClick.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "screens/Tutorial/TutorialTapGuard.h"

namespace Tutorial {

void TutorialArrowClick::Init(engine::GameObject* parent, const TutorialArrowSettings* settings) {
    m_Target = engine::Ref<engine::GameObject>(parent);
    GetGameObject()->SetActive(true);
    PlayAnimation();
    if (!settings) {
        engine::Debug::LogError("TutorialArrowClick >>> TutorialArrowSettings is null");
        return;
    }
    GetGameObject()->localRotation = settings->m_Rotation.z;
    GetGameObject()->localScale = settings->m_Scale;
    m_Offset = settings->m_Offset;
    Follow();
}

void TutorialArrowClick::Follow() {
    engine::GameObject* target = m_Target.Get();
    // A step may point into a window that is not open (yet, or any more): the finger would
    // rest where the target was, over whatever is on the screen now, so it waits out of sight.
    const bool drawn = IsDrawn();
    for (ui::Image* image : m_AllImages)
        if (image && image->GetGameObject()->ActiveSelf() != drawn) image->GetGameObject()->SetActive(drawn);
    engine::GameObject* layerObject = GetGameObject()->GetParent();
    auto* rect = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!target || !rect || !layerObject) return;
    // The layer is a screen-space canvas: its world points are screen points.
    const std::optional<ui::Rect> screen = TutorialTapGuard::ScreenRect(target);
    if (!screen) return;
    const ui::Vector2 low = ui::WorldToLocal(layerObject, screen->min()), high = ui::WorldToLocal(layerObject, screen->max());
    const ui::Rect box = ui::Rect::MinMax(low, high);
    // By the right edge the finger comes from the left, so that it stays on the screen.
    const auto* layer = layerObject->GetComponent<ui::RectTransform>();
    const bool mirrored = layer && screen->center().x > layer->GetWorldRect().xMin() + layer->GetWorldRect().width * 0.7f;
    engine::Vector3& scale = GetGameObject()->localScale;
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    const ui::Vector2 tip = TipAtRest(box.size(), {std::abs(scale.x), std::abs(scale.y)});
    // The finger's own rest pose puts its tip at kTipAtRest from the arrow's origin.
    const ui::Vector2 rest{TutorialFingerTween::kTipAtRest.x * scale.x, TutorialFingerTween::kTipAtRest.y * scale.y};
    const ui::Vector2 centre = box.center();
    rect->SetAnchoredPosition({centre.x + (mirrored ? -tip.x : tip.x) - rest.x + m_Offset.x, centre.y + tip.y - rest.y + m_Offset.y});
}

ui::Vector2 TutorialArrowClick::TipAtRest(ui::Vector2 size, ui::Vector2 scale) {
    // Beside the centre, where a button carries its caption or price, at the distance the
    // finger's pose gives; but always on the target: a small button (a window's close cross)
    // takes the tip nearer its centre, never beside it on a neighbour.
    const ui::Vector2 pose{TutorialFingerTween::kTipAtRest.x * scale.x, TutorialFingerTween::kTipAtRest.y * scale.y};
    const float reach = std::hypot(pose.x, pose.y);
    const float halfW = std::max(0.f, size.x / 2 - kTipInset), halfH = std::max(0.f, size.y / 2 - kTipInset);
    const float down = std::min(std::abs(pose.y), halfH);
    const float across = std::min(halfW, std::sqrt(std::max(0.f, reach * reach - down * down)));
    return {across, -down};
}

void TutorialArrowClick::SetActive() {
    GetGameObject()->SetActive(true);
    RestartAnimation();
}

void TutorialArrowClick::SetInactive() {
    PauseAnimation();
    GetGameObject()->SetActive(false);
}

void TutorialArrowClick::PlayAnimation() {
    if (m_Tweener) m_Tweener->PlayAnimation();
}
void TutorialArrowClick::PauseAnimation() {
    if (m_Tweener) m_Tweener->StopAnimation();
}
void TutorialArrowClick::RestartAnimation() {
    if (m_Tweener) m_Tweener->RestartAnimation();
}

void TutorialArrowClick::BeforeReturnToPool() {
    PauseAnimation();
    m_Target = {};
}

}  // namespace Tutorial
