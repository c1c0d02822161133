/*
 * Switches the expeditions window in and out of tutorial mode and tells the blocks builder which
 * names stand for which lesson pieces. A plug-in with settings comes with a lambda that reads them
 * from PlugInFields and reports an empty required text through Fail. The expeditions button is
 * registered as a target through two lookups in the HUD.
 */
#include "screens/Tutorial/Steps/LessonStepElements.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Tutorial/Steps/ShopStepElements.h"
#include "tutorial/Action/HintText.h"
#include "tutorial/Content/PlugInRegistration.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Listeners/SideButtonListener.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::Action {

// The window is looked up on each call, so nothing is kept between Init and End; without a
// controller or a window the call has no effect.
void ExpeditionWindowTutorialMode::Apply(bool on) {
    WindowController* windows = WindowController::Instance();
    if (ExpeditionWindow* window = windows ? windows->GetWindow<ExpeditionWindow>() : nullptr) window->IsTutorialMode = on;
}

}  // namespace Common::Tutorial::Action

namespace Tutorial {

namespace {

using Content::Listener;
using Content::NoFields;
using Content::Plain;
using Content::PlugInFields;
using Content::TutorialBlocksBuilder;
using Kind = TutorialBlocksBuilder::Kind;
using engine::GameObject;

// A button of the HUD by its object's name; the HUD is built before the tutorial.
GameObject* HudButton(const char* name) {
    // The first button whose object has exactly this name wins, so the name has to be unique among
    // the buttons found.
    for (ui::Button* button : engine::Engine::Get().FindObjectsOfType<ui::Button>(true))
        if (button->GetGameObject()->GetName() == name) return button->GetGameObject();
    return nullptr;
}

}  // namespace

void RegisterLessonStepPlugIns(TutorialBlocksBuilder& builder) {
    // The side buttons' searcher, told its kind: the chests' unless "NotifyType" names another.
    Plain<Common::Tutorial::Searcher::NotifySearcher>(builder, "NotifySearcher", Kind::Searcher, [](auto& searcher, PlugInFields& fields) {
        // The present value is the fallback, so content without "NotifyType" keeps "Chest".
        // RegisterScreenStepPlugIns registers this same name without fields, so mind the order the
        // header asks for.
        searcher.m_NotifyType = fields.Text("NotifyType", searcher.m_NotifyType);
        if (searcher.m_NotifyType.empty()) fields.Fail("NotifyType", "empty");
    });
    NoFields<Common::Tutorial::Action::ExpeditionWindowTutorialMode>(builder, "ExpeditionWindowTutorialMode", Kind::Step);
    Listener<Common::Tutorial::SideButtonListener>(builder, "SideButtonListener", [](auto& listener, PlugInFields& fields) {
        // No fallback is passed, so the content has to name the kind.
        listener.m_NotifyType = fields.Text("NotifyType");
        if (listener.m_NotifyType.empty()) fields.Fail("NotifyType", "empty");
        listener.m_IsShown = fields.Bool("IsShown", listener.m_IsShown);
        listener.m_CheckOnStart = fields.Bool("CheckOnStart", listener.m_CheckOnStart);
    });
    Plain<Common::Tutorial::Action::HintText>(builder, "HintText", Kind::Step, [](auto& hint, PlugInFields& fields) {
        hint.m_HintKey = fields.Text("Hint");
        if (hint.m_HintKey.empty()) fields.Fail("Hint", "empty");
        hint.m_WhiteListWindows = fields.Windows("WhiteListWindows");
    });
    // The button itself while the HUD shows it: the finger waits while it is hidden.
    builder.RegisterTarget(
        "ExpeditionButton",
        [] {
            GameObject* button = HudButton("ExpeditionButton");
            return button && button->ActiveInHierarchy() ? button : nullptr;
        },
        [] { return HudButton("ExpeditionButton"); });
}

}  // namespace Tutorial
