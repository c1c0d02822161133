/*
 * Puts a text on the HUD root's toast and plays it, keeping the running tween so that a later
 * message or the toast's destruction can deal with it.
 */
#include "ui/Hud/MessageToast.h"

#include "platform/engine/Log.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/ToastTween.h"

void MessageToast::ShowText(const std::string& text) {
    GUIController* gui = GUIController::Instance();
    MessageToast* toast = gui ? gui->GetMessageToast() : nullptr;
    // Headless runs and tests without a HUD have no toast; the log keeps the message.
    if (!toast) return engine::Debug::Log("MessageToast >> no toast to show \"" + text + "\"");
    toast->Show(text);
}

bool MessageToast::IsShowing() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

void MessageToast::Show(const std::string& text) {
    if (message) message->SetText(text);
    // The previous tween goes in and its successor is stored, so m_Tween holds the latest play.
    m_Tween = hud::PlayToast(m_Tween, GetGameObject(), back, body, show_time, wait_time);
}

void MessageToast::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
}
