#pragma once
// Lets its block start once every listed block is complete.
#include <vector>

#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialBlockActivator.h"

namespace Tutorial {

class TutorialBlock;

class TutorialBlockActivatorAfterState final : public engine::Component, public ITutorialBlockActivator {
public:
    engine::Event<ITutorialBlockActivator*>& OnConditionCompleted() override { return m_OnConditionCompleted; }
    bool IsConditionCompleted() const override { return m_IsConditionCompleted; }
    bool Init(Core::Tutorial::HardTutorialController& controller) override;

    std::vector<TutorialBlock*> m_BlocksMustBeCompleted;

private:
    bool AllCompleted() const;
    void AtBlockCompleted(const std::string& name);

    engine::Event<ITutorialBlockActivator*> m_OnConditionCompleted;
    bool m_IsConditionCompleted = false;
    // Ends with this component, so a destroyed activator is never called back.
    engine::Subscription m_BlockCompleted;
};

}  // namespace Tutorial
