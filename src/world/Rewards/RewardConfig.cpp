/*
 * Converts a description to and from a JSON object of four keys, and to the one-line text used in
 * errors. The origin stays out of the JSON, so a description read back has none until SetOrigin is
 * called.
 */
#include "world/Rewards/RewardConfig.h"

std::string RewardConfig::Describe() const {
    std::string bracket = "[" + m_RewardType + ", " + m_RewardIsalnd + ", " + m_RewardSubType + ", " + m_RewardAmount + "]";
    return m_Origin.empty() ? bracket : m_Origin + " " + bracket;
}

void to_json(nlohmann::json& j, const RewardConfig& config) {
    j = {{"reward_type", config.m_RewardType},
         {"reward_island", config.m_RewardIsalnd},
         {"reward_subType", config.m_RewardSubType},
         {"reward_amount", config.m_RewardAmount}};
}

void from_json(const nlohmann::json& j, RewardConfig& config) {
    // find on a non-object just returns end, so without this check an array or a bare text would
    // read as an empty description.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a reward config must be an object", &j);
    // Clears texts and origin left over in a reused target.
    config = RewardConfig();
    if (auto it = j.find("reward_type"); it != j.end()) it->get_to(config.m_RewardType);
    if (auto it = j.find("reward_island"); it != j.end()) it->get_to(config.m_RewardIsalnd);
    if (auto it = j.find("reward_subType"); it != j.end()) it->get_to(config.m_RewardSubType);
    if (auto it = j.find("reward_amount"); it != j.end()) it->get_to(config.m_RewardAmount);
}
