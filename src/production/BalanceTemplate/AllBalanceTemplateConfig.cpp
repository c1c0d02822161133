/*
 * Serves production line configs by location and line, generating them on demand from the tables
 * held in m_MapTable. A request finds the location, then the line, and passes the stored source
 * and rules to a generator that is created on first use. The single config and the location list
 * are remembered separately, so asking for one line and then for its whole location generates that
 * line twice.
 */
#include "production/BalanceTemplate/AllBalanceTemplateConfig.h"

#include "core/DebugExtension.h"

namespace CoreGameplay::BalanceTemplate {

const BalanceTemplateTable* LocationBalanceTables::Find(const LineKey& line) const {
    auto it = m_Tables.find(line);
    return it == m_Tables.end() ? nullptr : &it->second;
}

bool LocationBalanceTables::Add(const LineKey& line, BalanceTemplateTable table) {
    // The order list grows only after the map took the line, so both hold the same lines and no
    // line is listed twice.
    if (!m_Tables.emplace(line, std::move(table)).second) return false;
    m_Order.push_back(line);
    return true;
}

AllBalanceTemplateConfig::AllBalanceTemplateConfig(std::shared_ptr<MapTable> mapTable) {
    // Without a map the object still answers: CheckThereBalance gives false and both getters log
    // and give null.
    if (!mapTable) {
        DebugExtension::LogError(*this, "mapTable == null");
        return;
    }
    m_MapTable = std::move(mapTable);
}

GeneratorBalanceTemplateConfig& AllBalanceTemplateConfig::Generator() {
    if (!m_GeneratorBalanceTemplateConfig) m_GeneratorBalanceTemplateConfig.emplace();
    return *m_GeneratorBalanceTemplateConfig;
}

bool AllBalanceTemplateConfig::CheckThereBalance(const LocationKey& location) const {
    if (!m_MapTable) return false;
    auto it = m_MapTable->find(location);
    return it != m_MapTable->end() && !it->second.Lines().empty();
}

std::shared_ptr<ProductionLineConfig> AllBalanceTemplateConfig::GetBalanceTemplateConfig(const LocationKey& location, const LineKey& line) {
    // The default iterator stands in for a missing map; the null test below comes first, so it is
    // never compared.
    auto tables = m_MapTable ? m_MapTable->find(location) : MapTable::iterator();
    if (!m_MapTable || tables == m_MapTable->end()) {
        DebugExtension::LogError(*this, "GetBalanceTemplateConfig map not locationKey");
        return nullptr;
    }
    const BalanceTemplateTable* table = tables->second.Find(line);
    if (!table) {
        DebugExtension::LogError(*this, "GetBalanceTemplateConfig map not lineKey");
        return nullptr;
    }
    const auto& current = m_CurrentProductionLineConfig;
    // A failed generation leaves null here, so the next request tries again and logs again.
    if (current && current->LocationKey() == location && current->Key() == line) return current;
    m_CurrentProductionLineConfig = Generator().Generate(table->source, *table->rules);
    return m_CurrentProductionLineConfig;
}

std::shared_ptr<const AllBalanceTemplateConfig::LineConfigs> AllBalanceTemplateConfig::GetBalanceTemplateConfigs(const LocationKey& location) {
    auto tables = m_MapTable ? m_MapTable->find(location) : MapTable::iterator();
    if (!m_MapTable || tables == m_MapTable->end()) {
        DebugExtension::LogError(*this, "GetBalanceTemplateConfigs map not locationKey");
        return nullptr;
    }
    const auto& current = m_CurrentProductionLineConfigs;
    if (current && !current->empty() && current->front()->LocationKey() == location) return current;
    // A new list is made rather than the old one cleared, because callers may still hold the old
    // one.
    m_CurrentProductionLineConfigs = std::make_shared<LineConfigs>();
    for (const LineKey& line : tables->second.Lines()) {
        const BalanceTemplateTable* table = tables->second.Find(line);
        // Find cannot miss here, since Lines names just what Add stored. A line that does not
        // generate is left out and the rest are still handed out.
        if (auto config = Generator().Generate(table->source, *table->rules)) m_CurrentProductionLineConfigs->push_back(std::move(config));
    }
    return m_CurrentProductionLineConfigs;
}

}  // namespace CoreGameplay::BalanceTemplate
