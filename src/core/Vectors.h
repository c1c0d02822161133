#pragma once
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace Viduduvod::Extentions {

class Vectors {
public:
    // A vector that a save record or config can hold.
    struct SerializableVector3 {
        SerializableVector3() = default;
        SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
        SerializableVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
        operator engine::Vector3() const { return {x, y, z}; }
        // "[x, y, z]".
        std::string ToString() const;

        float x = 0, y = 0, z = 0;
    };

    static engine::Vector2 Middle(engine::Vector2 a, engine::Vector2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    static engine::Vector3 Middle(engine::Vector3 a, engine::Vector3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
    // Within epsilon of each other; without one, in effect equal.
    static bool IsNear(engine::Vector3 a, engine::Vector3 b, std::optional<float> epsilon = std::nullopt) {
        return (a - b).Length() <= epsilon.value_or(std::numeric_limits<float>::denorm_min());
    }
    static bool IsNear(engine::Vector2 a, engine::Vector2 b, std::optional<float> epsilon = std::nullopt) {
        return (a - b).Length() <= epsilon.value_or(std::numeric_limits<float>::denorm_min());
    }
};

}  // namespace Viduduvod::Extentions
