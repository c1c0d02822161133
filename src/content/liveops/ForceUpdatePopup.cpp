#include "content/liveops/ForceUpdatePopup.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ForceUpdate {

namespace {
engine::GameObject* Node(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt->GetGameObject();
}

ui::Image* Box(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color) {
    auto* image = Node(name, parent, size, pos)->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

ui::Text* Label(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const char* key) {
    auto* text = Node(name, parent, size, pos)->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->alignment = ui::TextAlignment::Center;
    text->raycastTarget = false;
    text->SetText(TextLocalizer::Localize(key));
    return text;
}
}  // namespace

ForceUpdatePopup* ForceUpdatePopup::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("ForceUpdatePopup", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1100;  // over the loading panel
    canvas->FitToScreen();
    // The shade takes every tap, so nothing under the popup can be reached.
    Box("Shade", root, {1080, 1920}, {}, {0, 0, 0, 0.75f});
    auto* panel = Box("Panel", root, {900, 640}, {0, 80}, {0.27f, 0.2f, 0.14f, 1});
    auto* popup = root->AddComponent<ForceUpdatePopup>();
    popup->m_Root = root;
    popup->m_Title = Label("Title", panel->GetGameObject(), {840, 100}, {0, 220}, 56, "ForceUpdate_Title");
    popup->m_Message = Label("Message", panel->GetGameObject(), {820, 240}, {0, 40}, 40, "ForceUpdate_Text");
    auto* buttonImage = Box("DownloadButton", panel->GetGameObject(), {480, 130}, {0, -200}, {0.3f, 0.68f, 0.25f, 1});
    popup->m_DownloadButton = buttonImage->GetGameObject()->AddComponent<ui::Button>();
    popup->m_DownloadButton->targetGraphic = buttonImage;
    Label("Text", buttonImage->GetGameObject(), {460, 120}, {}, 48, "ForceUpdate_Button");
    root->SetActive(false);
    return popup;
}

void ForceUpdatePopup::Show(std::function<void()> closeCallback, bool) {
    m_Callback = std::move(closeCallback);
    m_Root->SetActive(true);
    if (m_Callback) m_Callback();
    m_Binding = m_DownloadButton->onClick.Subscribe([this] { OnClickDownloadButton(); });
}

bool ForceUpdatePopup::IsShown() const { return m_Root && m_Root->ActiveInHierarchy(); }

}  // namespace ForceUpdate
