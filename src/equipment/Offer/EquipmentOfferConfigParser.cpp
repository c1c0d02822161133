/*
 * Parses the two offer tables: one gives each offer's rewards and timing, the other its look, and
 * both are keyed by the offer index. In the first table an offer may span several rows, with a
 * blank index continuing the offer above; in the second each row stands alone. Bad single values
 * are logged and replaced by defaults, while an exception during parsing is caught and fails the
 * table.
 */
#include "equipment/Offer/EquipmentOfferConfigParser.h"

#include <algorithm>
#include <exception>

#include "core/TextLocalizer.h"
#include "data/CSVMaster.h"
#include "equipment/Items/EquipmentBundleAssets.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "world/Rewards/RewardConfiguratorsController.h"

using Utility::Datas::Result;
using C = EquipmentSuperManagersConstants;

namespace {
std::string Cell(const CSVParser::TableRow& row, const char* column) { return CSVParser::ParseValue::String(row.GetValue(column)); }
}  // namespace

Result<std::shared_ptr<EquipmentOfferConfigs>> EquipmentOfferConfigParser::Parse(const std::string& text) {
    auto config = std::make_shared<EquipmentOfferConfigs>();
    // Without configurators parsing goes on: offers keep their timing and reward descriptions, but
    // each Reward stays null.
    auto* configurators = RewardConfiguratorsController::Instance();
    if (!configurators) engine::Debug::LogError("EquipmentOfferConfigParser >> no reward configurators: the offers give nothing");
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        // Carries the last index seen from row to row, so it has to live outside the loop.
        std::string current;
        int rowNumber = 0;
        // A column the header lacks would read as its first one.
        for (const char* column : {"index_offer", "reward_type", "reward_island", "reward_subType", "reward_amount", "type_offer"}) {
            const CSVParser::TableHeaderValues& header = table.HeaderValues();
            if (header.GetColumnName(header.GetColumnIndex(column)) != column) {
                engine::Debug::LogError(std::string("EquipmentOfferConfigParser >> the table has no column ") + column);
                return {false, nullptr};
            }
        }
        for (const CSVParser::TableRow& row : table.Rows()) {
            // Counted before any skip, so the number in logs and reward origins is the row's place
            // in the table, starting at 1.
            ++rowNumber;
            RewardConfig reward(Cell(row, "reward_type"), Cell(row, "reward_island"), Cell(row, "reward_subType"), Cell(row, "reward_amount"));
            reward.SetOrigin(GetConfigName(), rowNumber);
            const std::string index = Cell(row, "index_offer");
            // Rows with the indexes A, blank, B, A give offer A three rewards and offer B one.
            if (!index.empty()) current = index;
            if (current.empty()) {
                engine::Debug::LogError("EquipmentOfferConfigParser >> row " + std::to_string(rowNumber) + " belongs to no offer: skipped");
                continue;
            }
            // Looked up again for each row, because adding an offer can move the others and leave
            // an older pointer dangling.
            OfferConfigCollection* offer = config->Find(current);
            // Type, continent count and times are taken from the offer's first row only; later
            // rows just add rewards.
            if (!offer) {
                OfferConfigCollection fresh;
                const std::string type = Cell(row, "type_offer");
                // An empty type quietly leaves IAppType::None; an unknown one does the same but is
                // logged.
                if (auto product = ParseIAppType(type)) fresh.TypeOffer = *product;
                else if (!type.empty()) engine::Debug::LogError("EquipmentOfferConfigParser >> offer " + current + ": no product " + type);
                fresh.CountCompletedMineContinent = row.GetValue<int>("count_completed_mine_continent", 0);
                fresh.TimeShowOffer = row.GetValue<float>("time_show_offer", 0);
                fresh.TimeRestartOffer = row.GetValue<float>("time_restart_offer", 0);
                fresh.TimeOffsetOffer = row.GetValue<float>("time_offset_offer", 0);
                if (fresh.TimeRestartOffer <= 0)
                    engine::Debug::LogWarning("EquipmentOfferConfigParser >> offer " + current + " has no period: it shows once and does not come back");
                // The fresh offer is moved into the list first, and the pointer is then taken to
                // the stored one, so that the reward below lands in the config and not in the
                // local.
                config->MapConfigs.emplace_back(current, std::move(fresh));
                offer = &config->MapConfigs.back().second;
            }
            EquipmentRewardCollection entry;
            entry.Config = reward;
            // The entry is added even when no reward could be made, so users of the list must be
            // ready for a null Reward.
            entry.Reward = configurators ? configurators->ConfigureReward(reward) : nullptr;
            entry.Prefab = EquipmentBundleAssets::FindObject(C::WindowBundle, Cell(row, "shop_offer_prefab"));
            offer->EquipmentRewardCollections.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        // Offers gathered before the exception are discarded with the config, so a half-read table
        // is not handed on.
        engine::Debug::LogError(std::string("EquipmentOfferConfigParser >> ") + error.what());
        return {false, nullptr};
    }
    return {true, config};
}

