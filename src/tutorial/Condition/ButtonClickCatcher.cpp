#include "tutorial/Condition/ButtonClickCatcher.h"

#include "platform/ui/Button.h"
#include "tutorial/Searcher/Searcher.h"

namespace Common::Tutorial::Condition {

void ButtonClickCatcher::Init() {
    if (m_Searcher) m_ButtonListening = m_Searcher->GetButton();
    m_Click = {};
    // Without a button the step cannot finish through the catcher.
    if (m_ButtonListening) m_Click = m_ButtonListening->onClick.Subscribe([this] { m_OnCompleteState.Invoke(m_InfoAboutNextState); });
}

}  // namespace Common::Tutorial::Condition
