#pragma once
// The roulette's reward flyer, which asks for the HUD's bottom panel while it plays.
#include "platform/engine/Event.h"

class IRouletteFlyer {
public:
    virtual ~IRouletteFlyer() = default;
    virtual engine::Event<bool>& OnShowButtonPanel() = 0;
};
