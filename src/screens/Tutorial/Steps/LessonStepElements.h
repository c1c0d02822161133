#pragma once
// The step pieces of the later features' lessons: the expeditions window switched to its one
// tutorial offer for the steps that open it and start the offer, and the names the lessons of
// the content file use for them and for the plug-ins around the side buttons and help lines.
#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Tutorial::Content {
class TutorialBlocksBuilder;
}

namespace Common::Tutorial::Action {

// While the step runs, the expeditions window offers the tutorial's fixed expedition alone
// (its offers are made when the window opens); at the step's end it offers three again.
class ExpeditionWindowTutorialMode final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Apply(true); }
    void End() override { Apply(false); }

private:
    static void Apply(bool on);
};

}  // namespace Common::Tutorial::Action

namespace Tutorial {

// The lessons' plug-ins: "ExpeditionWindowTutorialMode", "SideButtonListener" (NotifyType,
// IsShown, CheckOnStart), "HintText" (Hint, WhiteListWindows), "NotifySearcher" with its
// "NotifyType", and the target "ExpeditionButton" (the HUD's expeditions button). Registered
// after the screens' step plug-ins.
void RegisterLessonStepPlugIns(Content::TutorialBlocksBuilder& builder);

}  // namespace Tutorial
