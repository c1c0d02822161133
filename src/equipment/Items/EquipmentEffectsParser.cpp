/*
 * Turns the effects table text into a config keyed by effect index, refusing the whole table if an
 * index repeats. Descriptions are localized while parsing, so the config holds finished text and
 * not keys.
 */
#include "equipment/Items/EquipmentEffectsParser.h"

#include "core/TextLocalizer.h"
#include "data/CSVMaster.h"
#include "platform/engine/Log.h"

using Utility::Datas::Result;

Result<std::shared_ptr<EquipmentEffectsConfig>> EquipmentEffectsParser::Parse(const std::string& text) {
    using CSVParser::ParseValue;
    auto config = std::make_shared<EquipmentEffectsConfig>();
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    for (const auto& row : table.Rows()) {
        auto effect = std::make_shared<EquipmentEffect>();
        effect->IndexEffect = ParseValue::String(row.GetValue("index_effect"));
        effect->Level = row.GetValue<int>("level", 0);
        effect->Effect = ParseValue::String(row.GetValue("effect"));
        effect->DescriptionKey = TextLocalizer::Localize(ParseValue::String(row.GetValue("description_key")));
        // The table gives percentages and the effect keeps a fraction: 25 becomes 0.25. A missing
        // value gives 0.
        effect->Value = row.GetValue<float>("value", 0) / EquipmentSuperManagersConstants::PercentageMultiplier;
        // emplace doesn't overwrite, so a false second means the index was already taken by an
        // earlier row.
        if (!config->MapConfigs.emplace(effect->IndexEffect, effect).second) {
            engine::Debug::LogError("EquipmentEffectsParser >> the effect " + effect->IndexEffect + " is listed twice");
            return {false, nullptr};
        }
    }
    return {true, config};
}
