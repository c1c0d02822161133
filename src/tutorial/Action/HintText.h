#pragma once
// The help line of a step that points the finger with the plug-ins: shown while the step
// runs, put away while a window the line is not meant for is in front or another lesson has
// the finger (as the finger is), and taken down at the step's end.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/ITutorialElement.h"
#include "tutorial/Tutorial/ITutorialPointer.h"

class Window;

namespace Common::Tutorial::Action {

class HintText final : public engine::Component, public ::Tutorial::ITutorialStateInit, public ::Tutorial::ITutorialPointer {
public:
    void Init() override;
    void End() override;

    // The localization key of the line.
    std::string m_HintKey;
    // The windows over which the line stays shown; over any other it is put away.
    std::vector<engine::Ref<Window>> m_WhiteListWindows;

    bool IsShown() const { return m_Shown; }

protected:
    void Update() override;

private:
    bool Wanted() const;
    void Show(bool shown);

    bool m_Running = false;
    bool m_Shown = false;
};

}  // namespace Common::Tutorial::Action
