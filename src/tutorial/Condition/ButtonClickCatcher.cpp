#include "tutorial/Condition/ButtonClickCatcher.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "tutorial/Searcher/Searcher.h"

namespace Common::Tutorial::Condition {

void ButtonClickCatcher::Init() {
    if (m_Searcher) m_ButtonListening = m_Searcher->GetButton();
    m_Click = {};
    // Without a button the step cannot finish through the catcher.
    if (m_ButtonListening) {
        m_Click = m_ButtonListening->onClick.Subscribe([this] { m_OnCompleteState.Invoke(m_InfoAboutNextState); });
        return;
    }
    // A tap zone that is no button (a card tile) is heard through its click entry.
    engine::GameObject* target = m_Searcher ? m_Searcher->GetTarget() : nullptr;
    auto* trigger = target ? target->GetComponent<ui::EventTrigger>() : nullptr;
    if (!trigger) return;
    ui::EventTrigger::Entry* click = nullptr;
    for (const auto& entry : trigger->triggers)
        if (entry && entry->eventID == ui::EventTriggerType::PointerClick) click = entry.get();
    if (!click) click = &trigger->AddEntry(ui::EventTriggerType::PointerClick);
    m_Click = click->callback.Subscribe([this](ui::BaseEventData&) { m_OnCompleteState.Invoke(m_InfoAboutNextState); });
}

}  // namespace Common::Tutorial::Condition
