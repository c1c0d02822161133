#pragma once
// Rectangles and the transform helpers the UI uses on top of the engine's object tree.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace ui {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
    static Rect MinMax(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}; }
    // The part of this rectangle inside `other` (empty when they do not meet).
    Rect Intersect(const Rect& other) const {
        float x0 = std::max(xMin(), other.xMin()), y0 = std::max(yMin(), other.yMin());
        float x1 = std::min(xMax(), other.xMax()), y1 = std::min(yMax(), other.yMax());
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
};

// A point of `object`'s local space (z ignored) in world space, through every parent's
// position, rotation and scale.
Vector2 LocalToWorld(const engine::GameObject* object, Vector2 local);
// The inverse of LocalToWorld; a zero scale on the way maps everything to the origin.
Vector2 WorldToLocal(const engine::GameObject* object, Vector2 world);
// Product of the local scales from `object` up to the root.
Vector2 LossyScale(const engine::GameObject* object);

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace ui
