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
    if (!arrow) return;
    // The arrow stands on its target, placed in the layer as the help line is.
    const bool nearLowPlace = arrow->GetAnchoredPosition().y < m_LowY + m_Clearance;
    m_Hint->SetAnchoredPosition({0, nearLowPlace ? m_HighY : m_LowY});
}

}  // namespace Tutorial
