/*
 * Wraps a map from location to a shared prestige config so that it can be provided as one config
 * object.
 */
#pragma once
// The "PrestigeConfigs" tables by location.
#include <memory>
#include <unordered_map>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/BalancePrestige/PrestigeConfig.h"

namespace CoreGameplay::BalancePrestige {

class PrestigeConfigs final : public Common::ConfigsProviding::IConfig {
public:
    using Map = std::unordered_map<::LocationKey, std::shared_ptr<PrestigeConfig>>;

    PrestigeConfigs() = default;
    // Takes the map by value, so a caller can move it in without copying the entries.
    explicit PrestigeConfigs(Map configs) : MapConfigs(std::move(configs)) {}

    Map MapConfigs;
};

}  // namespace CoreGameplay::BalancePrestige
