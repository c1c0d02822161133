#pragma once
// The shared shape of a step listener: it watches one fact of the game from its step's start
// and raises its completion, with the step result set on it, once the fact holds. What it
// watches is held in subscriptions that its End drops (a new Init replaces them, so a step
// entered again never listens twice).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Common::Tutorial {

class TutorialListener : public engine::Component, public ::Tutorial::ITutorialElement, public ::Tutorial::ITutorialStateInit {
public:
    engine::Event<::Tutorial::CompleteStateInfo>& OnCompleteState() override { return m_OnCompleteState; }
    const ::Tutorial::CompleteStateInfo& CompleteInfo() const override { return m_CompleteStateInfo; }
    void End() override { m_Watch.clear(); }

    ::Tutorial::CompleteStateInfo m_CompleteStateInfo;

protected:
    void Fire() { m_OnCompleteState.Invoke(m_CompleteStateInfo); }
    // Replaces what was watched before.
    void Watch(engine::Subscription subscription) {
        m_Watch.clear();
        m_Watch.push_back(std::move(subscription));
    }
    void WatchAlso(engine::Subscription subscription) { m_Watch.push_back(std::move(subscription)); }

private:
    engine::Event<::Tutorial::CompleteStateInfo> m_OnCompleteState;
    std::vector<engine::Subscription> m_Watch;
};

}  // namespace Common::Tutorial
