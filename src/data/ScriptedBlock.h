#pragma once
// A named set of key:value texts with typed lookups (keys compare exactly).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ParseValue.h"

namespace CSVParser {

class ScriptedBlock {
public:
    // In insertion order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    ScriptedBlock() = default;
    ScriptedBlock(std::string name, Parameters parametres) : name(std::move(name)), parametres(std::move(parametres)) {}

    const std::string& Name() const { return name; }
    int ParametresCount() const { return static_cast<int>(parametres.size()); }
    std::vector<std::string> Keys() const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // The value text of a key, or nothing.
    const std::string* Find(std::string_view key) const {
        for (const auto& [k, v] : parametres)
            if (k == key) return &v;
        return nullptr;
    }

    // The key's value read as T, or defaultValue when the key is missing or unreadable.
    template <typename T>
    T GetValue(std::string_view key, const T& defaultValue) const {
        const std::string* value = Find(key);
        return value ? ParseValue::Auto<T>(std::string_view(*value), defaultValue) : defaultValue;
    }
    // A present key gives true and its value read with T's zero as default (so an unreadable
    // value gives zero); a missing one gives false and defaultValue.
    template <typename T>
    bool TryGetValue(std::string_view key, const T& defaultValue, T& result) const {
        if (!HasKey(key)) {
            result = defaultValue;
            return false;
        }
        result = GetValue<T>(key, T{});
        return true;
    }
    template <typename T>
    bool TryGetValue(std::string_view key, T& result) const {
        return TryGetValue<T>(key, T{}, result);
    }

protected:
    std::string name;
    Parameters parametres;
};

}  // namespace CSVParser
