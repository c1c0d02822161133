#pragma once
// The plasma ball the scientist super manager shoots from its figure at the warehouse's
// resource box, one shot per load it takes from the lift. The figure's own component offers it.
#include <functional>

namespace ui {
class ParticleSystem;
}

class IScientistShot {
public:
    virtual ~IScientistShot() = default;
    // The shot lands on `effect`'s object and plays it.
    virtual void Init(ui::ParticleSystem* effect) = 0;
    // `callback` runs when the ball lands.
    virtual void PlayAttackAnimation(std::function<void()> callback) = 0;
};
