#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"

namespace CoreGameplay::BalanceTemplate {

Utility::Datas::Result<std::shared_ptr<AllBalanceTemplateConfig>> MineBalanceTemplateConfigsParser::Parse(const std::string& text) {
    // A text ending in ',' is read as if it ended with a line break; any other is read where
    // it is. Nothing kept from it looks into it.
    std::string ended;
    if (!text.empty() && text.back() == ',') ended = text + "\r\n";
    const std::string_view csv = ended.empty() ? std::string_view(text) : std::string_view(ended);
    if (!m_Generator) m_Generator.emplace();
    auto map = std::make_shared<AllBalanceTemplateConfig::MapTable>();
    // Most tables repeat the rule rows of the one before them: those are read once.
    std::vector<BalanceTemplateRuleRow> lastRuleRows;
    std::shared_ptr<const BalanceCollection> lastRules;
    // How many level rows the last table had that the last rules were accepted for: a table
    // with as many is decided by the rules the same way, and only its level rows are checked.
    std::optional<std::size_t> acceptedLevels;
    auto sameRuleRows = [&lastRuleRows](const std::vector<BalanceTemplateRuleRow>& rows) {
        return std::equal(rows.begin(), rows.end(), lastRuleRows.begin(), lastRuleRows.end(),
                          [](const auto& a, const auto& b) { return a.name == b.name && a.entries == b.entries; });
    };
    // Each table is read as soon as it is cut out of the text, while its cells are still at
    // hand, and then let go: only what it yields is kept.
    auto readTable = [&](const CSVParser::CSVTable& table) {
        // A table is kept, read and with its rules, when it yields a line config; the level
        // values themselves are worked out when a location is handed out.
        std::optional<BalanceTemplateSource> source;
        std::shared_ptr<const BalanceCollection> rules;
        try {
            source = m_Generator->ReadTable(&table);
            if (source) {
                if (!lastRules || !sameRuleRows(source->ruleRows)) {
                    auto read = m_Generator->ReadRuleTexts(*source);
                    lastRules = read ? std::make_shared<const BalanceCollection>(std::move(*read)) : nullptr;
                    lastRuleRows = lastRules ? source->ruleRows : std::vector<BalanceTemplateRuleRow>{};
                    acceptedLevels.reset();
                }
                if (lastRules && acceptedLevels == source->levelRows.size()) {
                    if (m_Generator->AcceptsLevelRows(*source)) rules = lastRules;
                } else if (lastRules && m_Generator->AcceptsRules(*source, *lastRules)) {
                    rules = lastRules;
                    acceptedLevels = source->levelRows.size();
                }
            }
        } catch (const CSVParser::CSVException& e) {
            DebugExtension::LogError(*this, std::string("MineBalanceTemplate.csv: a table cannot be read: ") + e.what());
            rules.reset();
        }
        if (!rules) return;
        auto& lines = (*map)[source->location];
        if (lines.Contains(source->line)) {
            DebugExtension::LogError(*this, "Duplicate in file MineBalanceTemplate.csv, locationKey = " + source->location.ToString() +
                                                ", lineKey = " + source->line.ToString());
            return;
        }
        // The rule texts are read into the rules: only those are kept.
        source->ruleRows = {};
        const LineKey line = source->line;
        lines.Add(line, {std::move(*source), std::move(rules)});
    };
    try {
        CSVParser::CSVMaster::ForEachTableInPlace(csv, readTable);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("MineBalanceTemplate.csv cannot be read: ") + e.what());
        return {};
    }
    return {true, std::make_shared<AllBalanceTemplateConfig>(std::move(map))};
}

}  // namespace CoreGameplay::BalanceTemplate
