/*
 * Lets tutorial steps wait for, point at and switch the wheel's windows. The closing listener and
 * the arrow both need the announcement popup, which may not be registered yet: each looks it up
 * and, when it is absent, subscribes to the controller's LoadedWindow event and runs its own Init
 * again from there. The tutorial mode and the named targets work on the wheel and greeting
 * windows, looked up at the moment of use.
 */
#include "screens/FortuneWheel/FortuneWheelTutorialSteps.h"

#include "events/FortuneWheel/FortuneWheelController.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "tutorial/Content/PlugInRegistration.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "ui/Windows/WindowController.h"

using MetaGame::FortuneWheel::FortuneWheelPopupWindow;

namespace {
// The popup once the wheel's controller has registered it; null before.
FortuneWheelPopupWindow* RegisteredPopup() {
    WindowController* windows = WindowController::Instance();
    if (!windows) return nullptr;
    for (Window* window : windows->Windows())
        if (auto* popup = dynamic_cast<FortuneWheelPopupWindow*>(window)) return popup;
    return nullptr;
}

// Runs `again` when the wheel's controller has loaded and shown its popup.
engine::Subscription WhenLoaded(std::function<void()> again) {
    auto* wheel = MetaGame::FortuneWheel::FortuneWheelController::Instance();
    // With no controller the subscription is empty, so `again` is not run from here.
    return wheel ? wheel->LoadedWindow.Subscribe(std::move(again)) : engine::Subscription();
}
}  // namespace

namespace Common::Tutorial {

// On a first run this hooks the popup's closing; once the preference is 1 it passes after half a
// second without looking for the popup at all.
void FortuneWheelOpenCloseWindowListener::Init() {
    if (engine::PlayerPrefs::GetInt(kShownPreference, 0) == 1) {
        m_Delay = tween::Tween::DelayedCall(0.5f, [this] { Fire(); }, true);
        return;
    }
    m_Popup = RegisteredPopup();
    if (!m_Popup) {
        m_Loaded = WhenLoaded([this] { Init(); });
        return;
    }
    // OnEndClose comes when the closing has ended, so the step does not complete while the popup
    // is still on its way out.
    m_Close = m_Popup->OnEndClose.Subscribe([this](Window*) {
        Fire();
        m_Close = {};
    });
    // Written as soon as the popup is hooked, not when it closes, so a run cut short in between
    // also counts as shown.
    engine::PlayerPrefs::SetInt(kShownPreference, 1);
}

void FortuneWheelOpenCloseWindowListener::End() {
    TutorialListener::End();
    // Dropping the subscription keeps a later close of the popup from firing a step that has
    // ended.
    m_Close = {};
}

void FortuneWheelOpenCloseWindowListener::OnDestroy() {
    // The delayed call captures `this`, so it must not outlive the listener.
    if (m_Delay) m_Delay->Kill();
}

}  // namespace Common::Tutorial

namespace Common::Tutorial::ArrowStarters {

void FortuneWheelUIButtonArrowStarter::Init() {
    m_Popup = RegisteredPopup();
    if (!m_Popup) {
        m_Loaded = WhenLoaded([this] { Init(); });
        return;
    }
    // Filled before the base Init runs, and that Init is put off until the popup exists, so
    // FindTarget has a popup to ask.
    m_WhiteListWindows = {engine::Ref<Window>(m_Popup)};
    ArrowStarter::Init();
}

engine::GameObject* FortuneWheelUIButtonArrowStarter::FindTarget() {
    ui::Button* open = m_Popup ? m_Popup->TargetButton() : nullptr;
    return open ? open->GetGameObject() : nullptr;
}

Window* FortuneWheelUIButtonArrowStarter::CloseHookWindow() const { return m_Popup; }

}  // namespace Common::Tutorial::ArrowStarters

namespace {
// Asks the window controller first, then searches the scene objects, so a window the controller
// does not return can still be found.
MetaGame::FortuneWheel::FortuneWheelWindow* WheelWindow() {
    WindowController* windows = WindowController::Instance();
    if (auto* window = windows ? windows->GetWindow<MetaGame::FortuneWheel::FortuneWheelWindow>() : nullptr) return window;
    return engine::Engine::Get().FindObjectOfType<MetaGame::FortuneWheel::FortuneWheelWindow>(true);
}
}  // namespace

namespace Common::Tutorial::Action {

void FortuneWheelTutorialMode::Apply(bool tutorial) {
    auto* window = WheelWindow();
    if (!window) return engine::Debug::LogError("FortuneWheelTutorialMode >>> no fortune wheel window");
    // Switches only on a real change, so a repeated Init or End does not set the same mode twice.
    if (window->IsTutorialMode() != tutorial) window->SerTutorialMode(tutorial);
}

}  // namespace Common::Tutorial::Action

namespace Common::Tutorial {

void RegisterFortuneWheelTutorialPlugIns(::Tutorial::Content::TutorialBlocksBuilder& builder) {
    namespace Content = ::Tutorial::Content;
    Content::PlainListener<FortuneWheelOpenCloseWindowListener>(builder, "FortuneWheelOpenCloseWindowListener");
    Content::Plain<ArrowStarters::FortuneWheelUIButtonArrowStarter>(
        builder, "FortuneWheelUIButtonArrowStarter", Content::TutorialBlocksBuilder::Kind::Step,
        [](auto& starter, Content::PlugInFields& fields) { starter.m_ArrowSettings = fields.Arrow("ArrowSettings"); });
    Content::NoFields<Action::FortuneWheelTutorialMode>(builder, "FortuneWheelTutorialMode", Content::TutorialBlocksBuilder::Kind::Step);
    // Targets are registered as functions, not objects: the window need not exist at registration,
    // and a missing window or button gives null.
    auto button = [] {
        auto* window = WheelWindow();
        return window && window->m_TutorialButton ? window->m_TutorialButton->GetGameObject() : nullptr;
    };
    builder.RegisterTarget("FortuneWheelTutorialButton", button);
    builder.RegisterTarget("FortuneWheelGreetingCloseButton", [] {
        auto* greeting = engine::Engine::Get().FindObjectOfType<MetaGame::FortuneWheel::SpinSpinYouWinWindow>(true);
        return greeting && greeting->m_CloseButton ? greeting->m_CloseButton->GetGameObject() : nullptr;
    });
}

}  // namespace Common::Tutorial
