/*
 * Turns JSON values of the location assets into typed keys, levels and strings, and loads the
 * documents that hold them. The readers build on each other: a location key is read through the
 * island and location readers, a line key through the group reader. A value that does not fit ends
 * in Fail, which throws, whereas LoadDocument reports trouble through its return value and the
 * error text.
 */
#include "production/LocationsDataJson.h"

#include <stdexcept>

#include "platform/engine/Resources.h"

namespace {
// Being noreturn, it lets the readers below end in a call to it without a return statement.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }
}  // namespace

Island LocationsDataJson::ReadIsland(const nlohmann::json& value) {
    if (value.is_string()) {
        if (auto island = ParseIsland(value.get<std::string>())) return *island;
        Fail("unknown island " + value.dump());
    }
    if (value.is_number_integer()) {
        // The number is cast first and then checked by a round trip: it counts only if the name
        // ToString gives for it parses back. This avoids a range check, which would need the
        // island values to be contiguous.
        auto island = static_cast<Island>(value.get<std::int32_t>());
        if (ParseIsland(ToString(island))) return island;
    }
    Fail("unknown island " + value.dump());
}

Location LocationsDataJson::ReadLocation(const nlohmann::json& value) {
    if (value.is_string()) {
        if (auto location = ParseLocation(value.get<std::string>())) return *location;
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        // 14 is the last number accepted; 15, -1 and 3.0 all fall through to the failure below,
        // the last because it is not an integer in JSON.
        if (v >= 0 && v < 15) return static_cast<Location>(v);
    }
    Fail("unknown location " + value.dump());
}

ProductionGroup LocationsDataJson::ReadGroup(const nlohmann::json& value) {
    if (value.is_string()) {
        if (auto group = ParseProductionGroup(value.get<std::string>())) return *group;
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= 0 && v < 3) return static_cast<ProductionGroup>(v);
    }
    Fail("unknown production group " + value.dump());
}

LocationKey LocationsDataJson::ReadLocationKey(const nlohmann::json& value) {
    if (!value.is_object()) Fail("a location key must be an object, not " + value.dump());
    if (!value.contains("island") || !value.contains("location")) Fail("a location key needs \"island\" and \"location\"");
    return LocationKey(ReadIsland(value["island"]), ReadLocation(value["location"]));
}

LineKey LocationsDataJson::ReadLineKey(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("group")) Fail("a line key needs \"group\"");
    int id = 0;
    if (auto it = value.find("id"); it != value.end()) {
        // Ids from 0 to 1000 inclusive pass. A present but null id fails, since only a missing one
        // means 0.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 1000)
            Fail("line id out of range: " + it->dump());
        id = it->get<int>();
    }
    return LineKey(ReadGroup(value["group"]), id);
}

std::vector<int> LocationsDataJson::ReadAscendingLevels(const nlohmann::json& object, const char* key) {
    std::vector<int> levels;
    auto it = object.find(key);
    if (it == object.end()) return levels;
    if (!it->is_array()) Fail(std::string("\"") + key + "\" must be an array");
    for (const auto& v : *it) {
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 1000000)
            Fail(std::string("\"") + key + "\" holds a level that is not a non-negative integer: " + v.dump());
        int level = v.get<int>();
        // Equal neighbours are refused too: [10, 25, 25] fails at the second 25, so a returned
        // list has no duplicates.
        if (!levels.empty() && level <= levels.back()) Fail(std::string("\"") + key + "\" must ascend, " + v.dump() + " does not");
        levels.push_back(level);
    }
    return levels;
}

std::string LocationsDataJson::ReadString(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // An explicit null counts as absent here, while ReadAscendingLevels refuses it as not being an
    // array.
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

bool LocationsDataJson::LoadDocument(const std::string& path, nlohmann::json& out, std::string* error) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        if (error) *error = "missing asset " + path;
        return false;
    }
    // The last argument turns parse exceptions off, so bad text yields a discarded value, tested
    // next. By then `out` has been overwritten; for a missing asset it is left untouched.
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = path + " is not valid JSON";
        return false;
    }
    return true;
}
