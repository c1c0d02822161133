/*
 * Converts the expedition record to and from JSON. WriteFields emits both of its keys, with null
 * for an absent timer, and hands the list to to_json, which nlohmann calls for each expedition.
 * ReadFields goes the opposite way through from_json; it tolerates missing keys but throws when a
 * value has the wrong kind.
 */
#include "progression/Expeditions/GeneralExpeditionData.h"

#include <stdexcept>
#include <string>

void to_json(nlohmann::json& j, const ExpeditionData& value) {
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& reward : value.rewardExpeditionData) rewards.push_back({{"RewardRef", reward.RewardRef}, {"Amount", reward.Amount}});
    // The key is written as null first and replaced only when the list exists, so a record without
    // the old-format marker still reads back without it.
    j = {{"rarityObject", static_cast<std::int32_t>(value.rarityObject)}, {"rewardExpeditionData", std::move(rewards)}, {"amountReward", nullptr}};
    if (value.amountReward) j["amountReward"] = *value.amountReward;
}

namespace {
// A field of the wrong kind makes the record unreadable, so that it is kept aside whole
// instead of being read as an empty expedition.
void Expect(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("GeneralExpeditionData >>> ") + what);
}
}  // namespace

void from_json(const nlohmann::json& j, ExpeditionData& value) {
    // The reset matters because rewards are appended below and missing keys assign nothing: a
    // reused target would otherwise keep its old values.
    value = ExpeditionData{};
    Expect(j.is_object(), "an expedition is not an object");
    // The number is cast without a lookup, so one outside the enumeration is kept and written back
    // unchanged.
    if (auto it = j.find("rarityObject"); it != j.end()) value.rarityObject = static_cast<RarityObject>(it->get<std::int32_t>());
    if (auto it = j.find("rewardExpeditionData"); it != j.end()) {
        Expect(it->is_array(), "rewardExpeditionData is not a list");
        for (const auto& item : *it) {
            Expect(item.is_object(), "a reward is not an object");
            RewardExpeditionData reward;
            if (auto ref = item.find("RewardRef"); ref != item.end()) reward.RewardRef = ref->get<RewardRef>();
            if (auto amount = item.find("Amount"); amount != item.end()) reward.Amount = amount->get<std::int32_t>();
            value.rewardExpeditionData.push_back(reward);
        }
    }
    // Null and a missing key both mean no marker, while an empty list counts as present.
    if (auto it = j.find("amountReward"); it != j.end() && !it->is_null()) value.amountReward = it->get<std::vector<std::int32_t>>();
}

void GeneralExpeditionData::WriteFields(nlohmann::json& out) const {
    out["timer"] = timer ? nlohmann::json(*timer) : nlohmann::json(nullptr);
    out["currentExpeditions"] = currentExpeditions;
}

void GeneralExpeditionData::ReadFields(const nlohmann::json& in) {
    // A missing key leaves the current timer alone; an explicit null clears it.
    if (auto it = in.find("timer"); it != in.end()) timer = it->is_null() ? std::nullopt : std::optional<RefTimer>(it->get<RefTimer>());
    if (auto it = in.find("currentExpeditions"); it != in.end()) {
        Expect(it->is_array(), "currentExpeditions is not a list");
        // The new list is complete before it is assigned, so an entry that throws leaves the
        // previous expeditions in place, though the timer has already been read.
        currentExpeditions = it->get<std::vector<ExpeditionData>>();
    }
}
