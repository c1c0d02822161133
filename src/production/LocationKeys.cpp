/*
 * Converts location and line keys to text for people and to JSON for storage. The text forms use
 * member names, which the Parse functions read back by exact match, while JSON holds the plain
 * enumeration numbers. Renaming a member therefore leaves saved keys readable, but renumbering one
 * changes what they mean.
 */
#include "production/LocationKeys.h"

#include <array>
#include <utility>

namespace {
// Pairs, because the values have gaps and cannot serve as indexes. Both directions search this
// table, so a new island needs an entry here to have a name.
constexpr std::array<std::pair<Island, std::string_view>, 13> kIslands{{
    {Island::Island1, "Island1"},
    {Island::Island2, "Island2"},
    {Island::Island3, "Island3"},
    {Island::Island4, "Island4"},
    {Island::Island5, "Island5"},
    {Island::Island6, "Island6"},
    {Island::EventLocation, "EventLocation"},
    {Island::None, "None"},
    {Island::WeekendIsland, "WeekendIsland"},
    {Island::Continent1, "Continent1"},
    {Island::Continent2, "Continent2"},
    {Island::Continent3, "Continent3"},
    {Island::Island7, "Island7"},
}};
// Indexed by the enumeration's number, so the order must stay Mine, Lift, Trade.
constexpr std::array<std::string_view, 3> kGroups{"Mine", "Lift", "Trade"};
}  // namespace

std::string ToString(Island island) {
    for (auto& [value, name] : kIslands)
        if (value == island) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(island));
}

std::string ToString(Location location) {
    auto v = static_cast<std::int32_t>(location);
    // Names count from 1: value 0 is "Location1", 14 is "Location15", and 15 prints as "15".
    if (v >= 0 && v < 15) return "Location" + std::to_string(v + 1);
    return std::to_string(v);
}

std::string ToString(ProductionGroup group) {
    auto v = static_cast<std::int32_t>(group);
    if (v >= 0 && v < 3) return std::string(kGroups[static_cast<std::size_t>(v)]);
    return std::to_string(v);
}

std::optional<Island> ParseIsland(std::string_view name) {
    for (auto& [value, n] : kIslands)
        if (n == name) return value;
    return std::nullopt;
}

std::optional<Location> ParseLocation(std::string_view name) {
    // Compares with the printed names, so parsing and printing cannot drift apart.
    for (int i = 0; i < 15; ++i)
        if (name == ToString(static_cast<Location>(i))) return static_cast<Location>(i);
    return std::nullopt;
}

std::optional<ProductionGroup> ParseProductionGroup(std::string_view name) {
    for (std::size_t i = 0; i < kGroups.size(); ++i)
        if (kGroups[i] == name) return static_cast<ProductionGroup>(i);
    return std::nullopt;
}

std::string LocationKey::ToString() const { return ::ToString(island) + " - " + ::ToString(location); }

std::string LineKey::ToString() const {
    // The id is printed for shafts only; Lift keys with different ids look the same in text.
    return group == ProductionGroup::Mine ? ::ToString(group) + std::to_string(id) : ::ToString(group);
}

// Each value put in its place: a braced list of pairs builds and copies a value per entry, and
// every save pass writes keys by the hundred.
void to_json(nlohmann::json& j, const LocationKey& k) {
    // Drops any earlier content; operator[] with a key would throw on an array or a number.
    j = nlohmann::json::object();
    j["island"] = static_cast<std::int32_t>(k.island);
    j["location"] = static_cast<std::int32_t>(k.location);
}
void from_json(const nlohmann::json& j, LocationKey& k) {
    // A missing field throws, but the number is not checked against the named members.
    k.island = static_cast<Island>(j.at("island").get<std::int32_t>());
    k.location = static_cast<Location>(j.at("location").get<std::int32_t>());
}
void to_json(nlohmann::json& j, const LineKey& k) {
    j = nlohmann::json::object();
    j["group"] = static_cast<std::int32_t>(k.group);
    j["id"] = k.id;
}
void from_json(const nlohmann::json& j, LineKey& k) {
    k.group = static_cast<ProductionGroup>(j.at("group").get<std::int32_t>());
    k.id = j.at("id").get<std::int32_t>();
}
