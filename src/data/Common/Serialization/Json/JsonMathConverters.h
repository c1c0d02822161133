/*
 * Lets nlohmann convert the engine's vectors and rotations wherever they occur in a tree.
 * Components are found by key, so their order in the text does not matter.
 */
#pragma once
// The JSON form of vectors and rotations: {"x","y","z"} and {"w","x","y","z"}.
#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace nlohmann {

template <>
struct adl_serializer<engine::Vector3> {
    static void to_json(json& j, const engine::Vector3& v) { j = json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
    static void from_json(const json& j, engine::Vector3& v) {
        // A missing or non-numeric component throws, and v keeps its old value because the
        // assignment comes last.
        v = engine::Vector3(j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>());
    }
};

template <>
struct adl_serializer<engine::Quaternion> {
    static void to_json(json& j, const engine::Quaternion& q) { j = json{{"w", q.w}, {"x", q.x}, {"y", q.y}, {"z", q.z}}; }
    static void from_json(const json& j, engine::Quaternion& q) {
        // The constructor takes w last, although the JSON form lists it first.
        q = engine::Quaternion(j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>(), j.at("w").get<float>());
    }
};

}  // namespace nlohmann
