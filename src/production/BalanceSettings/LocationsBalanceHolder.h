#pragma once
// Serves the "LocationsBalance" factors to the production parameters of the lines: the
// production factor for walking, mining, cargo and workers, the cost factor for upgrade
// costs, once the location has the row's number of shafts.
#include <functional>
#include <map>
#include <memory>

#include "production/BalanceSettings/Config/LocationsBalanceConfig.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/IActiveMinesCounter.h"

namespace CoreGameplay::BalanceSettings {

class LocationsBalanceHolder : public ILocationsBalanceHolder {
public:
    LocationsBalanceHolder();

    double GetMultiplier(ProdParamType type, int level, const LineKey& line, const LocationKey& location) const override;
    double GetMultiplier(ProdParamType type, int level, const LineKey& line) const override;

    // Null leaves every multiplier at 1.
    void SetBalanceConfig(std::shared_ptr<const Config::LocationsBalanceConfig> config) { m_BalanceConfig = std::move(config); }
    // Without one every location counts as having no shafts.
    void SetMinesController(const IActiveMinesCounter* mines) { m_MinesController = mines; }

private:
    using Converter = std::function<double(const Config::LocationBalanceConfig&)>;

    std::shared_ptr<const Config::LocationsBalanceConfig> m_BalanceConfig;
    std::map<ProdParamType, Converter> m_ConvertersMap;
    const IActiveMinesCounter* m_MinesController = nullptr;
};

}  // namespace CoreGameplay::BalanceSettings
