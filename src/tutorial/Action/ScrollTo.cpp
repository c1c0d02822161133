/*
 * Shifts a list once, when a step starts, by the height its target has at that moment.
 */
#include "tutorial/Action/ScrollTo.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/Searcher/Searcher.h"

namespace Common::Tutorial::Action {

void ScrollTo::Init() {
    engine::GameObject* target = m_Searcher ? m_Searcher->GetTarget() : nullptr;
    if (!target || !m_Content) return;
    engine::Vector3 position = m_Content->GetPosition();
    // With the content at 500 and the target at 300, the content goes to 200.
    position.y -= target->GetPosition().y;
    m_Content->SetPosition(position);
}

}  // namespace Common::Tutorial::Action
