/*
 * Creates the mail controller with its window, and in a separate step the HUD button that is
 * attached to it. Build has to run before BuildHudButton, because the button finds the controller
 * by searching the scene; with no controller there it stays hidden and unconnected.
 */
#include "services/SupportMail/SupportMailScreensPrefab.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "services/SupportMail/SupportMailController.h"

namespace Meta::SupportMail {

SupportMailController* SupportMailScreensPrefab::Build(engine::GameObject* windowsRoot) {
    auto* controller = engine::GameObject::Create("SupportMailController")->AddComponent<SupportMailController>();
    // Without a window root the controller is still created and returned, only with an empty
    // window reference.
    if (windowsRoot)
        if (auto* window = BuildSupportMailWindow(windowsRoot)) controller->m_SupportMailWindow = window->GetComponent<SupportMailWindow>();
    return controller;
}

void SupportMailScreensPrefab::BuildHudButton(engine::GameObject* hudCanvas) {
    if (!hudCanvas) return;
    // In the right column, under the settings.
    ui::Button* button = ScreenBuilder::HudButton("SupportMailButton", hudCanvas, "notify_button", {0, 0});
    if (auto* rect = button->GetGameObject()->GetComponent<ui::RectTransform>()) {
        // Both anchors sit in the top right corner, so the negative offsets move the button 70
        // left and 324 down.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetAnchoredPosition({-70, -324});
    }
    auto* mail = button->GetGameObject()->AddComponent<SupportMailButton>();
    mail->m_ButtonEntity = button;
    mail->m_Notify = ScreenBuilder::Picture("Notify", button->GetGameObject(), "notify_badge", {36, 36}, {34, 34}, false)->GetGameObject();
    ScreenBuilder::Label("Caption", button->GetGameObject(), {96, 40}, {0, -2}, 26, "Mail");
    button->GetGameObject()->SetActive(false);
    if (auto* controller = engine::Engine::Get().FindObjectOfType<SupportMailController>(true)) controller->m_SupportMailButton = mail;
}

}  // namespace Meta::SupportMail
