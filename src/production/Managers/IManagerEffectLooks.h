#pragma once
// What a manager seat asks when it shows a running ability: the glow of the seated manager,
// and the hook other features hang on the glow's appearance. Without a registered
// implementation the seat asks the manager controller itself; tests provide their own.
#include <memory>

#include "production/Managers/EffectConfig.h"

class IManagerData;

class IManagerEffectLooks {
public:
    virtual ~IManagerEffectLooks() = default;
    // Null when the manager has no glow.
    virtual std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& data) = 0;
    // Raises the controller's CallbackUpdateViews.
    virtual void InvokeCallbackUpdateViews() = 0;
};
