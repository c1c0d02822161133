#pragma once
// Turns its object by a fixed amount per cycle, cycle after cycle, while enabled.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

class RotateObject : public engine::Component {
public:
    // Euler angles added per cycle (our transforms turn in the plane: z).
    engine::Vector3 endValueRotate{};
    // Seconds per cycle.
    float timeRotate = 1;

    // Cycles started since the component was last enabled.
    int RotateAmount() const { return rotateAmount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cycle();

    int rotateAmount = 0;
    tween::TweenPtr rotate_tween;
};
