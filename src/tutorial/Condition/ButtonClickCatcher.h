#pragma once
// Finishes its step when one button is clicked (the click does its own work as well). The
// button is set on it or found by a searcher when the step starts.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace ui {
class Button;
}
namespace Common::Tutorial::Searcher {
class Searcher;
}

namespace Common::Tutorial::Condition {

class ButtonClickCatcher final : public engine::Component, public ::Tutorial::ITutorialElement, public ::Tutorial::ITutorialStateInit {
public:
    engine::Event<::Tutorial::CompleteStateInfo>& OnCompleteState() override { return m_OnCompleteState; }
    const ::Tutorial::CompleteStateInfo& CompleteInfo() const override { return m_InfoAboutNextState; }
    void Init() override;
    void End() override { m_Click = {}; }

    ::Tutorial::CompleteStateInfo m_InfoAboutNextState;
    ui::Button* m_ButtonListening = nullptr;
    Searcher::Searcher* m_Searcher = nullptr;

private:
    engine::Event<::Tutorial::CompleteStateInfo> m_OnCompleteState;
    engine::Subscription m_Click;
};

}  // namespace Common::Tutorial::Condition
