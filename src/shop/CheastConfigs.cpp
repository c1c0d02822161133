/*
 * Reads the chest table one entry at a time, so that one bad chest does not cost the others.
 * ReadOne checks a single entry and throws on the first broken rule; Read catches that, logs it
 * and goes on with the next entry. Duplicate ids are caught in Read, since only it sees the whole
 * list. LoadBuiltIn just fetches the text and hands it over.
 */
#include "shop/CheastConfigs.h"

#include <cmath>
#include <exception>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {

constexpr const char* kPrefix = "CheastConfigs >>> ";

RarityObject ReadRarity(const nlohmann::json& node, const char* key, const std::string& where) {
    return Enum<RarityObject>(node, key, where, ParseRarityObject);
}

// Builds one chest or throws; a partly filled config never leaves this function. The path in at
// goes into each error, so the log points to the exact entry and field.
CheastConfig ReadOne(const nlohmann::json& node, const std::string& at) {
    Object(node, at);
    CheastConfig config;
    config.id = Int(node, "id", at);
    if (config.id < 0) Fail(Member(at, "id"), "below 0");
    config.sprites = Strings(node, "sprites", at, true);
    if (config.sprites.empty()) Fail(Member(at, "sprites"), "no picture");
    // The first picture stands in when no event icon is given. This must stay below the check for
    // an empty list, as front() on an empty vector is undefined.
    config.special_event_icon = String(node, "special_event_icon", at, config.sprites.front());
    config.cheast_name = String(node, "cheast_name", at);
    config.cheastNameLocalization = String(node, "cheastNameLocalization", at);
    config.price = Int(node, "price", at);
    if (config.price < 0) Fail(Member(at, "price"), "below 0");
    config.rarity = ReadRarity(node, "rarity", at);
    config.cards_per_chest = Int(node, "cards_per_chest", at);
    config.different_card_types = Int(node, "different_card_types", at);
    // Each card type needs at least one card: 10 cards of 3 types pass, 3 cards of 5 types do not.
    if (config.cards_per_chest < 1 || config.different_card_types < 1 || config.different_card_types > config.cards_per_chest)
        Fail(at, "cards_per_chest must be at least different_card_types, and both at least 1");
    config.legendary_chance = Number(node, "legendary_chance", at, 0.0f);
    // The chance is on a scale of 0 to 100, not 0 to 1; a missing one counts as 0.
    if (!std::isfinite(config.legendary_chance) || config.legendary_chance < 0 || config.legendary_chance > 100)
        Fail(Member(at, "legendary_chance"), "not a percentage");
    const auto& values = Array(node, "values", at, true);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string v = Item(Member(at, "values"), i);
        Object(values[i], v);
        RarityValues entry;
        entry.rarity = ReadRarity(values[i], "rarity", v);
        entry.promice = Int(values[i], "promice", v, 0);
        entry.weight = Number(values[i], "weight", v, 0.0f);
        // The weights are only checked one by one: they need not add up to any total, and 0 is
        // allowed.
        if (entry.promice < 0 || !std::isfinite(entry.weight) || entry.weight < 0) Fail(v, "a negative promise or weight");
        config.values.push_back(entry);
    }
    return config;
}

}  // namespace

std::vector<CheastConfig> CheastConfigs::Read(const std::string& text, const std::string& where) {
    std::vector<CheastConfig> configs;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order of these tests matters: the list may be looked up by key only once the value is
    // known to be an object that contains it.
    if (json.is_discarded() || !json.is_object() || !json.contains("cheasts") || !json["cheasts"].is_array()) {
        engine::Debug::LogError(std::string(kPrefix) + where + ": not an object with a \"cheasts\" list; no chest");
        return configs;
    }
    std::set<int> ids;
    const auto& list = json["cheasts"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Item(Member(where, "cheasts"), i);
        try {
            CheastConfig config = ReadOne(list[i], at);
            // The first chest with an id wins. An entry that failed in ReadOne never got here, so
            // its id is still free for a later one.
            if (!ids.insert(config.id).second) Fail(Member(at, "id"), "taken by an earlier chest");
            configs.push_back(std::move(config));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(kPrefix) + e.what() + "; the chest is left out");
        }
    }
    return configs;
}

std::vector<CheastConfig> CheastConfigs::LoadBuiltIn() {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        engine::Debug::LogError(std::string(kPrefix) + AssetName + " is missing: no chest");
        return {};
    }
    return Read(*text, AssetName);
}
