#pragma once
// The flyer of the expedition window. Its animator's state "Plane" is the flight: while it
// plays the plane rises and sinks a little once per loop of the state, about where it was
// when the flight began, and goes back there when the animator leaves the state.
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"

class Plane final : public engine::Component {
public:
    ENGINE_CLONEABLE(Plane)
    Plane() = default;
    Plane(const Plane& other) : engine::Component(other), planeAnim(other.planeAnim), m_Lift(other.m_Lift) {}

    static constexpr const char* kFlightState = "Plane";

    // ---- set in the scene ----
    engine::Ref<ui::Animator> planeAnim;
    // How far the flight takes the plane above and below its place, in its parent's units.
    float m_Lift = 8;

    // Plays the flight; an animator without the state is logged and left as it is.
    void StartAnimantion();

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(planeAnim); }

private:
    void LateUpdate() override;

    // Where the plane was when the flight began.
    engine::Vector3 m_Rest{};
    bool m_Flying = false;
};
