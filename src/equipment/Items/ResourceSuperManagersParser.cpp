/*
 * Turns the reagent table into a config keyed by reagent index, the name by which other tables can
 * refer to a reagent. Each row yields one shared reagent whose texts and icon are resolved during
 * parsing.
 */
#include "equipment/Items/ResourceSuperManagersParser.h"

#include "core/TextLocalizer.h"
#include "data/CSVMaster.h"
#include "equipment/Items/EquipmentBundleAssets.h"
#include "platform/engine/Log.h"

using Utility::Datas::Result;

Result<std::shared_ptr<ResourceSuperManagersConfig>> ResourceSuperManagersParser::Parse(const std::string& text) {
    using CSVParser::ParseValue;
    auto config = std::make_shared<ResourceSuperManagersConfig>();
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    for (const auto& row : table.Rows()) {
        auto resource = std::make_shared<ResourceSuperManagers>();
        resource->Index = ParseValue::String(row.GetValue("index"));
        // Despite the field's name, what is stored is the localizer's result and not the key from
        // the table.
        resource->NameLocalizeKey = TextLocalizer::Localize(ParseValue::String(row.GetValue("name_localize_key")));
        resource->ResourceDescriptionKey = TextLocalizer::Localize(ParseValue::String(row.GetValue("resource_description_key")));
        resource->IconName = ParseValue::String(row.GetValue("icon_name"));
        resource->Icon = EquipmentBundleAssets::Find(EquipmentSuperManagersConstants::ReagentsIconBundle, resource->IconName);
        resource->Rarity = ParseValue::String(row.GetValue("rarity"));
        // The emplace refuses an index already present, and the whole table is then dropped rather
        // than letting one of two definitions win.
        if (!config->MapConfigs.emplace(resource->Index, resource).second) {
            engine::Debug::LogError("ResourceSuperManagersParser >> the reagent " + resource->Index + " is listed twice");
            return {false, nullptr};
        }
    }
    return {true, config};
}
