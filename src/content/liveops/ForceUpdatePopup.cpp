/*
 * Builds a full-screen popup from code and switches it on when asked. Create lays out shade,
 * panel, two texts and one button under a single root object and leaves that root inactive; Show
 * activates the root and wires the button to OnClick. Visibility rests on the root alone, so
 * IsShown asks it and keeps no flag of its own.
 */
#include "content/liveops/ForceUpdatePopup.h"

#include "core/SceneStart/PanelParts.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ForceUpdate {

ForceUpdatePopup* ForceUpdatePopup::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("ForceUpdatePopup", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1100;  // over the loading panel
    canvas->FitToScreen();
    // The shade takes every tap, so nothing under the popup can be reached.
    PanelParts::Box("Shade", root, {1080, 1920}, {}, {0, 0, 0, 0.75f});
    auto* panel = PanelParts::Box("Panel", root, {900, 640}, {0, 80}, {0.27f, 0.2f, 0.14f, 1});
    // The component sits on the same root that Show activates, so shade, panel and button appear
    // together with it.
    auto* popup = root->AddComponent<ForceUpdatePopup>();
    popup->m_Root = root;
    popup->m_Title = PanelParts::Label("Title", panel->GetGameObject(), {840, 100}, {0, 220}, 56, TextLocalizer::Localize("ForceUpdate_Title"));
    popup->m_Message = PanelParts::Label("Message", panel->GetGameObject(), {820, 240}, {0, 40}, 40, TextLocalizer::Localize("ForceUpdate_Text"));
    auto* buttonImage = PanelParts::Box("DownloadButton", panel->GetGameObject(), {480, 130}, {0, -200}, {0.3f, 0.68f, 0.25f, 1});
    popup->m_DownloadButton = buttonImage->GetGameObject()->AddComponent<ui::Button>();
    popup->m_DownloadButton->targetGraphic = buttonImage;
    PanelParts::Label("Text", buttonImage->GetGameObject(), {460, 120}, {}, 48, TextLocalizer::Localize("ForceUpdate_Button"));
    root->SetActive(false);
    return popup;
}

void ForceUpdatePopup::Show(std::function<void()> closeCallback, bool) {
    // The callback runs inside this call, with the popup already active but before the button is
    // bound. It is told that the popup is up, not that it closed.
    m_Callback = std::move(closeCallback);
    m_Root->SetActive(true);
    if (m_Callback) m_Callback();
    m_Binding = m_DownloadButton->onClick.Subscribe([this] { OnClickDownloadButton(); });
}

// A component added without Create has no root and counts as not shown.
bool ForceUpdatePopup::IsShown() const { return m_Root && m_Root->ActiveInHierarchy(); }

}  // namespace ForceUpdate
