#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// std::optional<T> in JSON: null when empty, else as T. Included before anything converts
// an optional, so every source sees the one conversion.
template <typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(nlohmann::json& j, const std::optional<T>& value) {
        if (value) j = *value;
        else j = nullptr;
    }
    static void from_json(const nlohmann::json& j, std::optional<T>& value) {
        if (j.is_null()) value.reset();
        else value = j.get<T>();
    }
};
