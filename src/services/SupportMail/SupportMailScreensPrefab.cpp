#include "services/SupportMail/SupportMailScreensPrefab.h"

#include "platform/engine/Engine.h"
#include "screens/Common/ScreenBuilder.h"
#include "services/SupportMail/SupportMailController.h"

namespace Meta::SupportMail {

SupportMailController* SupportMailScreensPrefab::Build(engine::GameObject* windowsRoot) {
    auto* controller = engine::GameObject::Create("SupportMailController")->AddComponent<SupportMailController>();
    if (windowsRoot)
        if (auto* window = BuildSupportMailWindow(windowsRoot)) controller->m_SupportMailWindow = window->GetComponent<SupportMailWindow>();
    return controller;
}

void SupportMailScreensPrefab::BuildHudButton(engine::GameObject* hudCanvas) {
    if (!hudCanvas) return;
    ui::Button* button = ScreenBuilder::HudButton("SupportMailButton", hudCanvas, "notify_button", {70, -654});
    auto* mail = button->GetGameObject()->AddComponent<SupportMailButton>();
    mail->m_ButtonEntity = button;
    mail->m_Notify = ScreenBuilder::Picture("Notify", button->GetGameObject(), "notify_badge", {36, 36}, {34, 34}, false)->GetGameObject();
    ScreenBuilder::Label("Caption", button->GetGameObject(), {96, 40}, {0, -2}, 26, "Mail");
    button->GetGameObject()->SetActive(false);
    if (auto* controller = engine::Engine::Get().FindObjectOfType<SupportMailController>(true)) controller->m_SupportMailButton = mail;
}

}  // namespace Meta::SupportMail
