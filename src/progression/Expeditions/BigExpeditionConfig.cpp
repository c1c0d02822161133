/*
 * Reads the expeditions' balance from JSON and answers lookups in it. FromJson first fills the two
 * rarity lists and the reward tables, then checks them against each other, since a rarity's limits
 * make sense only beside the rewards they select. The lookups are linear scans that return
 * pointers into the config's own vectors, so a result holds only while the config lives and its
 * lists stay unchanged. Code after a Fail call relies on that call not returning.
 */
#include "progression/Expeditions/BigExpeditionConfig.h"

#include <array>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {

// Compares with what ToString prints, so names read from the asset and names in error messages
// agree. The match is exact and case-sensitive, and a reward type left out of kTypes cannot be
// named in the asset.
std::optional<::RewardType> ParseRewardType(std::string_view name) {
    static constexpr std::array kTypes{::RewardType::None,      ::RewardType::Chest,      ::RewardType::Boost,
                                       ::RewardType::MoneyHard, ::RewardType::Research,   ::RewardType::MoneySoft,
                                       ::RewardType::SuperBoost, ::RewardType::PointSeason, ::RewardType::ContinentCurrency,
                                       ::RewardType::SuperManager};
    for (auto type : kTypes)
        if (ToString(type) == name) return type;
    return std::nullopt;
}

// Both the "colors" object and each key in it are optional: whatever is absent keeps the white of
// ColorExpedition's defaults.
ColorExpedition ReadColors(const nlohmann::json& json, const std::string& where) {
    ColorExpedition colors;
    if (!Has(json, "colors")) return colors;
    const std::string at = Member(where, "colors");
    const auto& object = Object(json.at("colors"), at);
    auto read = [&](const char* key, engine::Color& color) {
        if (Has(object, key)) color = ReadColor(object.at(key), Member(at, key));
    };
    read("back", colors.backCoolor);
    read("title", colors.titleCoolor);
    read("quastion_mark", colors.quastionMarkColor);
    read("get_reward", colors.getRewardColor);
    return colors;
}

