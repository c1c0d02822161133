#pragma once
// The shop's reward fly-in: the common reward flyer, built over the shop's windows with the
// shop's own landing places on the HUD (gems, coins, chests and boosters).
#include "platform/engine/GameObject.h"
#include "screens/Fluyer/TweenFluyer.h"

class TweenFluyerShop final : public TweenFluyer {
public:
    // Under the window root, on top, its dimmed background hidden until a play; the targets
    // are those of the HUD under `hudCanvas` (none without one).
    static TweenFluyerShop* Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
};
