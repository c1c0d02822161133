#include "screens/Tutorial/TutorialHintPlacement.h"

#include "platform/engine/GameObject.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"

namespace Tutorial {

void TutorialHintPlacement::LateUpdate() {
    if (!m_Hint || !m_Pool) return;
    const auto shown = m_Pool->Shown();
    if (shown.empty()) return;
    auto* arrow = shown.front()->GetGameObject()->GetComponent<ui::RectTransform>();
    auto* layer = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!arrow || !layer) return;
    // The arrow stands on its target; both are measured in the layer's world (screen) points.
    const float middle = layer->GetWorldRect().center().y;
    const bool targetLow = arrow->GetWorldRect().center().y < middle;
    m_Hint->SetAnchoredPosition({0, targetLow ? m_HighY : m_LowY});
}

}  // namespace Tutorial
