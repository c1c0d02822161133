#pragma once
// The crystal a golem super manager carries on its figure. The elemental effects recolour it
// while elementals of other colours work with it; the figure's own component offers it.
#include "platform/engine/Math.h"

class IGolemCrystal {
public:
    virtual ~IGolemCrystal() = default;
    // The golem's own colour.
    virtual engine::Color ElementalColor() const = 0;
    // Back to its own colour.
    virtual void ResetColor() = 0;
    // Endless: its own colour to `otherColor` and back.
    virtual void PlayTwoColorsSeq(engine::Color otherColor) = 0;
    // Endless: red, blue, green and back to red.
    virtual void PlayThreeColorsSeq() = 0;
    // Stops where it stands.
    virtual void StopColorsSeq() = 0;
};
