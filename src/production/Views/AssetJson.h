#pragma once
// Typed reads of the view data assets. Each read names the entry it looks at (`where`) and
// throws AssetError with it, so a broken asset is reported by file and entry.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"
#include "production/LocationKeys.h"

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace AssetJson {

[[noreturn]] void Fail(const std::string& where, const std::string& message);

// `where` + "." + key, or `where` + "[i]".
std::string Member(const std::string& where, std::string_view key);
std::string Item(const std::string& where, std::size_t index);

const nlohmann::json& Object(const nlohmann::json& j, const std::string& where);
bool Has(const nlohmann::json& j, const char* key);
// A required string when `fallback` is empty, else an optional one.
std::string String(const nlohmann::json& j, const char* key, const std::string& where, std::optional<std::string> fallback = std::nullopt);
float Number(const nlohmann::json& j, const char* key, const std::string& where, std::optional<float> fallback = std::nullopt);
int Int(const nlohmann::json& j, const char* key, const std::string& where, std::optional<int> fallback = std::nullopt);
bool Bool(const nlohmann::json& j, const char* key, const std::string& where, std::optional<bool> fallback = std::nullopt);
// A list; an absent optional list reads as empty.
const nlohmann::json& Array(const nlohmann::json& j, const char* key, const std::string& where, bool required = false);
// A list of strings.
std::vector<std::string> Strings(const nlohmann::json& j, const char* key, const std::string& where, bool required = false);

// [r, g, b] or [r, g, b, a], each from 0 to 1.
engine::Color ReadColor(const nlohmann::json& value, const std::string& where);
// [x, y] and [x, y] or [x, y, z].
engine::Vector2 ReadVector2(const nlohmann::json& value, const std::string& where);
engine::Vector3 ReadVector3(const nlohmann::json& value, const std::string& where);
// By member name ("Island3") or by number.
Island ReadIsland(const nlohmann::json& value, const std::string& where);
Location ReadLocation(const nlohmann::json& value, const std::string& where);
// {"island": ..., "location": ...}
LocationKey ReadLocationKey(const nlohmann::json& value, const std::string& where);

// An enumeration member by name, through its parser.
template <typename E, typename Parse>
E Enum(const nlohmann::json& j, const char* key, const std::string& where, Parse parse, std::optional<E> fallback = std::nullopt) {
    if (!Has(j, key)) {
        if (fallback) return *fallback;
        Fail(where, std::string("\"") + key + "\" missing");
    }
    std::string name = String(j, key, where);
    if (auto value = parse(name)) return *value;
    Fail(Member(where, key), "unknown value \"" + name + "\"");
}

}  // namespace AssetJson
