/*
 * Supplies the per-type arithmetic that lets a single tween template run on numbers, vectors and
 * colours. The primary template is declared without a body, so tweening a type that has no
 * specialization fails at compile time. The functions are static and keep no state; vectors and
 * colours are handled one component at a time.
 */
#pragma once
// What a value tween needs of its value type: interpolation, sums and differences (for
// relative and incremental tweens) and rounding (for snapping).
#include <cmath>

#include "platform/engine/Math.h"

namespace tween {

template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    // The factor t is not clamped, so an ease that overshoots carries the value past its end: from
    // 10 to 20 at t = 1.1 gives 21.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float k) { return a * k; }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float Round(float a) { return std::round(a); }
};

template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float k) { return a * k; }
    static double Round(double a) { return std::round(a); }
};

template <>
struct TweenValue<engine::Vector2> {
    using V = engine::Vector2;
    static V Lerp(V a, V b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static V Add(V a, V b) { return a + b; }
    static V Sub(V a, V b) { return a - b; }
    static V Scale(V a, float k) { return a * k; }
    static V Round(V a) { return {std::round(a.x), std::round(a.y)}; }
};

template <>
struct TweenValue<engine::Vector3> {
    using V = engine::Vector3;
    static V Lerp(V a, V b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }
    static V Add(V a, V b) { return a + b; }
    static V Sub(V a, V b) { return a - b; }
    static V Scale(V a, float k) { return a * k; }
    static V Round(V a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};

template <>
struct TweenValue<engine::Color> {
    using C = engine::Color;
    static C Lerp(C a, C b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static C Add(C a, C b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // Channels are not clamped, so a difference may be negative (0.2 - 0.5 = -0.3), which a step
    // towards a darker colour needs.
    static C Sub(C a, C b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static C Scale(C a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
    // Colours pass through unchanged, so snapping has no effect on a colour tween.
    static C Round(C a) { return a; }
};

}  // namespace tween
