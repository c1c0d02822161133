#pragma once
// Keys of mine locations and of their production lines: plain values compared by value,
// used as map keys, printed in logs and stored in save records field by field.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

enum class Island : std::int32_t {
    Island1 = 0,
    Island2 = 1,
    Island3 = 2,
    Island4 = 3,
    Island5 = 4,
    Island6 = 5,
    EventLocation = 6,
    None = 7,
    WeekendIsland = 8,
    Continent1 = 100,
    Continent2 = 101,
    Continent3 = 102,
    Island7 = 9,
};

enum class Location : std::int32_t {
    Location1, Location2, Location3, Location4, Location5, Location6, Location7, Location8,
    Location9, Location10, Location11, Location12, Location13, Location14, Location15,
};

enum class ProductionGroup : std::int32_t { Mine = 0, Lift = 1, Trade = 2 };

// Member names; a value that is not a named member prints as its number.
std::string ToString(Island island);
std::string ToString(Location location);
std::string ToString(ProductionGroup group);
std::optional<Island> ParseIsland(std::string_view name);
std::optional<Location> ParseLocation(std::string_view name);
std::optional<ProductionGroup> ParseProductionGroup(std::string_view name);
// Islands of 100 and above are continents.
inline bool IsContinent(Island island) { return static_cast<std::int32_t>(island) >= 100; }

namespace detail {
// Combines two 32-bit hashes with wrap-around.
inline std::int32_t CombineKeyHash(std::int32_t first, std::int32_t second) {
    auto h = static_cast<std::uint32_t>(first) * static_cast<std::uint32_t>(-1521134295) + static_cast<std::uint32_t>(second) +
             422636946u;
    return static_cast<std::int32_t>(h);
}
}  // namespace detail

struct LocationKey {
    Island island = Island::Island1;
    Location location = Location::Location1;

    constexpr LocationKey() = default;
    constexpr LocationKey(Island i, Location l) : island(i), location(l) {}
    constexpr bool operator==(const LocationKey&) const = default;
    std::int32_t GetHashCode() const {
        return detail::CombineKeyHash(static_cast<std::int32_t>(island), static_cast<std::int32_t>(location));
    }
    LocationKey Copy() const { return *this; }
    // "Island1 - Location2"
    std::string ToString() const;
};

struct LineKey {
    ProductionGroup group = ProductionGroup::Mine;
    std::int32_t id = 0;

    constexpr LineKey() = default;
    constexpr explicit LineKey(ProductionGroup g, std::int32_t i = 0) : group(g), id(i) {}
    static constexpr LineKey Lift() { return LineKey(ProductionGroup::Lift); }
    static constexpr LineKey Trade() { return LineKey(ProductionGroup::Trade); }
    static constexpr LineKey Mine(std::int32_t n) { return LineKey(ProductionGroup::Mine, n); }
    constexpr bool operator==(const LineKey&) const = default;
    std::int32_t GetHashCode() const { return detail::CombineKeyHash(static_cast<std::int32_t>(group), id); }
    // "Mine0", "Lift", "Trade"
    std::string ToString() const;
};

template <>
struct std::hash<LocationKey> {
    std::size_t operator()(const LocationKey& k) const noexcept { return static_cast<std::uint32_t>(k.GetHashCode()); }
};
template <>
struct std::hash<LineKey> {
    std::size_t operator()(const LineKey& k) const noexcept { return static_cast<std::uint32_t>(k.GetHashCode()); }
};

// Ordering for ordered maps.
inline bool operator<(const LocationKey& a, const LocationKey& b) {
    return a.island != b.island ? a.island < b.island : a.location < b.location;
}
inline bool operator<(const LineKey& a, const LineKey& b) { return a.group != b.group ? a.group < b.group : a.id < b.id; }

// Saved field by field, with the enumerations as their numbers.
void to_json(nlohmann::json& j, const LocationKey& k);
void from_json(const nlohmann::json& j, LocationKey& k);
void to_json(nlohmann::json& j, const LineKey& k);
void from_json(const nlohmann::json& j, LineKey& k);

struct AllLocationsOpen {
    ::Island Island = ::Island::Island1;
    bool AllLocationOpen = false;
    AllLocationsOpen(::Island island, bool allOpen) : Island(island), AllLocationOpen(allOpen) {}
};
