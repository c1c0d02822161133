/*
 * Builds the booster catalogue from parsed JSON and looks entries up by id. Boosters are read
 * first, because the groups of a super booster name them by id and are resolved against the list
 * already filled. The finished groups share the very objects held in that list, so a booster has
 * one description however many groups offer it.
 */
#include "progression/Boosters/BigBoosterConfig.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

// Walks the list from the front and skips null entries. An unknown id gives null, which the group
// check below relies on.
BoosterConfigPtr BigBoosterConfig::GetConfig(int id) const {
    for (const auto& config : configs)
        if (config && config->id == id) return config;
    return nullptr;
}

std::shared_ptr<const SuperBoosterConfig> BigBoosterConfig::GetSuperConfig(int id) const {
    for (const auto& config : super_booster_configs)
        if (config && config->id == id) return config;
    return nullptr;
}

// The text passed as where grows with the nesting, so a message can point at the exact entry and
// field.
std::shared_ptr<BigBoosterConfig> BigBoosterConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto big = std::make_shared<BigBoosterConfig>();
    const auto& configs = Array(json, "configs", where, true);
    std::set<int> ids;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const std::string at = Item(Member(where, "configs"), i);
        Object(configs[i], at);
        auto config = std::make_shared<BoosterConfig>();
        config->id = Int(configs[i], "id", at);
        // The insert reports false when the id is already in the set. Super boosters use a set of
        // their own, so booster 1 and super booster 1 can exist side by side.
        if (!ids.insert(config->id).second) Fail(Member(at, "id"), "booster id " + std::to_string(config->id) + " is listed twice");
        config->value = Enum<BoosterValue>(configs[i], "value", at, ParseBoosterValue);
        config->time = Number(configs[i], "time", at);
        // The finite test is needed as well, because NaN < 0 is false and would slip through. A
        // time of 0 is accepted.
        if (!std::isfinite(config->time) || config->time < 0) Fail(Member(at, "time"), "not a duration");
        config->icon = String(configs[i], "icon", at);
        config->price = Number(configs[i], "price", at, 0.0f);
        config->awesome = Enum<BoosterAwesomeness>(configs[i], "awesome", at, ParseBoosterAwesomeness, BoosterAwesomeness::Poor);
        big->configs.push_back(std::move(config));
    }
    const auto& supers = Array(json, "super_booster_configs", where);
    std::set<int> superIds;
    for (std::size_t i = 0; i < supers.size(); ++i) {
        const std::string at = Item(Member(where, "super_booster_configs"), i);
        Object(supers[i], at);
        auto config = std::make_shared<SuperBoosterConfig>();
        config->id = Int(supers[i], "id", at);
        if (!superIds.insert(config->id).second) Fail(Member(at, "id"), "super booster id " + std::to_string(config->id) + " is listed twice");
        config->icon = String(supers[i], "icon", at);
        config->price = Number(supers[i], "price", at, 0.0f);
        config->boost_name = String(supers[i], "boost_name", at, std::string());
        const auto& groups = Array(supers[i], "groups", at, true);
        float total = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::string here = Item(Member(at, "groups"), g);
            Object(groups[g], here);
            SuperBoosterConfig::ChanceGroup group;
            group.group_awesomeness = Enum<BoosterAwesomeness>(groups[g], "group_awesomeness", here, ParseBoosterAwesomeness, BoosterAwesomeness::Poor);
            group.weight = Number(groups[g], "weight", here);
            if (!std::isfinite(group.weight) || group.weight < 0) Fail(Member(here, "weight"), "not a weight");
            total += group.weight;
            const auto& boosters = Array(groups[g], "boosters", here, true);
            if (boosters.empty()) Fail(Member(here, "boosters"), "a group needs a booster");
            for (std::size_t b = 0; b < boosters.size(); ++b) {
                const std::string item = Item(Member(here, "boosters"), b);
                // Checked before the conversion, since get<int> would cut a number such as 1.5
                // down to 1 and pick a booster nobody named.
                if (!boosters[b].is_number_integer()) Fail(item, "not a booster id");
                const int id = boosters[b].get<int>();
                BoosterConfigPtr booster = big->GetConfig(id);
                if (!booster) Fail(item, "no booster with id " + std::to_string(id));
                group.boosters.push_back(std::move(booster));
            }
            config->groups.push_back(std::move(group));
        }
        // A single zero weight is allowed: 0 and 70 add up to 70 and pass. A list without groups,
        // or with zero weights alone, leaves the total at 0 and is refused.
        if (!(total > 0)) Fail(Member(at, "groups"), "the weights add up to nothing");
        big->super_booster_configs.push_back(std::move(config));
    }
    return big;
}
