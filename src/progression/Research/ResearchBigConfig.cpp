/*
 * Turns the research lab's JSON into a checked ResearchBigConfig and answers the price and lookup
 * questions asked of it. FromJson reads the point prices first, then each island's tree, then each
 * research in that tree, and carries a path text along so that a Fail names the exact entry. The
 * lines after a Fail take its check as passed, for example by reading the number or dereferencing
 * the group, so Fail must not return. The lookups search the trees in file order.
 */
#include "progression/Research/ResearchBigConfig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;
using Utility::Datas::BigIntegerWrapper;

namespace {
// The names accepted in a research's "type". A ResearchType without a row here cannot be named in
// the JSON, because ParseResearchType finds nothing for it.
constexpr std::pair<const char*, ResearchType> kTypes[] = {
    {"FirstMineIncomeIncrease", ResearchType::FirstMineIncomeIncrease},
    {"AdBoostTimeIncrease", ResearchType::AdBoostTimeIncrease},
    {"NewManagerShaftCostDecrease", ResearchType::NewManagerShaftCostDecrease},
    {"SecondMineIncomeIncrease", ResearchType::SecondMineIncomeIncrease},
    {"RockBarrierCostDecrease", ResearchType::RockBarrierCostDecrease},
    {"NewManagerElevatorCostDecrease", ResearchType::NewManagerElevatorCostDecrease},
    {"ThirdMineIncomeIncrease", ResearchType::ThirdMineIncomeIncrease},
    {"AdBoostIncomeIncrease", ResearchType::AdBoostIncomeIncrease},
    {"NewManagerWarehouseCostDecrease", ResearchType::NewManagerWarehouseCostDecrease},
    {"AllMinesIncomeIncrease", ResearchType::AllMinesIncomeIncrease},
    {"FourthMineIncomeIncrease", ResearchType::FourthMineIncomeIncrease},
    {"FifthMineIncomeIncrease", ResearchType::FifthMineIncomeIncrease},
    {"RockBarrierTimeDecrease", ResearchType::RockBarrierTimeDecrease},
    {"GetPrestigueCostDecrease", ResearchType::GetPrestigueCostDecrease},
    {"PassiveIncomeIncrease", ResearchType::PassiveIncomeIncrease},
    {"MaxTimeAdBoost", ResearchType::MaxTimeAdBoost},
    {"None", ResearchType::None},
};
// The names accepted in "m_TypesBoostInteract". "None" can be written out, and it is also what
// FromJson passes as the fallback for that field.
constexpr std::pair<const char*, TypeBoostInteract> kInteracts[] = {
    {"None", TypeBoostInteract::None},
    {"MoveSpeed", TypeBoostInteract::MoveSpeed},
    {"WorkSpeed", TypeBoostInteract::WorkSpeed},
    {"SlowdownEffectTime", TypeBoostInteract::SlowdownEffectTime},
    {"CheapeningManagers", TypeBoostInteract::CheapeningManagers},
    {"CheapeningUpgrade", TypeBoostInteract::CheapeningUpgrade},
    {"AccelerationCooldownManagers", TypeBoostInteract::AccelerationCooldownManagers},
    {"LoadCapacity", TypeBoostInteract::LoadCapacity},
};
}  // namespace

// Compares the whole name, letter case included, and gives nullopt for an unknown one, leaving it
// to the caller to decide whether that is an error.
std::optional<ResearchType> ParseResearchType(std::string_view name) {
    for (const auto& [text, value] : kTypes)
        if (name == text) return value;
    return std::nullopt;
}

std::optional<TypeBoostInteract> ParseTypeBoostInteract(std::string_view name) {
    for (const auto& [text, value] : kInteracts)
        if (name == text) return value;
    return std::nullopt;
}

// Walks `count` entries of the table, starting at the one for the next point. With prices {100,
// 150}, obtained 0 and count 3 it adds 100 + 150 + 150 = 400; with obtained 1 it gives 450. A
// count of zero or less, or an empty table, costs 0.
BigIntegerWrapper ResearchPriceConfig::GetPrice(int obtained, int count) const {
    BigIntegerWrapper total(0);
    if (count <= 0 || prices.empty()) return total;
    const long long last = static_cast<long long>(prices.size()) - 1;
    for (int k = 0; k < count; ++k) {
        // The sum is made in long long, so a large `obtained` cannot overflow int. The clamp
        // repeats the last entry past the end of the table and reads entry 0 for a negative
        // `obtained`.
        const long long at = std::clamp(static_cast<long long>(obtained) + k, 0LL, last);
        // Truncating per entry matters for fractions: two points at 10.6 cost 10 + 10 = 20, not
        // 21.
        total += BigIntegerWrapper(std::trunc(prices[static_cast<std::size_t>(at)]));
    }
    return total;
}

