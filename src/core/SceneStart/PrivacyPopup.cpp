/*
 * Builds a popup that asks the player to accept the privacy terms, and runs a callback on
 * acceptance. Create makes everything once and leaves it hidden; Show stores the callback, wires
 * the buttons, fills in the texts and makes the popup visible. The two link buttons open a web
 * address, while the accept button runs the callback and hides the popup. The labels are collected
 * with their localization keys during Create, so that Show can translate them all in one loop.
 */
#include "core/SceneStart/PrivacyPopup.h"

#include "core/TextLocalizer.h"
#include "core/VeltrixMustHave.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
ui::Image* Box(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* image = rt->GetGameObject()->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

using Texts = std::vector<std::pair<ui::Text*, std::string>>;

// The label is created without text; its pointer and key go into the list that Show walks. A label
// made without this list would stay blank.
ui::Text* Label(Texts& texts, const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const char* key) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* text = rt->GetGameObject()->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->alignment = ui::TextAlignment::Center;
    text->raycastTarget = false;
    texts.emplace_back(text, key);  // localized when shown
    return text;
}

ui::Button* MakeButton(Texts& texts, const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, engine::Color color, const char* key) {
    auto* image = Box(name, parent, size, pos, color);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    // The caption is inset from its button, 360 by 90 on a button of 380 by 100. It ignores
    // raycasts, so a tap on it is left to the button's image.
    Label(texts, "Text", image->GetGameObject(), {size.x - 20, size.y - 10}, {}, 40, key);
    return button;
}
}  // namespace

PrivacyPopup* PrivacyPopup::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("PrivacyPopup", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1150;  // over the loading panel
    canvas->FitToScreen();
    Box("Shade", root, {1080, 1920}, {}, {0, 0, 0, 0.75f});
    auto* panel = Box("Panel", root, {900, 760}, {0, 60}, {0.22f, 0.2f, 0.28f, 1})->GetGameObject();
    auto* popup = root->AddComponent<PrivacyPopup>();
    // The popup component has to exist before the labels, because they are added to its own list.
    Texts& texts = popup->m_Texts;
    Label(texts, "Title", panel, {840, 100}, {0, 290}, 56, "Privacy_Title");
    Label(texts, "Message", panel, {820, 200}, {0, 140}, 38, "Privacy_Text");
    popup->m_Root = root;
    // The two link buttons stand side by side: at offsets of -200 and 200 with a width of 380 they
    // leave a gap of 20 between them.
    popup->m_TermOfUseButton = MakeButton(texts, "TermOfUseButton", panel, {380, 100}, {-200, -40}, {0.3f, 0.42f, 0.62f, 1}, "Privacy_TermsOfUse");
    popup->m_PrivacyPolicyButton = MakeButton(texts, "PrivacyPolicyButton", panel, {380, 100}, {200, -40}, {0.3f, 0.42f, 0.62f, 1}, "Privacy_PrivacyPolicy");
    popup->m_AcceptButton = MakeButton(texts, "AcceptButton", panel, {480, 130}, {0, -240}, {0.3f, 0.68f, 0.25f, 1}, "Privacy_Accept");
    // The popup stays hidden until Show is called.
    root->SetActive(false);
    return popup;
}

void PrivacyPopup::Show(std::function<void()> callback) {
    m_Callback = std::move(callback);
    // Show may be called again, so the old listeners go first; otherwise one tap would run the
    // handler twice. This also drops listeners added to these buttons from elsewhere.
    m_AcceptButton->onClick.RemoveAllListeners();
    m_AcceptButton->onClick.AddListener([this] { AcceptPrivacy(); });
    m_TermOfUseButton->onClick.RemoveAllListeners();
    m_TermOfUseButton->onClick.AddListener([this] { TermOfUseButtonClick(); });
    m_PrivacyPolicyButton->onClick.RemoveAllListeners();
    m_PrivacyPolicyButton->onClick.AddListener([this] { PrivacyPolicyButtonClick(); });
    // The texts are the table's as it stands when the popup opens.
    for (auto& [text, key] : m_Texts) text->SetText(TextLocalizer::Localize(key));
    VeltrixMustHave::SetActive(engine::Ref<engine::Component>(this), true);
}

bool PrivacyPopup::IsShown() const { return m_Root && m_Root->ActiveInHierarchy(); }

void PrivacyPopup::AcceptPrivacy() {
    // The callback runs before the popup is hidden, and it is kept afterwards. Without a callback
    // the popup just closes.
    if (m_Callback) m_Callback();
    VeltrixMustHave::SetActive(engine::Ref<engine::Component>(this), false);
}

void PrivacyPopup::Open(const std::string& url, const char* what) {
    // An address that was never set is logged with the name of the document instead of being
    // passed on to the platform.
    if (url.empty()) {
        engine::Debug::LogError(std::string("PrivacyPopup >>> no address is set for the ") + what);
        return;
    }
    engine::Application::OpenURL(url);
}

// Opening a link neither hides the popup nor runs the callback, so the player can read both
// documents and still has to accept.
void PrivacyPopup::TermOfUseButtonClick() { Open(m_TermsOfUseUrl, "terms of use"); }
void PrivacyPopup::PrivacyPolicyButtonClick() { Open(m_PrivacyPolicyUrl, "privacy policy"); }
