/*
 * Turns the item table into a config that maps each name to its rarities and each rarity to one
 * item. Texts and icons are resolved while parsing, but recipes and effects stay as plain names
 * for a later step to link.
 */
#include "equipment/Items/EquipmentSuperManagersParser.h"

#include "core/TextLocalizer.h"
#include "data/CSVMaster.h"
#include "equipment/Items/EquipmentBundleAssets.h"
#include "platform/engine/Log.h"

using Utility::Datas::Result;

Result<std::shared_ptr<EquipmentSuperManagersConfig>> EquipmentSuperManagersParser::Parse(const std::string& text) {
    using C = EquipmentSuperManagersConstants;
    using CSVParser::ParseValue;
    auto config = std::make_shared<EquipmentSuperManagersConfig>();
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    const CSVParser::ScriptedCell* title = table.Title();
    // A title value of 2 reads resource_name_1, resource_count_1, resource_name_2 and
    // resource_count_2; without a title no recipe is read.
    const int slots = title ? title->GetValue<int>(C::ResourceCount, 0) : 0;
    for (const auto& row : table.Rows()) {
        auto item = std::make_shared<EquipmentSuperManagers>();
        item->Name = ParseValue::String(row.GetValue("name"));
        if (item->Name == C::None || item->Name.empty()) continue;
        item->NameLocalizeKey = TextLocalizer::Localize(ParseValue::String(row.GetValue("name_localize_key")));
        item->IconName = ParseValue::String(row.GetValue("icon_name"));
        item->DrawingIconName = ParseValue::String(row.GetValue("drawing_icon_name"));
        item->m_EffectIndex = ParseValue::String(row.GetValue("effect"));
        item->Rarity = ParseValue::String(row.GetValue("rarity"));
        for (int k = 1; k <= slots; ++k) {
            // Names and counts grow together, so the same position in both lists describes one
            // slot.
            item->m_RecipeNames.push_back(ParseValue::String(row.GetValue(C::ResourceName + std::to_string(k))));
            item->m_RecipeCounts.push_back(row.GetValue<int>(C::ResourceCountColumn + std::to_string(k), 0));
        }
        item->Icon = EquipmentBundleAssets::Find(C::EquipmentIconBundle, item->IconName);
        item->DrawingIcon = EquipmentBundleAssets::Find(C::EquipmentIconBundle, item->DrawingIconName);
        auto& rarities = config->MapConfigs[item->Name];
        // Must run before the emplace below: the rarity map is empty only at a name's first row,
        // so Names lists each name once, in table order.
        if (rarities.empty()) config->Names.push_back(item->Name);
        if (!rarities.emplace(item->Rarity, item).second) {
            engine::Debug::LogError("EquipmentSuperManagersParser >> the item " + item->Name + " has the rarity " + item->Rarity + " twice");
            return {false, nullptr};
        }
    }
    return {true, config};
}
