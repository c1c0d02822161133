#pragma once
// A wheel of the lift cabin: turns while the cabin moves.
#include "platform/engine/Component.h"

// What the lift cabin is doing; the lift keeps its state in this type.
enum class LiftState { Idle = 0, LoadIn = 1, GoDown = 2, GoUp = 3, LoadOut = 4 };

class CircleRotation : public engine::Component {
public:
    // Called by the cabin every frame and at each change of its state: 2 degrees per call
    // one way going up, the other way going down. The wheel's axle faces the viewer, so
    // the turn is the one our planar transform shows.
    void RotateCircle(LiftState state);
};
