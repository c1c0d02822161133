/*
 * Gives read access to the balance rows, keyed by location. The map is filled once through the
 * constructor and handed out only as const, so a shared config cannot be altered through this
 * class.
 */
#pragma once
// The "LocationsBalance" table: balance factors by location.
#include <unordered_map>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/BalanceSettings/Config/LocationBalanceConfig.h"

namespace CoreGameplay::BalanceSettings::Config {

class LocationsBalanceConfig final : public Common::ConfigsProviding::IConfig {
public:
    using Map = std::unordered_map<::LocationKey, LocationBalanceConfig>;

    LocationsBalanceConfig() = default;
    explicit LocationsBalanceConfig(Map configs) : m_LocationConfigs(std::move(configs)) {}
    // Returns a reference into this object, so the config must outlive its use.
    const Map& LocationConfigs() const { return m_LocationConfigs; }

private:
    Map m_LocationConfigs;
};

}  // namespace CoreGameplay::BalanceSettings::Config
