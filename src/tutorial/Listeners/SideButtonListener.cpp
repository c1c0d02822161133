/*
 * Polls the HUD for one side button and ends the step when its visibility is as asked. Init
 * decides whether the present state may count, and Update does the rest until End stops it.
 */
#include "tutorial/Listeners/SideButtonListener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideEventButton.h"
#include "ui/Hud/SideNotifyManager.h"

namespace Common::Tutorial {

SpecialEventButton* SideButtonListener::ShownButton(const std::string& type) {
    GUIController* gui = GUIController::Instance();
    SpecialNotifyManager* notifys = gui ? gui->SpecialNotifys() : nullptr;
    SpecialEventButton* button = notifys ? notifys->GetSpecialEventButton(type) : nullptr;
    return button && button->GetGameObject()->ActiveInHierarchy() ? button : nullptr;
}

void SideButtonListener::Init() {
    if (m_NotifyType.empty()) {
        engine::Debug::LogError("SideButtonListener >>> m_NotifyType is empty");
        return;
    }
    // Set before Fire, so that an End called from the completion still has the last word.
    m_Running = true;
    m_Armed = m_CheckOnStart || !Holds();
    if (m_Armed && Holds()) Fire();
}

void SideButtonListener::End() {
    m_Running = false;
    TutorialListener::End();
}

void SideButtonListener::Update() {
    if (!m_Running) return;
    if (!m_Armed) {
        // Arming uses up this frame; firing needs the state to hold again in a later one.
        m_Armed = !Holds();
        return;
    }
    if (Holds()) Fire();
}

}  // namespace Common::Tutorial
