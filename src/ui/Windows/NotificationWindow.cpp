/*
 * Builds the notification permission popup in code and wires its two buttons.
 * BuildNotificationWindow creates the object tree, the window and its ExecPopup animator, and
 * returns the root inactive. The buttons get their click actions only from SetSetting, so it must
 * be called before they can do anything.
 */
#include "ui/Windows/NotificationWindow.h"

#include "data/Localization/UITextLocalize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Animators/ExecPopup.h"

void NotificationWindow::SetSetting(std::function<void()> onClickRejectButton, std::function<void()> onClickAcceptButton) {
    engine::Ref<NotificationWindow> self(this);
    auto bind = [self](const engine::Ref<ui::Button>& button, std::function<void()> action) {
        if (!button) return;
        // Clearing the old listeners lets SetSetting be called again without a tap running earlier
        // actions too.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action = std::move(action)] {
            // Close is called before the action, so whatever the action opens comes after this
            // window's close has been requested. An empty action just closes the window.
            if (self) self->Close();
            if (action) action();
        });
    };
    bind(m_RejectButton, std::move(onClickRejectButton));
    bind(m_AcceptButton, std::move(onClickAcceptButton));
}

namespace {

ui::RectTransform* PlaceRect(engine::GameObject* go, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The text of `key` in the player's language, the key itself until the table is in.
void Localized(ui::Text* text, const char* key) {
    text->SetText(key);
    auto* localize = text->GetGameObject()->AddComponent<UITextLocalize>();
    // The key set above stays visible as a placeholder until the localized string replaces it.
    localize->textS = Localization::LocalizeMain::String(key);
    localize->text = text;
}

ui::Button* MakeButton(const char* name, const char* key, engine::GameObject* parent, ui::Vector2 pos) {
    auto* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {300, 120}, pos);
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = "button_blue";
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    auto* label = engine::GameObject::Create("Text", go);
    PlaceRect(label, {280, 100});
    auto* text = label->AddComponent<ui::Text>();
    // The label lies over the button's image and must not catch the taps meant for it.
    text->raycastTarget = false;
    text->alignment = ui::TextAlignment::Center;
    text->bold = true;
    Localized(text, key);
    return button;
}

}  // namespace

engine::GameObject* BuildNotificationWindow(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("NotificationWindow", parent);
    auto* rootRect = PlaceRect(root, {0, 0});
    // Anchors at opposite corners with a zero size delta stretch the root over its whole parent.
    rootRect->SetAnchors({0, 0}, {1, 1});
    auto* group = root->AddComponent<ui::CanvasGroup>();

    auto* panel = engine::GameObject::Create("Panel", root);
    PlaceRect(panel, {800, 600});
    panel->AddComponent<ui::Image>()->sprite = "popup_plate";
    auto* title = engine::GameObject::Create("Title", panel);
    PlaceRect(title, {720, 200}, {0, 120});
    auto* text = title->AddComponent<ui::Text>();
    text->raycastTarget = false;
    text->alignment = ui::TextAlignment::Center;
    text->color = {0.25f, 0.19f, 0.17f, 1};  // dark brown on the light plate
    text->fontSize = 40;
    Localized(text, "Notification_Allow_Text");

    auto* window = root->AddComponent<NotificationWindow>();
    // The button centres are 360 apart and each button is 300 wide, which leaves a gap of 60
    // between them.
    window->m_RejectButton = MakeButton("RejectButton", "Notification_Reject", panel, {-180, -180});
    window->m_AcceptButton = MakeButton("AcceptButton", "Notification_Accept", panel, {180, -180});

    auto* exec = root->AddComponent<ExecPopup>();
    // Without this group ExecPopup would only scale the window and not fade it.
    exec->alpha_group = group;
    // The popup stays hidden until something activates the root.
    root->SetActive(false);
    return root;
}
