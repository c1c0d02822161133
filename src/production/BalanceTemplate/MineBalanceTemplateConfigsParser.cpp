#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ConcurrentTables.h"

namespace CoreGameplay::BalanceTemplate {

Utility::Datas::Result<std::shared_ptr<AllBalanceTemplateConfig>> MineBalanceTemplateConfigsParser::Parse(const std::string& text) {
    // A text ending in ',' is read as if it ended with a line break; any other is read where
    // it is. Nothing kept from it looks into it.
    std::string ended;
    if (!text.empty() && text.back() == ',') ended = text + "\r\n";
    const std::string_view csv = ended.empty() ? std::string_view(text) : std::string_view(ended);
    if (!m_Generator) m_Generator.emplace();
    auto map = std::make_shared<AllBalanceTemplateConfig::MapTable>();
    // The tables share a few sets of rule rows: each set is read once. (Its rows look into the
    // text, which is there for the whole parse.)
    struct KnownRules {
        std::vector<BalanceTemplateRuleRow> rows;
        std::shared_ptr<const BalanceCollection> rules;
        // How many level rows the last table had that these rules were accepted for: a table
        // with as many is decided by the rules the same way, and only its level rows are checked.
        std::optional<std::size_t> acceptedLevels;
    };
    // A text of ever new rule sets is read table by table, with only the last few kept.
    constexpr std::size_t kMostKnownRules = 8;
    std::vector<KnownRules> known;
    auto knownRules = [&](const std::vector<BalanceTemplateRuleRow>& rows) -> KnownRules& {
        for (auto& entry : known)
            if (std::equal(rows.begin(), rows.end(), entry.rows.begin(), entry.rows.end(),
                           [](const auto& a, const auto& b) { return a.name == b.name && a.entries == b.entries; }))
                return entry;
        if (known.size() == kMostKnownRules) known.erase(known.begin());
        return known.emplace_back(KnownRules{rows, nullptr, std::nullopt});
    };
    // What the threads read of a table: its source, or the table itself when reading it would
    // log (no title, or a cell the reader throws for), to be read again where logging is
    // allowed, in its place.
    struct TableRead {
        std::optional<BalanceTemplateSource> source;
        std::optional<CSVParser::CSVTable> table;
    };
    const GeneratorBalanceTemplateConfig& generator = *m_Generator;
    auto readOnThread = [&generator](std::size_t, CSVParser::CSVTable& table) {
        TableRead read;
        if (table.Title()) {
            try {
                read.source = generator.ReadTable(&table);
                return read;
            } catch (const CSVParser::CSVException&) {
            }
        }
        read.table.emplace(std::move(table));
        return read;
    };
    // Each table is taken in text order, and then let go: only what it yields is kept.
    auto takeTable = [&](TableRead& read) {
        // A table is kept, read and with its rules, when it yields a line config; the level
        // values themselves are worked out when a location is handed out.
        std::optional<BalanceTemplateSource>& source = read.source;
        std::shared_ptr<const BalanceCollection> rules;
        try {
            if (read.table) source = m_Generator->ReadTable(&*read.table);
            if (source) {
                KnownRules& entry = knownRules(source->ruleRows);
                if (!entry.rules) {
                    // Unreadable rules are read (and logged) again for every table that has them.
                    if (auto rulesRead = m_Generator->ReadRuleTexts(*source))
                        entry.rules = std::make_shared<const BalanceCollection>(std::move(*rulesRead));
                }
                if (entry.rules && entry.acceptedLevels == source->levelRows.size()) {
                    if (m_Generator->AcceptsLevelRows(*source)) rules = entry.rules;
                } else if (entry.rules && m_Generator->AcceptsRules(*source, *entry.rules)) {
                    rules = entry.rules;
                    entry.acceptedLevels = source->levelRows.size();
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
        CSVParser::ForEachTableConcurrently<TableRead>(csv, readOnThread, takeTable);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("MineBalanceTemplate.csv cannot be read: ") + e.what());
        return {};
    }
    return {true, std::make_shared<AllBalanceTemplateConfig>(std::move(map))};
}

}  // namespace CoreGameplay::BalanceTemplate
