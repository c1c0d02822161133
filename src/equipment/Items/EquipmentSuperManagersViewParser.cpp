/*
 * Builds one set of colours and sprites for each rarity from the view table. Values in the title
 * cell apply to the whole table and are copied into every view, while the rest come from the
 * rarity's own row. A bad colour is only logged and replaced, but a repeated rarity rejects the
 * table.
 */
#include "equipment/Items/EquipmentSuperManagersViewParser.h"

#include "data/CSVMaster.h"
#include "equipment/Items/EquipmentBundleAssets.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"

using Utility::Datas::Result;

namespace {
// Unreadable text falls back to opaque white, so one wrong cell does not cost the whole table.
engine::Color ReadColor(const std::string& text) {
    if (auto color = ui::RichText::ParseColor(text)) return *color;
    engine::Debug::LogError("EquipmentSuperManagersViewParser >> Failed to get color from hex " + text);
    return engine::Color{1, 1, 1, 1};
}
std::string Sprite(const std::string& name) { return EquipmentBundleAssets::Find(EquipmentSuperManagersConstants::SpriteBundle, name); }
}  // namespace

Result<std::shared_ptr<EquipmentSuperManagersViewConfig>> EquipmentSuperManagersViewParser::Parse(const std::string& text) {
    using CSVParser::ParseValue;
    auto config = std::make_shared<EquipmentSuperManagersViewConfig>();
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    const CSVParser::ScriptedCell* title = table.Title();
    // A table without a title, or a title without the key, yields empty text instead of a null
    // access.
    auto titleText = [title](const char* key) { return title ? title->GetValue<std::string>(key, "") : std::string(); };
    // Read once before the loop, so a bad shared colour is logged once and not again for each row.
    const engine::Color ok = ReadColor(titleText("ok_color"));
    const engine::Color error = ReadColor(titleText("error_color"));
    const std::string iconNone = Sprite(titleText("icon_none_sprite"));
    const std::string backgroundNone = Sprite(titleText("background_none_sprite"));
    for (const auto& row : table.Rows()) {
        // Both helpers hold the row by reference and must not outlive this pass of the loop.
        auto color = [&row](const char* column) { return ReadColor(ParseValue::String(row.GetValue(column))); };
        auto sprite = [&row](const char* column) { return Sprite(ParseValue::String(row.GetValue(column))); };
        EquipmentView view;
        view.Rarity = ParseValue::String(row.GetValue("index_rarity"));
        view.OutlineColor = color("outline_color");
        view.BackingColor = color("backing_color");
        view.BottomPlateColor = color("bottom_plate_color");
        view.SuperManagerCardBackColor = color("super_manager_card_back_color");
        view.SuperManagerBackColor = color("super_manager_back_color");
        view.SuperManagerCardBackLevelColor = color("super_manager_card_back_level_color");
        view.SuperManagerCardGlowBackColor = color("super_manager_card_glow_back_color");
        view.SuperManagerCardGlowTopColor = color("super_manager_card_glow_top_color");
        view.BackgroundSprite = sprite("background_sprite");
        view.BackgroundMiniSprite = sprite("background_mini_sprite");
        view.SuperManagerCardPanelItemSprite = sprite("super_manager_card_panel_item_sprite");
        view.OkColor = ok;
        view.ErrorColor = error;
        view.IconNoneSprite = iconNone;
        view.BackgroundNoneSprite = backgroundNone;
        // The emplace copies the view, so every field has to be filled in before this point.
        if (!config->MapConfigs.emplace(view.Rarity, view).second) {
            engine::Debug::LogError("EquipmentSuperManagersViewParser >> the rarity " + view.Rarity + " is listed twice");
            return {false, nullptr};
        }
        // Keeps the rarities in the order of the table's rows, for users who need that sequence
        // rather than a lookup.
        config->Order.push_back(view.Rarity);
    }
    return {true, config};
}
