#pragma once
// Lets its block start once a game event has happened in this run (a feature's window shown
// for the first time), or at once when what the event announces holds already. Once met it
// stays met for the run: the block may start later, when its other activators are met.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/ITutorialBlockActivator.h"

namespace Tutorial {

class TutorialBlockActivatorOnEvent final : public engine::Component, public ITutorialBlockActivator {
public:
    engine::Event<ITutorialBlockActivator*>& OnConditionCompleted() override { return m_OnConditionCompleted; }
    bool IsConditionCompleted() const override { return m_IsConditionCompleted; }
    bool Init(Core::Tutorial::HardTutorialController& controller) override;

    // Subscribes its argument to the event.
    std::function<engine::Subscription(std::function<void()>)> m_Subscribe;
    // Whether what the event announces holds now; none when only the event itself counts.
    std::function<bool()> m_Holds;

private:
    void Happened();

    engine::Event<ITutorialBlockActivator*> m_OnConditionCompleted;
    bool m_IsConditionCompleted = false;
    engine::Subscription m_Watch;
};

}  // namespace Tutorial
