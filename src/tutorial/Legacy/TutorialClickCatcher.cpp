/*
 * Picks one source of taps when the object awakes and passes its events on to OnClick, holding the
 * subscription in m_Click.
 */
#include "tutorial/Legacy/TutorialClickCatcher.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "ui/Widgets/SmartButton.h"

void TutorialClickCatcher::Awake() {
    engine::GameObject* object = GetGameObject();
    // The order decides when several are present: with a smart button and an event trigger, only
    // the smart button is heard, so one tap is not raised through both.
    if (auto* smart = object->GetComponent<SmartButton>()) {
        m_Click = smart->OnMouseClick().Subscribe([this](SmartButton*) { OnClick.Invoke(); });
    } else if (auto* trigger = object->GetComponent<ui::EventTrigger>()) {
        m_Click = trigger->AddEntry(ui::EventTriggerType::PointerClick).callback.Subscribe([this](ui::BaseEventData&) { OnClick.Invoke(); });
    } else if (auto* button = object->GetComponent<ui::Button>()) {
        m_Click = button->onClick.Subscribe([this] { OnClick.Invoke(); });
    } else {
        engine::Debug::LogError("TutorialClickCatcher >>> nothing on " + object->GetName() + " takes a tap");
    }
}
