#pragma once
// The location assets island by island, the islands the map offers, where the continents
// start and the time bounds of offline income. A data asset, "Data/Locations/BigLocationsConfig.json",
// whose island blocks name their location assets:
//   {"islands": [{"island": "Island1", "locations": ["Locations/Island1/Location1"], "IconCurrency": "..."}],
//    "playableIsland": ["Island1"], "minTimeEarn": 60, "maxTimeEarn": 7200,
//    "m_ContinentConstants": {"m_StartLocation": {"island": "Continent1", "location": "Location1"}}}
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/ContinentConstants.h"
#include "production/IslandBlock.h"
#include "production/LocationConfig.h"

class BigLocationsConfig {
public:
    static constexpr const char* m_DefaultPath = "Data/Locations/BigLocationsConfig";
    // More is a broken asset: no map holds this many islands or locations.
    static constexpr std::size_t m_MaxIslands = 64;
    static constexpr std::size_t m_MaxLocationsPerIsland = 64;

    float MinTimeEarn() const { return minTimeEarn; }
    float MaxTimeEarn() const { return maxTimeEarn; }
    const std::vector<Island>& PlayableIsland() const { return playableIsland; }

    // On the event island the asset of the running event, whatever the key's location. Null
    // (and an error in the log) for a key the asset does not hold.
    std::shared_ptr<LocationConfig> GetLocation(const LocationKey& key) const;
    // The assets of the keys in order, without the event island and the continents.
    std::vector<std::shared_ptr<LocationConfig>> GetLocations(const std::vector<LocationKey>& keys) const;
    // The first block's asset of the key's location; the key's island is not compared.
    std::shared_ptr<LocationConfig> GetSoftLocation(const LocationKey& key) const;
    std::vector<LocationKey> GetAllLocations() const;
    // The island's block; an empty block when there is none.
    IslandBlock GetLocationsAtIsland(Island island) const;

    std::string GetCurrentCurrency(const LocationKey& key) const { return GetCurrentCurrency(key.island); }
    std::string GetCurrentCurrency(Island island) const;
    std::string GetCurrentLotOfMoneySprite(const LocationKey& key) const;
    std::string GetCurrentCurrencyInstantCash(const LocationKey& key) const;
    // The last icon (and an error in the log) for an index beyond the island's icons.
    std::string GetCurrentCurrencyIconByIndex(const LocationKey& key, int index) const;

    // The index of the running event mine; 0 until the events register it.
    static void SetEventIndexSource(std::function<int()> source);

    // Null with `error` set (naming the file and the key) for a broken asset; the location
    // assets are read through `loadLocation` (asset name to JSON).
    static std::shared_ptr<BigLocationsConfig> FromJson(
        const nlohmann::json& json, const std::function<bool(const std::string&, nlohmann::json&, std::string*)>& loadLocation,
        std::string* error);
    // The asset and its location assets read from the assets folder, or why they cannot be;
    // nothing is logged, so it may run on any thread.
    struct Reading {
        std::string path;
        std::shared_ptr<BigLocationsConfig> config;
        std::string error;
        // The config; null with the error logged, as Load logs it.
        std::shared_ptr<BigLocationsConfig> Take();
    };
    static Reading Read(const std::string& path = m_DefaultPath);
    // Reads the asset and its location assets from the assets folder; null with the error logged.
    static std::shared_ptr<BigLocationsConfig> Load(const std::string& path = m_DefaultPath) { return Read(path).Take(); }

    std::vector<IslandBlock> islands;
    std::vector<Island> playableIsland;
    ContinentConstants m_ContinentConstants;
    float minTimeEarn = 0;
    float maxTimeEarn = 0;

private:
    const IslandBlock* FindBlock(Island island) const;
};
