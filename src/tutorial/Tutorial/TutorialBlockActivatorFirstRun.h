#pragma once
// Lets its block start on the first run at once.
#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialBlockActivator.h"

namespace Tutorial {

class TutorialBlockActivatorFirstRun final : public engine::Component, public ITutorialBlockActivator {
public:
    engine::Event<ITutorialBlockActivator*>& OnConditionCompleted() override { return m_OnConditionCompleted; }
    bool IsConditionCompleted() const override { return true; }
    bool Init(Core::Tutorial::HardTutorialController&) override { return true; }

private:
    engine::Event<ITutorialBlockActivator*> m_OnConditionCompleted;
};

}  // namespace Tutorial
