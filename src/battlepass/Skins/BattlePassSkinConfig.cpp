/*
 * Parses the skin table from JSON text, one entry at a time. ReadEntry fills a default-built
 * config through helpers that skip missing or null members and throw on a value they cannot
 * convert. FromJsonText catches that and returns null with a reason, so no partly read table gets
 * out.
 */
#include "battlepass/Skins/BattlePassSkinConfig.h"

#include <nlohmann/json.hpp>

namespace {

template <typename T>
void ReadSkinField(const nlohmann::json& j, const char* key, T& field) {
    // Null counts as missing, since get_to would throw on it.
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
}

// A colour is {"r", "g", "b", "a"}, each 0 to 1; a missing component is 0.
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& color) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw std::invalid_argument(std::string("\"") + key + "\" is not a colour object");
    // Read into a local first, so a bad component leaves the caller's colour untouched. A colour
    // with only r set to 1 gets alpha 0 and is fully transparent.
    engine::Color c{0, 0, 0, 0};
    ReadSkinField(*it, "r", c.r);
    ReadSkinField(*it, "g", c.g);
    ReadSkinField(*it, "b", c.b);
    ReadSkinField(*it, "a", c.a);
    color = c;
}

void ReadEntry(const nlohmann::json& j, BattlePassSkinConfig& config) {
    if (!j.is_object()) throw std::invalid_argument("a skin entry is not an object");
    ReadSkinField(j, "pass_id", config.m_Id);
    ReadSkinField(j, "use_pattern", config.m_IsUserPattern);
    ReadSkinField(j, "show_shine_level", config.m_IsShowShineLevel);
// Each row of the list expands to one read, pairing a JSON key with its field.
#define BP_SKIN_READ_COLOR(json, name) ReadColor(j, json, config.m_##name);
    BATTLE_PASS_SKIN_COLORS(BP_SKIN_READ_COLOR)
#undef BP_SKIN_READ_COLOR
    ReadSkinField(j, "label", config.m_Label);
#define BP_SKIN_READ_NAME(json, field, ...) ReadSkinField(j, json, config.m_##field);
    BATTLE_PASS_SKIN_LABEL_SPRITES(BP_SKIN_READ_NAME)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(BP_SKIN_READ_NAME)
    BATTLE_PASS_SKIN_OTHER_NAMES(BP_SKIN_READ_NAME)
    BATTLE_PASS_SKIN_TEXTS(BP_SKIN_READ_NAME)
#undef BP_SKIN_READ_NAME
}

}  // namespace

std::shared_ptr<AllBattlePassSkinConfig> AllBattlePassSkinConfig::FromJsonText(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AllBattlePassSkinConfig> {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions off, bad text gives a discarded value instead of a throw.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("the root is not an object");
    auto table = std::make_shared<AllBattlePassSkinConfig>();
    auto all = root.find("allConfigs");
    // A missing list is an empty table, not a failure.
    if (all == root.end() || all->is_null()) return table;
    if (!all->is_array()) return fail("\"allConfigs\" is not a list");
    for (std::size_t i = 0; i < all->size(); ++i) {
        BattlePassSkinConfig entry;
        try {
            ReadEntry((*all)[i], entry);
        } catch (const std::exception& e) {
            // One bad entry refuses the whole table; the index counts from 0, so the second entry
            // is reported as entry 1.
            return fail("entry " + std::to_string(i) + ": " + e.what());
        }
        table->m_Configs.push_back(std::move(entry));
    }
    return table;
}
