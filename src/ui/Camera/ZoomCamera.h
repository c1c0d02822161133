#pragma once
// A camera over a board of UI elements, seen in perspective: the board is drawn at
// m_FocalLength / distance canvas units per world unit, so moving the camera along its depth
// zooms. The camera's own object holds its place (x, y and the depth z, all local).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ZoomCamera final : public engine::Component {
public:
    // ---- set in the scene ----
    // Scaled to show the board at the camera's distance; centred where the camera looks.
    engine::Ref<engine::GameObject> m_View;
    // The board looked at; its depth gives the distance.
    engine::Ref<engine::GameObject> m_Board;
    // Canvas units per world unit at a distance of one world unit.
    float m_FocalLength = 900;

    // Canvas units per world unit on the board's plane.
    float Scale() const;
    // The world point under a screen point at `depth` from the camera. A negative depth looks
    // back through the camera, as a perspective projection does, and mirrors the point.
    engine::Vector3 ScreenToWorldPoint(engine::Vector2 screen, float depth) const;
    // Puts the view's scale in step with the camera's place.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};
