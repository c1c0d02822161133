#pragma once
// The "MineBalanceTemplate" tables by location and line, in file order. Hands out generated
// line configs and keeps the last single config and the last location list it made, so
// repeated requests share the same objects. Main thread only.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/BalanceTemplate/GeneratorBalanceTemplateConfig.h"
#include "production/LocationKeys.h"
#include "production/ProductionLineConfig.h"

namespace CoreGameplay::BalanceTemplate {

// One table as it was read and checked when the file was parsed: all that generating its
// line needs, so handing a location out reads no cell again.
struct BalanceTemplateTable {
    BalanceTemplateSource source;
    // Shared by the tables whose rule rows read the same.
    std::shared_ptr<const BalanceCollection> rules;
};

// The tables of one location, in the order they were added.
class LocationBalanceTables {
public:
    bool Contains(const LineKey& line) const { return m_Tables.count(line) != 0; }
    const BalanceTemplateTable* Find(const LineKey& line) const;
    // False (and nothing kept) when the line is there already.
    bool Add(const LineKey& line, BalanceTemplateTable table);
    const std::vector<LineKey>& Lines() const { return m_Order; }

private:
    std::vector<LineKey> m_Order;
    std::unordered_map<LineKey, BalanceTemplateTable> m_Tables;
};

class AllBalanceTemplateConfig final : public Common::ConfigsProviding::IConfig {
public:
    using MapTable = std::unordered_map<LocationKey, LocationBalanceTables>;
    using LineConfigs = std::vector<std::shared_ptr<ProductionLineConfig>>;

    // Null keeps nothing ("mapTable == null" in the log).
    explicit AllBalanceTemplateConfig(std::shared_ptr<MapTable> mapTable);

    // Null (logged) when the file has no table for the location or the line.
    std::shared_ptr<ProductionLineConfig> GetBalanceTemplateConfig(const LocationKey& location, const LineKey& line);
    // Every line of the location in file order; null (logged) for a location without tables.
    std::shared_ptr<const LineConfigs> GetBalanceTemplateConfigs(const LocationKey& location);
    bool CheckThereBalance(const LocationKey& location) const;
    const MapTable* GetMapTable() const { return m_MapTable.get(); }

private:
    GeneratorBalanceTemplateConfig& Generator();

    std::optional<GeneratorBalanceTemplateConfig> m_GeneratorBalanceTemplateConfig;
    std::shared_ptr<ProductionLineConfig> m_CurrentProductionLineConfig;
    std::shared_ptr<LineConfigs> m_CurrentProductionLineConfigs;
    std::shared_ptr<MapTable> m_MapTable;
};

}  // namespace CoreGameplay::BalanceTemplate
