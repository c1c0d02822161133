/*
 * Reads values out of parsed JSON, checking presence, type and range, and turns each failure into
 * an AssetError that names the entry. Callers pass `where` down, and Member and Item extend it as
 * reading goes deeper, so the message carries the whole path. The keyed readers share one rule
 * through Has: an absent key takes the fallback if there is one. The readers of colours, vectors
 * and keys take the value itself and have no fallback.
 */
#include "production/Views/AssetJson.h"

#include <cmath>

#include "production/LocationsDataJson.h"

namespace AssetJson {

// An empty `where` leaves the message without a prefix, so a top-level error does not start with a
// colon.
void Fail(const std::string& where, const std::string& message) { throw AssetError(where.empty() ? message : where + ": " + message); }

std::string Member(const std::string& where, std::string_view key) { return where.empty() ? std::string(key) : where + "." + std::string(key); }

std::string Item(const std::string& where, std::size_t index) { return where + "[" + std::to_string(index) + "]"; }

const nlohmann::json& Object(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    return j;
}

// An explicit null counts as absent, so it takes the fallback too. On a value that is not an
// object the answer is false, with no throw.
bool Has(const nlohmann::json& j, const char* key) { return j.is_object() && j.contains(key) && !j.at(key).is_null(); }

// The fallback covers absence only: a key present with the wrong type fails even when a fallback
// was given.
std::string String(const nlohmann::json& j, const char* key, const std::string& where, std::optional<std::string> fallback) {
    if (!Has(j, key)) {
        if (fallback) return *fallback;
        Fail(where, std::string("\"") + key + "\" missing");
    }
    if (!j.at(key).is_string()) Fail(Member(where, key), "not a string");
    return j.at(key).get<std::string>();
}

float Number(const nlohmann::json& j, const char* key, const std::string& where, std::optional<float> fallback) {
    if (!Has(j, key)) {
        if (fallback) return *fallback;
        Fail(where, std::string("\"") + key + "\" missing");
    }
    const auto& v = j.at(key);
    if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(Member(where, key), "not a number");
    return v.get<float>();
}

int Int(const nlohmann::json& j, const char* key, const std::string& where, std::optional<int> fallback) {
    if (!Has(j, key)) {
        if (fallback) return *fallback;
        Fail(where, std::string("\"") + key + "\" missing");
    }
    const auto& v = j.at(key);
    // The library keeps 3.0 as a floating-point number, so it is refused here although its value
    // is whole. The range is tested in 64 bits, before the value is narrowed to int.
    if (!v.is_number_integer() || v.get<std::int64_t>() < -1000000000 || v.get<std::int64_t>() > 1000000000)
        Fail(Member(where, key), "not a whole number");
    return v.get<int>();
}

bool Bool(const nlohmann::json& j, const char* key, const std::string& where, std::optional<bool> fallback) {
    if (!Has(j, key)) {
        if (fallback) return *fallback;
        Fail(where, std::string("\"") + key + "\" missing");
    }
    if (!j.at(key).is_boolean()) Fail(Member(where, key), "not true or false");
    return j.at(key).get<bool>();
}

const nlohmann::json& Array(const nlohmann::json& j, const char* key, const std::string& where, bool required) {
    // Static because the function returns a reference: the empty list has to outlive the call.
    // Otherwise the reference points into `j`, which the caller must keep alive while using it.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!Has(j, key)) {
        if (required) Fail(where, std::string("\"") + key + "\" missing");
        return empty;
    }
    if (!j.at(key).is_array()) Fail(Member(where, key), "not a list");
    return j.at(key);
}

std::vector<std::string> Strings(const nlohmann::json& j, const char* key, const std::string& where, bool required) {
    const auto& list = Array(j, key, where, required);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index goes into the path, so a bad third entry of "names" under "row" is reported as
        // row.names[2].
        if (!list[i].is_string()) Fail(Item(Member(where, key), i), "not a string");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

namespace {
// Checks the length before reading, so the callers below can index up to `min` without a test of
// their own. Bounds 3 and 4 give "needs 3 to 4 numbers", equal bounds 2 and 2 give "needs 2
// numbers".
std::vector<float> Numbers(const nlohmann::json& value, const std::string& where, std::size_t min, std::size_t max) {
    if (!value.is_array() || value.size() < min || value.size() > max)
        Fail(where, "needs " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    std::vector<float> out;
    for (const auto& v : value) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(where, "holds something that is not a number");
        out.push_back(v.get<float>());
    }
    return out;
}
}  // namespace

engine::Color ReadColor(const nlohmann::json& value, const std::string& where) {
    auto n = Numbers(value, where, 3, 4);
    for (float c : n)
        if (c < 0 || c > 1) Fail(where, "a colour channel lies outside 0..1");
    // Three channels mean an opaque colour: alpha becomes 1.
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

engine::Vector2 ReadVector2(const nlohmann::json& value, const std::string& where) {
    auto n = Numbers(value, where, 2, 2);
    return {n[0], n[1]};
}

engine::Vector3 ReadVector3(const nlohmann::json& value, const std::string& where) {
    auto n = Numbers(value, where, 2, 3);
    // A two-number entry lies at z = 0.
    return {n[0], n[1], n.size() == 3 ? n[2] : 0.0f};
}

Island ReadIsland(const nlohmann::json& value, const std::string& where) {
    try {
        return LocationsDataJson::ReadIsland(value);
    } catch (const std::runtime_error& error) {
        // Rethrown as an AssetError, since the parser does not know `where`. Fail never returns,
        // so this path needs no return value.
        Fail(where, error.what());
    }
}

Location ReadLocation(const nlohmann::json& value, const std::string& where) {
    try {
        return LocationsDataJson::ReadLocation(value);
    } catch (const std::runtime_error& error) {
        Fail(where, error.what());
    }
}

LocationKey ReadLocationKey(const nlohmann::json& value, const std::string& where) {
    Object(value, where);
    // Both keys are tested first, so the at() calls below find them, and one message names the
    // full shape needed.
    if (!Has(value, "island") || !Has(value, "location")) Fail(where, "a location key needs \"island\" and \"location\"");
    return {ReadIsland(value.at("island"), Member(where, "island")), ReadLocation(value.at("location"), Member(where, "location"))};
}

}  // namespace AssetJson
