/*
 * Looks up the factor for a production parameter at a location. The config supplies the row, the
 * mines controller the shaft count, and a map of converters picks which factor of the row suits
 * the parameter. Whatever is missing on that path yields 1, which leaves the value unchanged.
 */
#include "production/BalanceSettings/LocationsBalanceHolder.h"

#include "production/Locations.h"

namespace CoreGameplay::BalanceSettings {

using Config::LocationBalanceConfig;
using Config::LocationsBalanceConfig;

// Fills the converters at construction, so GetMultiplier also works with a config set by hand
// before Initing.
LocationsBalanceHolder::LocationsBalanceHolder() { Init(); }

MasterFSM::OperationStatus LocationsBalanceHolder::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus LocationsBalanceHolder::Initing() {
    if (m_ConfigProvider) {
        auto config = m_ConfigProvider->TryGetConfig<LocationsBalanceConfig>();
        // Replaced only on success, so a config set earlier survives a failed lookup.
        if (config.Success) m_BalanceConfig = config.Value;
    }
    Init();
    return MasterFSM::kDone;
}

void LocationsBalanceHolder::Init() {
    m_ConvertersMap.clear();
    auto production = [](const LocationBalanceConfig& c) { return c.ProductionFactor(); };
    m_ConvertersMap[ProdParamType::MoveTime] = production;
    m_ConvertersMap[ProdParamType::RssPerSec] = production;
    m_ConvertersMap[ProdParamType::CargoAmount] = production;
    m_ConvertersMap[ProdParamType::WorkersCount] = production;
    m_ConvertersMap[ProdParamType::UpgradeCost] = [](const LocationBalanceConfig& c) { return c.CostFactor(); };
}

// With a start shaft of 5 and a production factor of 2, CargoAmount gets 1 at four shafts and 2
// from the fifth on.
double LocationsBalanceHolder::GetMultiplier(ProdParamType type, int, const LineKey&, const LocationKey& location) const {
    if (!m_BalanceConfig) return 1;
    const auto& rows = m_BalanceConfig->LocationConfigs();
    auto row = rows.find(location);
    if (row == rows.end()) return 1;
    // Without a controller the count is 0, so only rows with a start shaft of 0 take effect.
    int shafts = m_MinesController ? m_MinesController->GetActiveMinesAtLocation(location) : 0;
    if (shafts < row->second.StartShaft()) return 1;
    auto converter = m_ConvertersMap.find(type);
    // A parameter type not listed in Init is never scaled.
    if (converter == m_ConvertersMap.end()) return 1;
    return converter->second(row->second);
}

double LocationsBalanceHolder::GetMultiplier(ProdParamType type, int level, const LineKey& line) const {
    return GetMultiplier(type, level, line, Locations::Current());
}

}  // namespace CoreGameplay::BalanceSettings
