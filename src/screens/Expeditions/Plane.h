#pragma once
// The little plane over the expedition window's landscape: its animator's "Plane" state
// flies it in a slow loop round the place it was put in the scene.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"

class Plane final : public engine::Component {
public:
    static constexpr const char* kFlyState = "Plane";
    // How far the loop reaches from the plane's place, in canvas units.
    static constexpr float kSwayX = 40;
    static constexpr float kSwayY = 14;

    // ---- set in the scene ----
    engine::Ref<ui::Animator> planeAnim;

    void StartAnimantion();
    // Where the plane stands now, off its place by the loop.
    engine::Vector2 Offset() const { return m_Offset; }

protected:
    void LateUpdate() override;

private:
    bool m_HasHome = false;
    engine::Vector2 m_Home{};
    engine::Vector2 m_Offset{};
};
