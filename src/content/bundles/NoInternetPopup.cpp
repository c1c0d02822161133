#include "content/bundles/NoInternetPopup.h"

#include "core/Hollin/Beans.h"
#include "core/SceneStart/PanelParts.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Common::BundlesManagement {

NoInternetPopup* NoInternetPopup::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("NoInternetPopup", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1200;  // over the loading panel and the forced-update popup
    canvas->FitToScreen();
    auto* shade = PanelParts::Box("Shade", root, {1080, 1920}, {}, {0, 0, 0, 0.75f});
    auto* panel = PanelParts::Box("Panel", root, {900, 640}, {0, 80}, {0.2f, 0.22f, 0.3f, 1});
    auto* popup = root->AddComponent<NoInternetPopup>();
    popup->m_Root = root;
    popup->m_BackgroundButton = shade->GetGameObject()->AddComponent<ui::Button>();
    popup->m_BackgroundButton->targetGraphic = shade;
    popup->m_Title = PanelParts::Label("Title", panel->GetGameObject(), {840, 100}, {0, 220}, 56, "NoInternet_Title");
    popup->m_Message = PanelParts::Label("Message", panel->GetGameObject(), {820, 240}, {0, 40}, 40, "NoInternet_Text");
    auto* buttonImage = PanelParts::Box("ContinueButton", panel->GetGameObject(), {480, 130}, {0, -200}, {0.3f, 0.68f, 0.25f, 1});
    popup->m_ContinueButton = buttonImage->GetGameObject()->AddComponent<ui::Button>();
    popup->m_ContinueButton->targetGraphic = buttonImage;
    popup->m_ButtonText = PanelParts::Label("Text", buttonImage->GetGameObject(), {460, 120}, {}, 48, "NoInternet_Button");
    root->SetActive(false);
    return popup;
}

void NoInternetPopup::Init(AssetBundles::IInternetChecker* internetChecker) {
    m_InternetChecker = internetChecker;
    for (ui::Button* button : {m_ContinueButton, m_BackgroundButton}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Hide(); });
    }
}

void NoInternetPopup::Show(std::function<void()> closeCallback, bool isBlockGame) {
    // A notice without a callback leaves a popup that is already up as it is: whoever showed
    // it waits for its dismissal.
    if (!closeCallback && IsShown()) return;
    m_Callback = std::move(closeCallback);
    m_IsBlockGame = isBlockGame;
    // The texts are read when shown: at start-up the popup is built before the localization
    // bundle has arrived.
    if (m_Title) m_Title->SetText(TextLocalizer::Localize("NoInternet_Title"));
    if (m_Message) m_Message->SetText(TextLocalizer::Localize("NoInternet_Text"));
    if (m_ButtonText) m_ButtonText->SetText(TextLocalizer::Localize("NoInternet_Button"));
    SetButtonsInteractable(true);
    if (m_Root) m_Root->SetActive(true);
}

void NoInternetPopup::Hide() {
    SetButtonsInteractable(false);
    // The scene builds the popup before the container has made the checker: asked for here.
    AssetBundles::IInternetChecker* checker = m_InternetChecker ? m_InternetChecker : Hollin::Beans::Find<AssetBundles::IInternetChecker>();
    const bool online = !checker || checker->IsInternetReachable();
    if (!online && m_IsBlockGame) {
        SetButtonsInteractable(true);
        return;
    }
    if (m_Root) m_Root->SetActive(false);
    // A copy, taken before the call: the callback may show the popup again.
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (!online) SetButtonsInteractable(true);
    if (callback) callback();
}

void NoInternetPopup::SetButtonsInteractable(bool status) {
    for (ui::Button* button : {m_ContinueButton, m_BackgroundButton})
        if (button) button->interactable = status;
}

bool NoInternetPopup::IsShown() const { return m_Root && m_Root->ActiveInHierarchy(); }

}  // namespace Common::BundlesManagement
