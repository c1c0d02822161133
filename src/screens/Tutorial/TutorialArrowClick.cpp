#include "screens/Tutorial/TutorialArrowClick.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "screens/Tutorial/TutorialFingerTween.h"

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
    auto* rect = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!target || !rect || !GetGameObject()->GetParent()) return;
    ui::Vector2 world;
    if (auto* targetRect = target->GetComponent<ui::RectTransform>()) {
        world = targetRect->GetWorldRect().center();
    } else if (auto* box = target->GetComponent<ui::BoxCollider2D>()) {
        world = ui::LocalToWorld(target, box->offset);
    } else {
        const auto p = target->GetPosition();
        world = {p.x, p.y};
    }
    ui::Vector2 screen;
    if (!ui::WorldToScreen(target, world, screen)) return;
    // The layer is a screen-space canvas: its world points are screen points.
    const ui::Vector2 local = ui::WorldToLocal(GetGameObject()->GetParent(), screen);
    rect->SetAnchoredPosition({local.x + m_Offset.x, local.y + m_Offset.y});
    // By the right edge the finger comes from the left, so that it stays on the screen.
    const auto* layer = GetGameObject()->GetParent()->GetComponent<ui::RectTransform>();
    const bool mirrored = layer && screen.x > layer->GetWorldRect().xMin() + layer->GetWorldRect().width * 0.7f;
    const float x = std::abs(GetGameObject()->localScale.x);
    GetGameObject()->localScale.x = mirrored ? -x : x;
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
