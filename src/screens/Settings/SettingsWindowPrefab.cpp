#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Settings/SettingsWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;

GameObject* Node(const char* name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return go;
}

ui::Image* Picture(const char* name, GameObject* parent, const char* sprite, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* image = Node(name, parent, size, pos)->AddComponent<ui::Image>();
    image->sprite = sprite;
    return image;
}

ui::Text* Label(const char* name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text,
                ui::TextAlignment alignment = ui::TextAlignment::Center) {
    auto* label = Node(name, parent, size, pos)->AddComponent<ui::Text>();
    label->raycastTarget = false;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->SetText(text);
    return label;
}

ui::Button* TextButton(const char* name, GameObject* parent, ui::Vector2 pos, ui::Vector2 size, const char* sprite, const char* key) {
    auto* image = Picture(name, parent, sprite, size, pos);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = image;
    Label("Text", image->GetGameObject(), {size.x - 20, size.y - 10}, {}, 38, TextLocalizer::Localize(key));
    return button;
}

// A line: its name on the left, the switch on the right.
LineSetting* Line(const char* name, GameObject* parent, float y, const char* key) {
    GameObject* row = Picture(name, parent, "popup_plate", {820, 130}, {0, y})->GetGameObject();
    auto* label = Label("Name", row, {480, 110}, {-130, 0}, 44, TextLocalizer::Localize(key), ui::TextAlignment::Left);
    label->color = {0.22f, 0.16f, 0.1f, 1};
    auto* track = Picture("Toggle", row, "button_grey", {220, 96}, {270, 0});
    auto* state = Label("State", track->GetGameObject(), {200, 90}, {}, 38, "");
    auto* toggle = track->GetGameObject()->AddComponent<ui::Toggle>();
    toggle->targetGraphic = track;
    auto* line = row->AddComponent<LineSetting>();
    line->sliderToogle = toggle;
    line->track = track;
    line->stateText = state;
    line->onText = TextLocalizer::Localize("SettingsPopup_On");
    line->offText = TextLocalizer::Localize("SettingsPopup_Off");
    return line;
}

}  // namespace

engine::GameObject* BuildSettingsWindow(engine::GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("SettingsWindow", parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {940, 1180})->GetGameObject();
    auto* window = root->AddComponent<SettingsWindow>();
    Label("Title", panel, {700, 90}, {0, 510}, 58, TextLocalizer::Localize("SettingsPopup_Title"));
    auto* close = Picture("CloseButton", panel, "achievement_close", {110, 110}, {400, 510});
    window->close = close->GetGameObject()->AddComponent<ui::Button>();
    window->close->targetGraphic = close;
    window->music = Line("Music", panel, 330, "SettingsPopup_Music");
    window->sounds = Line("Sounds", panel, 170, "SettingsPopup_Sounds");
    window->notifications = Line("Notifications", panel, 10, "SettingsPopup_Notifications");
    window->emailButton = TextButton("EmailButton", panel, {0, -170}, {600, 120}, "button_blue", "SettingsPopup_Support");
    window->termOfUseButton = TextButton("TermOfUseButton", panel, {0, -320}, {600, 120}, "button_orange", "SettingsPopup_TermsOfUse");
    window->textVercion = Label("Version", panel, {820, 60}, {0, -500}, 32, "");
    auto* exec = root->AddComponent<ExecPopup>();
    exec->alpha_group = group;
    root->SetActive(false);
    return root;
}
