/*
 * Converts points between an object's local space and world space by walking the parent chain, one
 * object's position, rotation and scale at a time.
 */
#include "platform/ui/Geometry.h"

#include <cmath>
#include <vector>

namespace ui {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Most objects are not turned: no sine or cosine for them.
Vector2 Apply(const engine::GameObject* g, Vector2 p) {
    // Scale, then rotation, then offset: with scale 2, a turn of 90 degrees and position (10, 0),
    // the point (1, 0) becomes (2, 0), (0, 2) and at last (10, 2).
    Vector2 s{p.x * g->localScale.x, p.y * g->localScale.y};
    const Vector2 offset{g->localPosition.x, g->localPosition.y};
    if (g->localRotation == 0) return s + offset;
    float rad = g->localRotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return Vector2{s.x * cs - s.y * sn, s.x * sn + s.y * cs} + offset;
}

// Undoes Apply's steps in reverse order: offset, rotation, scale.
Vector2 Unapply(const engine::GameObject* g, Vector2 p) {
    Vector2 d = p - Vector2{g->localPosition.x, g->localPosition.y};
    Vector2 r = d;
    if (g->localRotation != 0) {
        float rad = -g->localRotation * kDegToRad;
        float cs = std::cos(rad), sn = std::sin(rad);
        r = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
    return {g->localScale.x == 0 ? 0 : r.x / g->localScale.x, g->localScale.y == 0 ? 0 : r.y / g->localScale.y};
}
}  // namespace

Vector2 LocalToWorld(const engine::GameObject* object, Vector2 local) {
    for (const engine::GameObject* g = object; g; g = g->GetParent()) local = Apply(g, local);
    return local;
}

// Outermost first.
Vector2 WorldToLocal(const engine::GameObject* object, Vector2 world) {
    if (!object) return world;
    // The parent's result is this object's input, so the recursion must finish before Unapply runs
    // here.
    return Unapply(object, WorldToLocal(object->GetParent(), world));
}

Vector2 LossyScale(const engine::GameObject* object) {
    Vector2 s{1, 1};
    for (const engine::GameObject* g = object; g; g = g->GetParent()) s = {s.x * g->localScale.x, s.y * g->localScale.y};
    return s;
}

}  // namespace ui
