/*
 * Builds the wheel's reward table from its JSON asset and finds entries by id. Each entry carries
 * its own path, made from the list name and index, so that a reading error can point at the exact
 * element.
 */
#include "progression/Boosters/RewardForWheelperDay.h"

#include <nlohmann/json.hpp>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

// Returns a copy. The empty entry for an unknown id has id 0, so compare ids to tell it from a
// real one.
RewardPerRoul RewardForWheelperDay::GetRewardbyId(int id) const {
    for (const auto& entry : rewardPerRouls)
        if (entry.id == id) return entry;
    return {};
}

std::shared_ptr<RewardForWheelperDay> RewardForWheelperDay::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto table = std::make_shared<RewardForWheelperDay>();
    table->iconNotify = String(json, "iconNotify", where, std::string());
    const auto& entries = Array(json, "rewardPerRouls", where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = Item(Member(where, "rewardPerRouls"), i);
        Object(entries[i], at);
        RewardPerRoul entry;
        entry.id = Int(entries[i], "id", at);
        entry.numberRoul = Int(entries[i], "numberRoul", at, 0);
        entry.icon = String(entries[i], "icon", at, std::string());
        // The reward is optional: without the key the entry keeps a default RewardRef.
        if (Has(entries[i], "RewardType")) {
            const std::string here = Member(at, "RewardType");
            const auto& reward = Object(entries[i].at("RewardType"), here);
            entry.RewardType = reward.get<RewardRef>();
        }
        table->rewardPerRouls.push_back(std::move(entry));
    }
    return table;
}
