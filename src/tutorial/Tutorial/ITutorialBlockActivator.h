#pragma once
#include "platform/engine/Event.h"

namespace Core::Tutorial {
class HardTutorialController;
}

namespace Tutorial {

// A condition on a block's own object that must hold before the block starts.
class ITutorialBlockActivator {
public:
    virtual ~ITutorialBlockActivator() = default;
    virtual engine::Event<ITutorialBlockActivator*>& OnConditionCompleted() = 0;
    virtual bool IsConditionCompleted() const = 0;
    // True when already satisfied.
    virtual bool Init(Core::Tutorial::HardTutorialController& controller) = 0;
};

}  // namespace Tutorial
