/*
 * Builds the settings window in code: a popup root, a panel with three switch rows, two text
 * buttons, a close button and a version label. BuildSettingsWindow is the builder named by the
 * WINDOW_PREFAB line in the header; it adds the SettingsWindow component and puts the widgets it
 * creates into that component's fields. Line makes one row and ties its track, knob and state text
 * together through a LineSetting. The rows start switched off and the version text starts empty.
 */
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Settings/SettingsWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// A line: its name on the left, the switch on the right.
LineSetting* Line(const char* name, GameObject* parent, float y, const char* key) {
    GameObject* row = Picture(name, parent, "popup_plate", {820, 130}, {0, y})->GetGameObject();
    auto* label = Label("Name", row, {480, 110}, {-130, 0}, 44, TextLocalizer::Localize(key), ui::TextAlignment::Left);
    label->color = {0.22f, 0.16f, 0.1f, 1};
    auto* track = Picture("Toggle", row, "slider_track", {220, 96}, {270, 0});
    auto* knob = Picture("Knob", track->GetGameObject(), "button_grey", {0, 0});
    // The button sits on the track, so the knob drawn over it is kept out of hit testing.
    knob->raycastTarget = false;
    auto* state = Label("State", knob->GetGameObject(), {110, 80}, {}, 34, "");
    auto* slider = track->GetGameObject()->AddComponent<SliderToogle>();
    slider->swithbutton = track->GetGameObject()->AddComponent<ui::Button>();
    slider->background = track;
    slider->toogle = knob;
    slider->activeSprite = "button_green";
    slider->disactiveSprite = "button_grey";
    slider->activeColor = {0.62f, 0.86f, 0.55f, 1};
    slider->disactiveColor = {0.72f, 0.72f, 0.74f, 1};
    // Comes after the images, sprites and colours are assigned, so the initial off state is set
    // with them in place.
    slider->SetToogle(false);
    auto* line = row->AddComponent<LineSetting>();
    line->sliderToogle = slider;
    line->stateText = state;
    line->onText = TextLocalizer::Localize("SettingsPopup_On");
    line->offText = TextLocalizer::Localize("SettingsPopup_Off");
    return line;
}

}  // namespace

engine::GameObject* BuildSettingsWindow(engine::GameObject* parent) {
    GameObject* root = PopupRoot("SettingsWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {940, 1180})->GetGameObject();
    // Added before the widgets are made, so that each can go straight into its field.
    auto* window = root->AddComponent<SettingsWindow>();
    Label("Title", panel, {700, 90}, {0, 510}, 58, TextLocalizer::Localize("SettingsPopup_Title"));
    window->close = CloseButton(panel, {400, 510}, 110);
    // Steps of 160 between rows 130 high (330, 170, 10) leave a gap of 30.
    window->music = Line("Music", panel, 330, "SettingsPopup_Music");
    window->sounds = Line("Sounds", panel, 170, "SettingsPopup_Sounds");
    window->notifications = Line("Notifications", panel, 10, "SettingsPopup_Notifications");
    window->emailButton = TextButton("EmailButton", panel, "button_blue", {600, 120}, {0, -170}, TextLocalizer::Localize("SettingsPopup_Support"), 38);
    window->termOfUseButton = TextButton("TermOfUseButton", panel, "button_orange", {600, 120}, {0, -320}, TextLocalizer::Localize("SettingsPopup_TermsOfUse"), 38);
    window->textVercion = Label("Version", panel, {820, 60}, {0, -500}, 32, "");
    FinishPopup(root);
    return root;
}
