/*
 * Turns the constants text into a config: rows keyed by name, plus the balance version from the
 * title line.
 */
#include "data/ConstantsBalance/ConstantsParser.h"

#include "data/CSVMaster.h"
#include "platform/engine/Log.h"

namespace ConstantsBalance {

Utility::Datas::Result<std::shared_ptr<ConstantsConfig>> ConstantsParser::Parse(const std::string& text) {
    // Empty text gives a default Result rather than an exception.
    if (text.empty()) return {};
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    std::map<std::string, CSVParser::TableRow> values;
    for (const CSVParser::TableRow& row : table.Rows()) {
        std::string key = CSVParser::ParseValue::String(row.GetValue(m_Constants.ConstantsNameKey));
        if (key.empty()) continue;
        // The first row of a name wins; checking before emplace is what lets the later one be
        // logged.
        if (values.count(key)) {
            engine::Debug::LogError("Duplicate name [" + key + "]! ConstantsParser.TryParse");
            continue;
        }
        values.emplace(std::move(key), row);
    }
    // A table may have no title, hence the null check.
    const CSVParser::ScriptedCell* title = table.Title();
    std::string version = title ? title->GetValue<std::string>("BalanceVersion", "0") : std::string("0");
    return {true, std::make_shared<ConstantsConfig>(std::move(values), m_Constants, std::move(version))};
}

}  // namespace ConstantsBalance
