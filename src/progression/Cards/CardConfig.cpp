/*
 * Loads the card catalogue and its level tables from JSON, refusing bad content at load so that
 * the lookups can stay simple. FromJson reads the level tables first, then the cards, which refer
 * to a table by name and share it. The lookups rely on two orders checked here: a card's id is its
 * position in the list, and a row's level is its position in the table.
 */
#include "progression/Cards/CardConfig.h"

#include <algorithm>
#include <array>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

// Out-of-range levels use the nearest row: with 10 rows, level 12 reads row 9 and level -1 reads
// row 0. The table must not be empty, as the clamp would then have an upper bound of -1;
// ReadLevels ensures this for loaded tables.
const CardLevelInfo& CardLevelConfig::operator[](int level) const {
    const int last = static_cast<int>(levels_info.size()) - 1;
    return levels_info[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

// Indexes directly instead of searching, which works only while ids equal positions. The pointer
// leads into configs and is valid only until that list changes.
const CardConfig* BigCardConfig::GetConfig(int card_id) const {
    if (card_id < 0 || static_cast<std::size_t>(card_id) >= configs.size()) return nullptr;
    return &configs[static_cast<std::size_t>(card_id)];
}

namespace {

std::optional<CardBonus> ParseCardBonus(std::string_view name) {
    if (name == "None") return CardBonus::None;
    if (name == "TotalIncome") return CardBonus::TotalIncome;
    return std::nullopt;
}

std::shared_ptr<const CardLevelConfig> ReadLevels(const nlohmann::json& rows, const std::string& where) {
    if (!rows.is_array()) Fail(where, "is not a list of level rows");
    // The locked row and level 1 at least: every group starts with its first card at level 1.
    if (rows.size() < 2) Fail(where, "needs the locked row and level 1 at least");
    auto table = std::make_shared<CardLevelConfig>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = Item(where, i);
        const auto& r = rows[i];
        // Shape and number types are checked before any get, and the short-circuit order keeps
        // r[0] to r[3] from being read on a row that is too short.
        if (!r.is_array() || r.size() != 4 || !r[0].is_number_integer() || !r[1].is_number_integer() || !r[2].is_number() || !r[3].is_number())
            Fail(row, "is not [level, treshold, value, bonus_value]");
        CardLevelInfo info(r[0].get<int>(), r[1].get<int>(), r[2].get<float>(), r[3].get<float>());
        // Rows must run 0, 1, 2 and so on without gaps, because the level is used as an index: a
        // row starting with 4 at position 3 is refused.
        if (info.level != static_cast<int>(i)) Fail(row, "describes level " + std::to_string(info.level) + " in the place of level " + std::to_string(i));
        if (info.treshold < 1) Fail(row, "treshold " + std::to_string(info.treshold) + " is below 1");
        // Tested after narrowing to float, so a positive number too small for a float, which
        // becomes 0, is refused as well.
        if (!(info.value > 0) || !(info.bonus_value > 0)) Fail(row, "multipliers must be above 0");
        table->levels_info.push_back(info);
    }
    return table;
}

}  // namespace

std::shared_ptr<BigCardConfig> BigCardConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    const std::string levelsWhere = Member(where, "levels");
    // The presence test must come first, since operator[] on a const JSON object may not be used
    // with a missing key.
    if (!Has(json, "levels")) Fail(where, "\"levels\" missing");
    const auto& levels = Object(json["levels"], levelsWhere);
    std::map<std::string, std::shared_ptr<const CardLevelConfig>> tables;
    for (const auto& [name, rows] : levels.items()) tables[name] = ReadLevels(rows, Member(levelsWhere, name));

    auto catalogue = std::make_shared<BigCardConfig>();
    const auto& list = Array(json, "configs", where, true);
    // Indexed by the number of the ProductionGroup, so those numbers must lie within 0 to 2;
    // another group needs a larger array.
    std::array<bool, 3> groups{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string item = Item(Member(where, "configs"), i);
        const auto& entry = Object(list[i], item);
        CardConfig card;
        card.card_id = Int(entry, "card_id", item);
        // Keeps the rule GetConfig depends on: inserting a card in the middle means renumbering
        // all that follow.
        if (card.card_id != static_cast<int>(i)) Fail(Member(item, "card_id"), std::to_string(card.card_id) + " stands at position " + std::to_string(i));
        card.key.group = Enum<ProductionGroup>(entry, "group", item, ParseProductionGroup);
        card.key.id = Int(entry, "id", item);
        card.sex = Enum<Sex>(entry, "sex", item, ParseSex);
        // The sex is held both in the card and in its key, and both are set from the one JSON
        // field so they agree.
        card.key.sex = card.sex;
        card.card_name = String(entry, "card_name", item);
        card.preview = String(entry, "preview", item);
        card.rarity = Enum<RarityObject>(entry, "rarity", item, ParseRarityObject);
        if (card.rarity != RarityObject::Legendary && card.rarity != RarityObject::Zedo && card.rarity != RarityObject::Rare &&
            card.rarity != RarityObject::Common)
            Fail(Member(item, "rarity"), "a card is Legendary, Zedo, Rare or Common");
        card.bonus_type = Enum<CardBonus>(entry, "bonus_type", item, ParseCardBonus, CardBonus::None);
        const std::string table = String(entry, "levels_config", item);
        auto found = tables.find(table);
        if (found == tables.end()) Fail(Member(item, "levels_config"), "\"" + table + "\" is not among the tables of \"levels\"");
        // Cards naming the same table share one read-only instance.
        card.levels_config = found->second;
        groups[static_cast<std::size_t>(card.key.group)] = true;
        catalogue->configs.push_back(std::move(card));
    }
    // Runs after all cards are read, as only then is it known whether a group was left without
    // one.
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!groups[g]) Fail(Member(where, "configs"), "no card of the group " + ToString(static_cast<ProductionGroup>(g)));
    return catalogue;
}
