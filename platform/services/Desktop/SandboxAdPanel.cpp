/*
 * Builds the ad widgets once, hidden, and from then on copies the network's state onto them after
 * each update. LateUpdate polls the network for the current show and the banner flag and switches
 * two subtrees, Content and Banner, to match. The root object carries the polling component, so
 * only its children are toggled here. The close button is the one path that acts on the network.
 */
#include "platform/services/Desktop/SandboxAdPanel.h"

#include "platform/services/Desktop/SandboxPanelParts.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace services {

namespace {

using sandbox_panel::Box;
using sandbox_panel::Rect;

ui::Text* Label(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, engine::Color color) {
    auto* label = Rect(name, parent, size, pos)->GetGameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = ui::TextAlignment::Center;
    // A tap on a label goes to the graphic behind it, so the word on the close button does not
    // block the button.
    label->raycastTarget = false;
    label->color = color;
    return label;
}

}  // namespace

SandboxAdPanel* SandboxAdPanel::Create(SandboxAdNetwork* network, engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("SandboxAdPanel", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 2100;  // over every window of the game and the store's sheet
    canvas->FitToScreen();
    auto* panel = root->AddComponent<SandboxAdPanel>();
    panel->m_Network = network;
    panel->m_Panel = engine::GameObject::Create("Content", root);
    panel->m_Panel->AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 1920});
    // The backdrop takes every tap, so the game under the video cannot be reached.
    Box("Backdrop", panel->m_Panel, {1080, 1920}, {}, {0.04f, 0.05f, 0.09f, 1});
    auto* screen = Box("Screen", panel->m_Panel, {960, 640}, {0, 120}, {0.16f, 0.28f, 0.46f, 1});
    Box("Stripe", screen->GetGameObject(), {960, 120}, {0, -260}, {0.1f, 0.18f, 0.32f, 1});
    panel->m_Title = Label("Title", screen->GetGameObject(), {900, 90}, {0, 220}, 56, {1, 1, 1, 1});
    panel->m_Title->SetText("Sandbox ad network");
    panel->m_Placement = Label("Placement", screen->GetGameObject(), {900, 70}, {0, 120}, 38, {0.8f, 0.87f, 1, 1});
    panel->m_Countdown = Label("Countdown", screen->GetGameObject(), {900, 160}, {0, -40}, 96, {1, 0.86f, 0.3f, 1});
    auto* closeImage = Box("CloseButton", panel->m_Panel, {380, 130}, {0, -460}, {1, 1, 1, 1}, "button_grey");
    panel->m_Close = closeImage->GetGameObject()->AddComponent<ui::Button>();
    panel->m_Close->targetGraphic = closeImage;
    Label("Text", closeImage->GetGameObject(), {360, 120}, {}, 48, {1, 1, 1, 1})->SetText("Close");
    // The button lives under the panel's own root object, which is why the plain pointer can be
    // captured.
    panel->m_Close->onClick.AddListener([panel] {
        if (panel->m_Network) panel->m_Network->Close();
        // Hides the panel at once instead of waiting for LateUpdate, which would show it again if
        // the network still reported a full-screen show.
        panel->m_Panel->SetActive(false);
    });
    panel->m_Panel->SetActive(false);
    // The banner, drawn under the video panel.
    panel->m_Banner = engine::GameObject::Create("Banner", root);
    // The banner is created after Content and would be drawn over it; index 0 moves it to the
    // front of the sibling list, which is drawn first.
    panel->m_Banner->SetSiblingIndex(0);
    auto* bannerRect = panel->m_Banner->AddComponent<ui::RectTransform>();
    // Anchored to both bottom corners with the pivot on the bottom edge, the strip takes its width
    // from the parent and grows upwards, so LateUpdate only has to set a height.
    bannerRect->SetAnchors({0, 0}, {1, 0});
    bannerRect->SetPivot({0.5f, 0});
    auto* bannerBack = panel->m_Banner->AddComponent<ui::Image>();
    bannerBack->color = {0.96f, 0.96f, 0.9f, 1};
    auto* bannerText = Label("BannerText", panel->m_Banner, {0, 0}, {}, 38, {0.2f, 0.22f, 0.3f, 1});
    // Stretched anchors with a size delta of zero make the text fill the strip at whatever height
    // it gets.
    bannerText->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    bannerText->SetText("Sandbox banner ad");
    panel->m_Banner->SetActive(false);
    return panel;
}

bool SandboxAdPanel::IsShown() const { return m_Panel && m_Panel->ActiveInHierarchy(); }
bool SandboxAdPanel::IsBannerShown() const { return m_Banner && m_Banner->ActiveInHierarchy(); }

void SandboxAdPanel::LateUpdate() {
    if (!m_Network) return;
    const auto& current = m_Network->Current();
    // A show of the banner unit would not open the full-screen panel; the banner has its own flag
    // below.
    const bool shown = current && current->unit != AdUnit::Banner;
    if (shown) {
        const bool rewarded = current->unit == AdUnit::Rewarded;
        m_Placement->SetText(rewarded ? "Rewarded video: " + current->placement : "Advertisement");
        // Rounded up, so 14.2 seconds left reads as 15 and 0 appears only when no time is left.
        const int left = static_cast<int>(std::ceil(m_Network->SecondsLeft()));
        if (!current->finished) m_Countdown->SetText(rewarded ? "Reward in " + std::to_string(left) + " s" : std::to_string(left) + " s");
        else m_Countdown->SetText(rewarded ? "Reward earned!" : "Thanks for watching");
    }
    // SetActive is called only when the state changes, not on every frame.
    if (shown != m_Panel->ActiveInHierarchy()) m_Panel->SetActive(shown);
    const bool banner = m_Network->BannerShown();
    if (banner) {
        // The slot height is in screen pixels but a size delta is in canvas units, hence the
        // division by the root's scale. On a screen 1080 wide the slot is 168.75 and the strip 135
        // pixels, which at a scale of 0.5 is 270 units. A scale of zero would divide by zero, so 1
        // stands in.
        const float scale = GetGameObject()->localScale.x > 0 ? GetGameObject()->localScale.x : 1.0f;
        // The creative fills four fifths of the adaptive slot, the strip the game keeps free.
        const float height = m_Network->AdaptiveBannerHeight(ui::Screen::Width()) * 0.8f / scale;
        m_Banner->GetComponent<ui::RectTransform>()->SetSizeDelta({0, height});
    }
    // Activated after sizing, so the strip already has its height when it appears.
    if (banner != m_Banner->ActiveInHierarchy()) m_Banner->SetActive(banner);
}

}  // namespace services
