#pragma once
// Typed reads shared by the location data assets. Each throws std::runtime_error naming the
// offending key, which the asset loader reports together with the file.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "production/LocationKeys.h"

class LocationsDataJson {
public:
    // By member name ("Island3") or by number.
    static Island ReadIsland(const nlohmann::json& value);
    static Location ReadLocation(const nlohmann::json& value);
    static ProductionGroup ReadGroup(const nlohmann::json& value);
    // {"island": ..., "location": ...}
    static LocationKey ReadLocationKey(const nlohmann::json& value);
    // {"group": ..., "id": ...}, id 0 when absent.
    static LineKey ReadLineKey(const nlohmann::json& value);
    // An optional array of non-negative levels in ascending order.
    static std::vector<int> ReadAscendingLevels(const nlohmann::json& object, const char* key);
    // An optional string member.
    static std::string ReadString(const nlohmann::json& object, const char* key);
    // Reads the asset text at `path` under the assets folder; null with `error` set when it is
    // missing or is not JSON.
    static bool LoadDocument(const std::string& path, nlohmann::json& out, std::string* error);
};
