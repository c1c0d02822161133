/*
 * Stateless helpers for numbers and vectors; RandomSign draws on the shared random source, so its
 * result varies between calls.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/RandomSource.h"
#include "platform/engine/Math.h"

namespace Viduduvod::Extentions {

class Math {
public:
    // Halfway values go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static int RoundToInt(float value) {
        // nearbyint follows the current rounding mode, which by default sends ties to even. NaN is
        // caught before the cast, where it would be undefined, and the clamp turns 3e9 into
        // 2147483647.
        double r = std::nearbyint(static_cast<double>(value));
        if (std::isnan(r)) return 0;
        return static_cast<int>(std::clamp(r, static_cast<double>(std::numeric_limits<int>::min()),
                                           static_cast<double>(std::numeric_limits<int>::max())));
    }
    // The most negative int has no positive counterpart; it gives the largest int.
    static int Abs(int value) { return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (value < 0 ? -value : value); }
    static float Abs(float value) { return std::fabs(value); }
    // 1 for zero too.
    static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
    static float RandomSign(float v) { return RandomSource::Shared().Value() > 0.5f ? v : -v; }
    static bool IsNear(float a, float b) {
        // The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 are near, 1000
        // and 1000.002 are not. The tiny floor lets 0 match 0, since the comparison is strict.
        return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    }
    static bool NearTo(float a, float b) { return IsNear(a, b); }
    // Into (0, 360] for negative angles and [0, 360) otherwise: 370 -> 10, -30 -> 330, -360 -> 360.
    static float ToAngle(float angle) {
        // fmod keeps the sign of angle: -390 leaves -30, and one added turn makes it 330.
        float r = std::fmod(angle, 360.0f);
        return angle < 0 ? r + 360.0f : r;
    }
    static engine::Vector2 AbsX(engine::Vector2 v) { return {std::fabs(v.x), v.y}; }
    static engine::Vector2 AbsY(engine::Vector2 v) { return {v.x, std::fabs(v.y)}; }
    static engine::Vector3 AbsX(engine::Vector3 v) { return {std::fabs(v.x), v.y, v.z}; }
    static engine::Vector3 AbsY(engine::Vector3 v) { return {v.x, std::fabs(v.y), v.z}; }
    static engine::Vector3 AbsZ(engine::Vector3 v) { return {v.x, v.y, std::fabs(v.z)}; }
};

}  // namespace Viduduvod::Extentions
