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
