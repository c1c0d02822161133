/*
 * Watches one HUD button by asking for it every frame, from Init until End. It fires when the
 * button's visibility matches the step, after an optional wait for that match to be broken first.
 */
#include "tutorial/Listeners/SpecialNotifyListener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideEventButton.h"
#include "ui/Hud/SideNotifyManager.h"

namespace Common::Tutorial {

SpecialEventButton* SpecialNotifyListener::ShownButton(const std::string& type) {
    GUIController* gui = GUIController::Instance();
    SpecialNotifyManager* notifys = gui ? gui->SpecialNotifys() : nullptr;
    SpecialEventButton* button = notifys ? notifys->GetSpecialEventButton(type) : nullptr;
    // A button that exists but sits under an inactive parent counts as not shown.
    return button && button->GetGameObject()->ActiveInHierarchy() ? button : nullptr;
}

void SpecialNotifyListener::Init() {
    if (m_NotifyType.empty()) {
        engine::Debug::LogError("SpecialNotifyListener >>> m_NotifyType is empty");
        return;
    }
    m_Running = true;
    // Without m_CheckOnStart, a state that already holds leaves the listener unarmed, and Update
    // must first see it fail.
    m_Armed = m_CheckOnStart || !Holds();
    if (m_Armed && Holds()) Fire();
}

void SpecialNotifyListener::End() {
    m_Running = false;
    TutorialListener::End();
}

void SpecialNotifyListener::Update() {
    if (!m_Running) return;
    if (!m_Armed) {
        m_Armed = !Holds();
        return;
    }
    if (Holds()) Fire();
}

}  // namespace Common::Tutorial
