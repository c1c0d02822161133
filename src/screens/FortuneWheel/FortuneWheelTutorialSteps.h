#pragma once
// The tutorial's steps on the fortune wheel's popup: the arrow on its open button, and the
// step that waits for the player to close it the first time (later runs pass after half a
// second, the preference "FortuneTutorIsShow" remembering the first).
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/Listeners/TutorialListener.h"

namespace MetaGame::FortuneWheel {
class FortuneWheelPopupWindow;
class FortuneWheelWindow;
}
namespace Tutorial::Content {
class TutorialBlocksBuilder;
}

namespace Common::Tutorial {

class FortuneWheelOpenCloseWindowListener final : public TutorialListener {
public:
    static constexpr const char* kShownPreference = "FortuneTutorIsShow";

    void Init() override;
    void End() override;

protected:
    void OnDestroy() override;

private:
    MetaGame::FortuneWheel::FortuneWheelPopupWindow* m_Popup = nullptr;
    engine::Subscription m_Close;
    engine::Subscription m_Loaded;
    tween::TweenPtr m_Delay;
};

}  // namespace Common::Tutorial

namespace Common::Tutorial::ArrowStarters {

// The arrow on the popup's open button, shown only while the popup is in front and taken away
// as soon as the popup starts to close.
class FortuneWheelUIButtonArrowStarter final : public ArrowStarter {
public:
    void Init() override;

protected:
    engine::GameObject* FindTarget() override;
    bool IsButtonStarter() const override { return true; }
    Window* CloseHookWindow() const override;

private:
    MetaGame::FortuneWheel::FortuneWheelPopupWindow* m_Popup = nullptr;
    engine::Subscription m_Loaded;
};

}  // namespace Common::Tutorial::ArrowStarters

namespace Common::Tutorial::Action {

// While its step runs, the wheel window offers its one free tutorial spin in place of the try
// buttons and the strip of extra rewards; the step's end gives them back.
class FortuneWheelTutorialMode final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Apply(true); }
    void End() override { Apply(false); }

private:
    static void Apply(bool tutorial);
};

}  // namespace Common::Tutorial::Action

namespace Common::Tutorial {

// The names the tutorial's content file uses for the wheel's steps: the announcement's
// listener and arrow, the tutorial mode, and the targets "FortuneWheelTutorialButton" and
// "FortuneWheelGreetingCloseButton".
void RegisterFortuneWheelTutorialPlugIns(::Tutorial::Content::TutorialBlocksBuilder& builder);

}  // namespace Common::Tutorial
