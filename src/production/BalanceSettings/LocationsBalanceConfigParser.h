#pragma once
// Reads the built-in "LocationsBalance" table: one row per location with its start shaft and
// factors. A row with an unknown location or a value out of range is logged (naming its row
// and column) and left out; a second row for a location is logged and ignored.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "production/BalanceSettings/Config/LocationsBalanceConfig.h"

namespace CoreGameplay::BalanceSettings {

class LocationsBalanceConfigParser final : public Common::ConfigsProviding::ConfigParser<Config::LocationsBalanceConfig> {
public:
    static constexpr const char* m_ConfigName = "LocationsBalance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return {}; }
    bool LoadConfigFromBundle() const override { return false; }

    // Failure (logged) for text the table reader cannot read.
    Utility::Datas::Result<std::shared_ptr<Config::LocationsBalanceConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(LocationsBalanceConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace CoreGameplay::BalanceSettings