// Drops the fraction, so 200.9 is charged as 200; ResetPrice in contrast hands out its double
// unchanged.
BigIntegerWrapper ResearchBigConfig::Reset_priceAll() const { return BigIntegerWrapper(std::trunc(reset_priceAll)); }

// The pointer leads into researchConfigIsland and is good only while that vector is not changed.
const ResearchConfigIsland* ResearchBigConfig::GetIsland(Island island) const {
    for (const auto& entry : researchConfigIsland)
        if (entry.island == island) return &entry;
    return nullptr;
}

// Hands out shared ownership, so a caller can hold on to a research independently of this config.
// An island without a tree is logged, while an id missing from an existing tree gives null
// silently.
ResearchConfigPtr ResearchBigConfig::CurrentGetConfig(int id, Island island) const {
    const ResearchConfigIsland* tree = GetIsland(island);
    if (!tree) {
        engine::Debug::LogError("ResearchBigConfig >>> config is null at id " + std::to_string(id) + ", island " + ToString(island));
        return nullptr;
    }
    for (const auto& config : tree->configs)
        if (config && config->id == id) return config;
    return nullptr;
}

namespace {
// Keeps the order and any repeats of the list. The controller's per-island sums add a value once
// for each matching entry, so an island named twice counts twice.
std::vector<Island> Islands(const nlohmann::json& json, const char* key, const std::string& where) {
    std::vector<Island> islands;
    const auto& list = Array(json, key, where);
    for (std::size_t i = 0; i < list.size(); ++i) islands.push_back(ReadIsland(list[i], Item(Member(where, key), i)));
    return islands;
}
}  // namespace

