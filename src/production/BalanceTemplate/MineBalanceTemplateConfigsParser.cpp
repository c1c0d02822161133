#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"

namespace CoreGameplay::BalanceTemplate {

Utility::Datas::Result<std::shared_ptr<AllBalanceTemplateConfig>> MineBalanceTemplateConfigsParser::Parse(const std::string& text) {
    std::string csv = text;
    if (!csv.empty() && csv.back() == ',') csv += "\r\n";
    std::vector<CSVParser::CSVTable> tables;
    try {
        tables = CSVParser::CSVMaster::ParseMultiCSV(std::move(csv));
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("MineBalanceTemplate.csv cannot be read: ") + e.what());
        return {};
    }
    if (!m_Generator) m_Generator.emplace();
    auto map = std::make_shared<AllBalanceTemplateConfig::MapTable>();
    for (auto& table : tables) {
        std::shared_ptr<ProductionLineConfig> config;
        try {
            config = m_Generator->GetBalanceTemplateConfig(&table);
        } catch (const CSVParser::CSVException& e) {
            DebugExtension::LogError(*this, std::string("MineBalanceTemplate.csv: a table cannot be read: ") + e.what());
        }
        if (!config) continue;
        auto& lines = (*map)[config->LocationKey()];
        if (lines.Contains(config->Key())) {
            DebugExtension::LogError(*this, "Duplicate in file MineBalanceTemplate.csv, locationKey = " + config->LocationKey().ToString() +
                                                ", lineKey = " + config->Key().ToString());
            continue;
        }
        lines.Add(config->Key(), std::move(table));
    }
    return {true, std::make_shared<AllBalanceTemplateConfig>(std::move(map))};
}

}  // namespace CoreGameplay::BalanceTemplate
