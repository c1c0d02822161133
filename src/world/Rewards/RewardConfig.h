#pragma once
// A reward as the config tables describe it: four texts (type, island, sub-type, amount). The
// texts come from downloaded tables, so nothing here is trusted until a configurator reads it.
#include <string>

#include <nlohmann/json.hpp>

class RewardConfig {
public:
    RewardConfig() = default;
    RewardConfig(std::string rewardType, std::string rewardIsland, std::string rewardSubType, std::string rewardAmount)
        : m_RewardType(std::move(rewardType)),
          m_RewardIsalnd(std::move(rewardIsland)),
          m_RewardSubType(std::move(rewardSubType)),
          m_RewardAmount(std::move(rewardAmount)) {}

    const std::string& RewardType() const { return m_RewardType; }
    const std::string& RewardIsland() const { return m_RewardIsalnd; }
    const std::string& RewardSubType() const { return m_RewardSubType; }
    const std::string& RewardAmount() const { return m_RewardAmount; }

    // Where the description was read ("DailyBonus row 4"), for the errors about it; not stored.
    const std::string& Origin() const { return m_Origin; }
    RewardConfig& SetOrigin(std::string origin) {
        m_Origin = std::move(origin);
        return *this;
    }
    RewardConfig& SetOrigin(const std::string& table, int row) { return SetOrigin(table + " row " + std::to_string(row)); }

    // "DailyBonus row 4 [currency, None, soft, 250]", or the bracket alone without an origin.
    std::string Describe() const;

    friend void to_json(nlohmann::json& j, const RewardConfig& config);
    // Absent keys read as empty texts; a key that is not a text throws.
    friend void from_json(const nlohmann::json& j, RewardConfig& config);

private:
    std::string m_RewardType;
    std::string m_RewardIsalnd;
    std::string m_RewardSubType;
    std::string m_RewardAmount;
    std::string m_Origin;
};
