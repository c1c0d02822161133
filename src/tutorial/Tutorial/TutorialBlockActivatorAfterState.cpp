/*
 * Holds a block back until its listed blocks are complete, checking at Init and again whenever the
 * controller reports a finished block.
 */
#include "tutorial/Tutorial/TutorialBlockActivatorAfterState.h"

#include <algorithm>

#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"

namespace Tutorial {

bool TutorialBlockActivatorAfterState::AllCompleted() const {
    // An empty list counts as complete at once; a null entry never does.
    return std::all_of(m_BlocksMustBeCompleted.begin(), m_BlocksMustBeCompleted.end(),
                       [](TutorialBlock* block) { return block && block->IsBlockComplete(); });
}

bool TutorialBlockActivatorAfterState::Init(Core::Tutorial::HardTutorialController& controller) {
    m_BlockCompleted = {};
    if (!AllCompleted()) {
        m_BlockCompleted = controller.OnBlockCompleted.Subscribe([this](const std::string& name) { AtBlockCompleted(name); });
        return false;
    }
    m_IsConditionCompleted = true;
    return true;
}

void TutorialBlockActivatorAfterState::AtBlockCompleted(const std::string&) {
    if (!AllCompleted()) return;
    // Set before the event, because the waiting block's handler counts IsConditionCompleted.
    m_IsConditionCompleted = true;
    m_BlockCompleted = {};
    m_OnConditionCompleted.Invoke(this);
}

}  // namespace Tutorial