engine::Color EquipmentOfferViewConfigParser::ReadColor(const std::string& text) {
    if (auto color = ui::RichText::ParseColor(text)) return *color;
    engine::Debug::LogError("Failed to get color from hex " + text);
    return engine::Color{1, 1, 1, 1};
}

// Splits the text at each hyphen: X-Y gives X as the upper colour and Y as the lower.
EquipmentColorRange EquipmentOfferViewConfigParser::ReadColorRange(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The remainder after the last hyphen is added even when there was no hyphen, so parts has at
    // least one entry and parts[0] exists.
    parts.push_back(text.substr(from));
    // Extra colours are reported but do not stop the parsing; the first two are used.
    if (parts.size() > 2) engine::Debug::LogError("Contains more than two colors");
    // One colour alone paints both ends.
    const engine::Color upper = ReadColor(parts[0]);
    const engine::Color lower = parts.size() > 1 ? ReadColor(parts[1]) : upper;
    // The range takes its lower end first, the reverse of the order in the text.
    return EquipmentColorRange(lower, upper);
}

// Unlike the parser of the offers' contents, it makes no link between neighbouring rows, and a
// failed result carries a null config.
Result<std::shared_ptr<EquipmentOfferViewConfigs>> EquipmentOfferViewConfigParser::Parse(const std::string& text) {
    auto config = std::make_shared<EquipmentOfferViewConfigs>();
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        for (const CSVParser::TableRow& row : table.Rows()) {
            const std::string index = Cell(row, "index_offer");
            // A blank index does not continue the row above here; the row is left out.
            if (index.empty()) continue;
            EquipmentOfferViewConfig view;
            view.TitleText = TextLocalizer::Localize(Cell(row, "title_text_key"));
            view.BottomDescription = TextLocalizer::Localize(Cell(row, "bottom_description_key"));
            view.OfferCraftsmanBuy = TextLocalizer::Localize(Cell(row, "offer_craftsman_buy"));
            view.CloseButtonColor = ReadColor(Cell(row, "close_button_color"));
            view.TitleRibbonColor = ReadColor(Cell(row, "title_ribbon_color"));
            view.OutlineTitleTextColor = ReadColor(Cell(row, "outline_title_text_color"));
            view.BottomPanelColor = ReadColor(Cell(row, "bottom_panel_color"));
            view.MainDescriptionFonColor = ReadColor(Cell(row, "main_description_fon_color"));
            view.MainDescriptionOutlineColor = ReadColor(Cell(row, "main_description_outline_color"));
            view.GradientColor = ReadColorRange(Cell(row, "gradient_color"));
            view.BackColor = ReadColorRange(Cell(row, "back_color"));
            view.MainIcon = EquipmentBundleAssets::Find(C::SpriteBundle, Cell(row, "main_icon"));
            view.BackPattern = EquipmentBundleAssets::Find(C::SpriteBundle, Cell(row, "back_pattern"));
            view.MainDescriptionLogoPrefab = EquipmentBundleAssets::FindObject(C::WindowBundle, Cell(row, "main_description_logo_prefab"));
            // The column shop_offer_prefab names the shop card in this table, while in the
            // contents table it names the logo of a single reward.
            view.EquipmentOffer = EquipmentBundleAssets::FindObject(C::WindowBundle, Cell(row, "shop_offer_prefab"));
            // A repeated index replaces the earlier view without an error, so the last row wins.
            config->MapConfigs[index] = std::move(view);
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("EquipmentOfferViewConfigParser >> ") + error.what());
        return {false, nullptr};
    }
    return {true, config};
}
