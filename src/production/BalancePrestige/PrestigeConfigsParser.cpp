/*
 * Splits the text into tables, has the generator turn each into a location's config and collects
 * them in a map.
 */
#include "production/BalancePrestige/PrestigeConfigsParser.h"

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"

namespace CoreGameplay::BalancePrestige {

Utility::Datas::Result<std::shared_ptr<PrestigeConfigs>> PrestigeConfigsParser::Parse(const std::string& text) {
    std::vector<CSVParser::CSVTable> tables;
    try {
        tables = CSVParser::CSVMaster::ParseMultiCSV(text);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("PrestigeConfigs cannot be read: ") + e.what());
        return {};
    }
    // Created on the first parse that gets this far and reused afterwards.
    if (!m_Generator) m_Generator.emplace();
    PrestigeConfigs::Map map;
    // A rejected table is left out and the rest still load, so success can come with an empty map.
    // emplace does not overwrite an existing location.
    for (const auto& table : tables)
        if (auto config = m_Generator->GetBalance(&table)) map.emplace(config->LocationKey(), std::move(config));
    return {true, std::make_shared<PrestigeConfigs>(std::move(map))};
}

}  // namespace CoreGameplay::BalancePrestige
