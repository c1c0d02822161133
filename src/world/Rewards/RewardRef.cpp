/*
 * Hashes, prints and serialises a pair of kind and id; the JSON holds the kind's number, not its
 * name.
 */
#include "world/Rewards/RewardRef.h"

std::int32_t RewardRef::GetHashCode() const {
    // Computed unsigned because signed overflow is undefined. Kind None with id 0 gives
    // 1387169189, and id 1 gives 1387169190.
    auto h = static_cast<std::uint32_t>(id) + static_cast<std::uint32_t>(static_cast<std::int32_t>(type)) * static_cast<std::uint32_t>(-1521134295) +
             1387169189u;
    return static_cast<std::int32_t>(h);
}

std::string RewardRef::ToString() const { return ::ToString(type) + ":" + std::to_string(id); }

void to_json(nlohmann::json& j, const RewardRef& reward) {
    j = {{"type", static_cast<std::int32_t>(reward.type)}, {"id", reward.id}};
}

void from_json(const nlohmann::json& j, RewardRef& reward) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a reward reference must be an object", &j);
    // Reset first, so an absent key reads as None or 0 and not as the target's earlier value.
    reward = RewardRef();
    if (auto it = j.find("type"); it != j.end()) reward.type = static_cast<::RewardType>(it->get<std::int32_t>());
    if (auto it = j.find("id"); it != j.end()) it->get_to(reward.id);
}
