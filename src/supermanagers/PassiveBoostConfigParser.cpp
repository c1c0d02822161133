/*
 * Turns the passive boosts table into rows and tells which of one manager's rows count at its
 * present stars. Parse drops a row of unknown kind on its own, but a CSV error fails the whole
 * table. The holder keeps its own copy of the rows and reads the stars from the shared record at
 * each call, so both readers follow a star change without being told.
 */
#include "supermanagers/PassiveBoostConfigParser.h"

#include <optional>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "supermanagers/SuperManagerData.h"
#include "supermanagers/SuperManagerTableNames.h"

std::vector<PassiveBoostConfig> PassiveBoostsHolder::GetPassiveBoosts() const {
    std::vector<PassiveBoostConfig> out;
    // Without a record the stars count as 0, so only rows with level 0 or below pass.
    const int stars = m_Data ? std::as_const(*m_Data).Stars() : 0;
    for (const auto& config : m_BoostConfigs)
        if (config.m_Level <= stars) out.push_back(config);
    return out;
}

float PassiveBoostsHolder::SumOfPassiveBoosts(PassiveBoostType type) const {
    const int stars = m_Data ? std::as_const(*m_Data).Stars() : 0;
    // With rows of this kind at levels 1, 3 and 5 worth 0.1, 0.2 and 0.5, three stars give 0.1 +
    // 0.2 = 0.3.
    float sum = 0;
    for (const auto& config : m_BoostConfigs)
        if (config.m_Level <= stars && config.m_TypeBoost == type) sum += config.m_BoostValue;
    return sum;
}

Utility::Datas::Result<std::shared_ptr<PassiveBoostsConfig>> PassiveBoostConfigParser::Parse(const std::string& text) {
    std::vector<PassiveBoostConfig> configs;
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : table.Rows()) {
            // Counted before the kind is checked, so the log gives the row's place among the
            // table's rows, dropped ones included.
            ++index;
            PassiveBoostConfig config;
            config.m_Id = row.GetValue<int>("id", 0);
            const std::string type = CSVParser::ParseValue::String(row.GetValue("type_boost"));
            std::optional<PassiveBoostType> kind;
            for (const auto& [name, value] : CSVParser::EnumNames<PassiveBoostType>::items)
                if (name == type) kind = value;
            if (!kind) {
                DebugExtension::LogError(*this, "PassiveBoosts row " + std::to_string(index) + " column \"type_boost\": \"" + type +
                                                    "\" is no boost kind, the row is left out");
                continue;
            }
            config.m_TypeBoost = *kind;
            config.m_Level = row.GetValue<int>("level", 0);
            config.m_BoostValue = row.GetValue<float>("boost_value", 0);
            configs.push_back(config);
        }
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("couldn't parse: ") + e.what());
        // Rows read before the error are discarded too; the caller gets no partial table.
        return {};
    }
    return {true, std::make_shared<PassiveBoostsConfig>(std::move(configs))};
}
