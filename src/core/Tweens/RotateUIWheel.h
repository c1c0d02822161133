#pragma once
// Spins a wheel now and then: one spin, then the next after a random pause of two to four
// spin lengths (in unscaled time), for as long as the component lives.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class RotateUIWheel : public engine::Component {
public:
    // The object that turns.
    engine::Ref<engine::GameObject> wheel;
    // Seconds of one spin.
    float timeRotate = 1;
    // Full turns per spin.
    int amountSpin = 1;

    void RecalRotate();
    void PlayRotate();

protected:
    void Start() override { RecalRotate(); }
};