std::shared_ptr<ResearchBigConfig> ResearchBigConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto big = std::make_shared<ResearchBigConfig>();
    const std::string pricesAt = Member(where, "prices");
    // The point prices sit in an object "prices" which itself holds a list "prices"; at() throws
    // if the outer key is missing.
    const auto& prices = Object(json.at("prices"), pricesAt);
    const auto& table = Array(prices, "prices", pricesAt, true);
    // GetPrice answers 0 for an empty table, which would make every point free.
    if (table.empty()) Fail(Member(pricesAt, "prices"), "the point price table is empty");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string at = Item(Member(pricesAt, "prices"), i);
        if (!table[i].is_number()) Fail(at, "not a price");
        const double price = table[i].get<double>();
        // The finite test is needed beside the sign test, since a NaN is not less than 0 and would
        // slip through.
        if (!std::isfinite(price) || price < 0) Fail(at, "not a price");
        big->prices.prices.push_back(price);
    }
    big->prices.hard_price = Number(prices, "hard_price", pricesAt);
    if (!std::isfinite(big->prices.hard_price) || big->prices.hard_price < 0) Fail(Member(pricesAt, "hard_price"), "not a price");
    big->reset_price = Number(json, "reset_price", where);
    big->reset_priceAll = Number(json, "reset_priceAll", where);
    if (!std::isfinite(big->reset_price) || big->reset_price < 0) Fail(Member(where, "reset_price"), "not a price");
    if (!std::isfinite(big->reset_priceAll) || big->reset_priceAll < 0) Fail(Member(where, "reset_priceAll"), "not a price");
    big->m_IconNotification = String(json, "m_IconNotification", where, std::string());

    // Both sets live outside the tree loop, so an id used on one island cannot come back on
    // another. The controller relies on this: it looks a research up by id alone.
    std::set<int> ids;
    std::set<Island> islands;
    const auto& trees = Array(json, "researchConfigIsland", where, true);
    for (std::size_t t = 0; t < trees.size(); ++t) {
        const std::string treeAt = Item(Member(where, "researchConfigIsland"), t);
        Object(trees[t], treeAt);
        ResearchConfigIsland tree;
        tree.island = ReadIsland(trees[t].at("Island"), Member(treeAt, "Island"));
        // GetIsland stops at the first match, so a second tree for the same island could never be
        // reached.
        if (!islands.insert(tree.island).second) Fail(Member(treeAt, "Island"), "island " + ToString(tree.island) + " has two trees");
        tree.research_icon = String(trees[t], "research_icon", treeAt);
        const auto& configs = Array(trees[t], "configs", treeAt, true);
        for (std::size_t c = 0; c < configs.size(); ++c) {
            const std::string at = Item(Member(treeAt, "configs"), c);
            Object(configs[c], at);
            auto config = std::make_shared<ResearchIslandConfig>();
            config->continent = tree.island;
            config->id = Int(configs[c], "id", at);
            if (!ids.insert(config->id).second) Fail(Member(at, "id"), "research id " + std::to_string(config->id) + " is listed twice");
            config->type = Enum<ResearchType>(configs[c], "type", at, ParseResearchType);
            // Only the exact text "Decrease" selects Decrease; any other text, or none, means
            // Increase.
            config->logic = String(configs[c], "logic", at, std::string("Increase")) == "Decrease" ? EffectLogic::Decrease : EffectLogic::Increase;
            config->islandImproved = Islands(configs[c], "islandImproved", at);
            config->icon = String(configs[c], "icon", at);
            config->arrow = String(configs[c], "arrow", at, std::string("research_arrow"));
            config->locker = String(configs[c], "locker", at, std::string("research_locker"));
            config->openLock = String(configs[c], "openLock", at, std::string("research_open_lock"));
            // Falls back to the tree's own point icon, which is why research_icon is read before
            // the researches.
            config->iconPrice = String(configs[c], "iconPrice", at, tree.research_icon);
            config->desc_text = String(configs[c], "desc_text", at);
            config->bonus_text = String(configs[c], "bonus_text", at);
            const auto& steps = Array(configs[c], "prices", at, true);
            const auto& values = Array(configs[c], "values", at, true);
            // Prices and values are paired by position: a research's level is the index of its
            // current value, so both lists must have the same length.
            if (steps.size() != values.size()) Fail(Member(at, "values"), "needs one value per price");
            if (steps.size() < 2) Fail(Member(at, "prices"), "a research needs at least two steps");
            for (std::size_t s = 0; s < steps.size(); ++s) {
                const std::string stepAt = Item(Member(at, "prices"), s);
                // The type is tested first because get would throw on text. The upper limit of
                // 1000000000 keeps the price within the int it is stored in.
                if (!steps[s].is_number_integer() || steps[s].get<long long>() < 0 || steps[s].get<long long>() > 1000000000)
                    Fail(stepAt, "not a price in points");
                config->prices.push_back(steps[s].get<int>());
                const std::string valueAt = Item(Member(at, "values"), s);
                // Unlike a price, a percentage may be negative or fractional.
                if (!values[s].is_number() || !std::isfinite(values[s].get<double>())) Fail(valueAt, "not a percentage");
                config->values.push_back(values[s].get<float>());
            }
            for (const auto& name : Strings(configs[c], "m_WorkerTypes", at)) {
                auto group = ParseProductionGroup(name);
                if (!group) Fail(Member(at, "m_WorkerTypes"), "unknown group \"" + name + "\"");
                config->m_WorkerTypes.push_back(*group);
            }
            config->m_TypesBoostInteract =
                Enum<TypeBoostInteract>(configs[c], "m_TypesBoostInteract", at, ParseTypeBoostInteract, TypeBoostInteract::None);
            // A colour that is left out keeps the default of ResearchIslandConfig.
            if (Has(configs[c], "badColor")) config->badColor = ReadColor(configs[c]["badColor"], Member(at, "badColor"));
            if (Has(configs[c], "goodColor")) config->goodColor = ReadColor(configs[c]["goodColor"], Member(at, "goodColor"));
            if (Has(configs[c], "lineGoodColor")) config->lineGoodColor = ReadColor(configs[c]["lineGoodColor"], Member(at, "lineGoodColor"));
            if (Has(configs[c], "lineBadColor")) config->lineBadColor = ReadColor(configs[c]["lineBadColor"], Member(at, "lineBadColor"));
            // The tree stores pointers to const, so a research can no longer be changed through it
            // once it is added here.
            tree.configs.push_back(std::move(config));
        }
        big->researchConfigIsland.push_back(std::move(tree));
    }
    return big;
}