// Keeps the order of the asset, and serves both rarity lists, so they follow the same rules.
std::vector<ExpeditionRewards> ReadRarities(const nlohmann::json& json, const char* key, const std::string& where) {
    std::vector<ExpeditionRewards> list;
    const auto& items = Array(json, key, where, true);
    std::set<RarityObject> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string at = Item(Member(where, key), i);
        Object(items[i], at);
        ExpeditionRewards entry;
        entry.rewardType = Enum<RarityObject>(items[i], "rarity", at, ParseRarityObject);
        // Lookups by rarity stop at the first match, so a second entry of the same rarity could
        // never supply its settings.
        if (!seen.insert(entry.rewardType).second) Fail(Member(at, "rarity"), "rarity " + ToString(entry.rewardType) + " is listed twice");
        entry.textS = String(items[i], "text", at, std::string());
        entry.colorexpedition = ReadColors(items[i], at);
        entry.amountRewards = Int(items[i], "amount_rewards", at, 0);
        if (entry.amountRewards < 0) Fail(Member(at, "amount_rewards"), "a count below zero");
        entry.time = Number(items[i], "time", at, 0.0f);
        // The finite test is needed beside the sign test, because NaN < 0 is false and would pass.
        if (!std::isfinite(entry.time) || entry.time < 0) Fail(Member(at, "time"), "not a duration");
        entry.weight = Int(items[i], "weight", at, 0);
        // The rarity draw subtracts weights one after another, which works only when none is
        // negative. Zero is allowed and means the rarity is never drawn.
        if (entry.weight < 0) Fail(Member(at, "weight"), "a weight below zero");
        const auto& limits = Array(items[i], "limits", at);
        for (std::size_t l = 0; l < limits.size(); ++l) {
            const std::string here = Item(Member(at, "limits"), l);
            Object(limits[l], here);
            LiminValueExpedition limit;
            limit.rewardType = Enum<::RewardType>(limits[l], "reward_type", here, ParseRewardType);
            limit.LimitFrom = Int(limits[l], "from", here);
            limit.LimitTo = Int(limits[l], "to", here);
            if (limit.LimitTo < limit.LimitFrom) Fail(here, "\"to\" lies below \"from\"");
            // A reward type may appear in several limits. Rewards are drawn by picking a limit
            // entry, so a repeated type comes up more often, but Limit() gives every draw the
            // bounds of its first entry.
            entry.limitValueExpeditions.push_back(limit);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

const LiminValueExpedition* ExpeditionRewards::Limit(::RewardType type) const {
    for (const auto& limit : limitValueExpeditions)
        if (limit.rewardType == type) return &limit;
    return nullptr;
}

// Searches only expeditionRewards. A rarity drawn from m_ExpeditionRewardsNoChest therefore also
// takes its limits, base time and reward count from here.
const ExpeditionRewards* BigExpeditionConfig::GetConfigByType(RarityObject rarity) const {
    for (const auto& entry : expeditionRewards)
        if (entry.rewardType == rarity) return &entry;
    return nullptr;
}

const std::vector<RewardWeightConfig>* BigExpeditionConfig::GetRewardByRewardType(::RewardType type) const {
    for (const auto& entry : rewardTypeExpeditionConfigs)
        if (entry.rewardType == type) return &entry.Configs;
    return nullptr;
}

// The reward's type chooses the table and the id alone chooses the row; the row's own type is not
// compared.
const RewardWeightConfig* BigExpeditionConfig::GetRewardConfig(const RewardRef& reward) const {
    const auto* configs = GetRewardByRewardType(reward.Type());
    if (!configs) return nullptr;
    for (const auto& config : *configs)
        if (config.rewardRef.ID() == reward.ID()) return &config;
    return nullptr;
}

std::shared_ptr<BigExpeditionConfig> BigExpeditionConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto big = std::make_shared<BigExpeditionConfig>();
    big->weightHardmoney = Int(json, "weight_hardmoney", where, 0);
    big->hardCurencyIcon = String(json, "hard_curency_icon", where, std::string("hard_currency"));
    big->expeditionRewards = ReadRarities(json, "expedition_rewards", where);
    // Without a list of its own, the no-chest variant gets a copy of the main one, so both draw
    // the same rarities.
    big->m_ExpeditionRewardsNoChest =
        Has(json, "expedition_rewards_no_chest") ? ReadRarities(json, "expedition_rewards_no_chest", where) : big->expeditionRewards;

    const auto& types = Array(json, "reward_type_configs", where, true);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string at = Item(Member(where, "reward_type_configs"), i);
        Object(types[i], at);
        RewardTypeExpeditionConfigs entry;
        entry.rewardType = Enum<::RewardType>(types[i], "reward_type", at, ParseRewardType);
        // The entry joins the list only after its configs are read, so a hit here is an earlier
        // entry of the same type.
        if (big->GetRewardByRewardType(entry.rewardType)) Fail(Member(at, "reward_type"), ToString(entry.rewardType) + " is listed twice");
        const auto& configs = Array(types[i], "configs", at, true);
        for (std::size_t c = 0; c < configs.size(); ++c) {
            const std::string here = Item(Member(at, "configs"), c);
            Object(configs[c], here);
            RewardWeightConfig config;
            config.rewardRef = RewardRef(Enum<::RewardType>(configs[c], "type", here, ParseRewardType, entry.rewardType), Int(configs[c], "id", here));
            config.icon = String(configs[c], "icon", here);
            config.weight = Int(configs[c], "weight", here);
            entry.Configs.push_back(std::move(config));
        }
        big->rewardTypeExpeditionConfigs.push_back(std::move(entry));
    }

    // A rarity the draw can land on must have settings whose reward draw can finish.
    for (const auto* list : {&big->expeditionRewards, &big->m_ExpeditionRewardsNoChest})
        for (const auto& drawn : *list) {
            // The random rarity draw passes over None, so its entry in this list needs no
            // settings.
            if (drawn.rewardType == RarityObject::None && list == &big->m_ExpeditionRewardsNoChest) continue;
            const std::string at = Member(where, "expedition_rewards") + " " + ToString(drawn.rewardType);
            const ExpeditionRewards* entry = big->GetConfigByType(drawn.rewardType);
            if (!entry) Fail(at, "the rarity has no settings");
            std::set<::RewardType> distinct;
            // Set when a Boost limit exists: boosters may fill any number of slots, so the count
            // of distinct types stops mattering.
            bool repeats = false;
            for (const auto& limit : entry->limitValueExpeditions) {
                distinct.insert(limit.rewardType);
                if (limit.rewardType == ::RewardType::Boost) repeats = true;
                // Hard currency has no reward table, its amount being rolled from the limits
                // themselves; it still counts as a distinct type.
                if (limit.rewardType == ::RewardType::MoneyHard) continue;
                const auto* configs = big->GetRewardByRewardType(limit.rewardType);
                if (!configs) Fail(at, "no rewards of type " + ToString(limit.rewardType));
                // Tests the first limit of the type, the one the draw will use. With 0..900, a
                // reward of weight 600 meets it and one of weight 1000 does not.
                const LiminValueExpedition* first = entry->Limit(limit.rewardType);
                bool met = false;
                for (const auto& config : *configs) met = met || (config.weight >= first->LimitFrom && config.weight <= first->LimitTo);
                if (!met) Fail(at, "no " + ToString(limit.rewardType) + " reward within " + std::to_string(first->LimitFrom) + ".." + std::to_string(first->LimitTo));
            }
            // Types other than Boost come at most once per expedition. Three rewards from limits
            // on MoneyHard and Research alone fail here, as only two slots could be filled; adding
            // a Boost limit makes them pass.
            if (entry->rewardType != RarityObject::None && entry->amountRewards > 0 && !repeats &&
                static_cast<int>(distinct.size()) < entry->amountRewards)
                Fail(at, std::to_string(entry->amountRewards) + " rewards need as many reward types or a booster limit");
        }
    return big;
}
