#include "services/Server/PlayerRemoteDataMessage.h"

#include <charconv>

#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfiguratorsController.h"

namespace Meta::SupportMail {

namespace {

// An island a letter may pay into: a named island of the game. "None" would mean the current
// island, which the support team cannot mean.
bool IsGameIsland(::Island island) {
    if (island == ::Island::None) return false;
    return ParseIsland(ToString(island)).has_value();
}

}  // namespace

::Island PlayerRemoteDataMessage::GetIsland(const std::string& key, std::string& rewardType, int& index) {
    const auto first = key.find(m_Separator);
    rewardType = key.substr(0, first);
    index = 0;
    if (first == std::string::npos) return m_DefaultIsland;
    const std::string last = key.substr(key.rfind(m_Separator) + 1);
    int value = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
    if (error == std::errc() && end == last.data() + last.size()) index = value;
    return static_cast<::Island>(index - 1);
}

std::vector<RewardConfig> PlayerRemoteDataMessage::GetRewardConfigs() const {
    std::vector<RewardConfig> configs;
    auto refuse = [this](const std::string& what, const std::string& why) {
        engine::Debug::LogError("PlayerRemoteDataMessage >>> letter \"" + m_id + "\": " + what + " " + why + ", nothing is granted for it");
    };
    for (const RewardSupportCurrency& reward : m_RewardsCollection.m_Rewards) {
        std::string type;
        int index = 0;
        const ::Island island = GetIsland(reward.m_key, type, index);
        const std::string what = "reward \"" + reward.m_key + "\"";
        if (reward.Count() <= 0) {
            refuse(what, "has the amount " + std::to_string(reward.Count()));
            continue;
        }
        if (!IsGameIsland(island)) {
            refuse(what, "names no island of the game");
            continue;
        }
        const std::string amount = std::to_string(reward.Count());
        if (type == m_GemsKey) configs.emplace_back(m_GemsKey, ToString(island), std::to_string(index - 1), amount);
        else configs.emplace_back(m_CurrencyKey, ToString(island), type, amount);
        configs.back().SetOrigin("support letter " + m_id);
    }
    for (const Item& item : m_Items) {
        std::string type;
        int index = 0;
        const ::Island island = GetIsland(item.collection, type, index);
        const std::string what = "item \"" + item.collection + "\" " + std::to_string(item.item_id);
        if (item.amount <= 0) {
            refuse(what, "has the amount " + std::to_string(item.amount));
            continue;
        }
        if (item.item_id <= 0) {
            refuse(what, "has no item id from 1 on");
            continue;
        }
        if (!IsGameIsland(island)) {
            refuse(what, "names no island of the game");
            continue;
        }
        configs.emplace_back(type, ToString(island), std::to_string(item.item_id - 1), std::to_string(item.amount));
        configs.back().SetOrigin("support letter " + m_id);
    }
    return configs;
}

std::vector<std::shared_ptr<IReward>> PlayerRemoteDataMessage::GetRewards() const {
    std::vector<std::shared_ptr<IReward>> rewards;
    auto* configurators = RewardConfiguratorsController::Instance();
    const auto configs = GetRewardConfigs();
    if (!configurators) {
        if (!configs.empty()) engine::Debug::LogError("PlayerRemoteDataMessage >>> no reward model: the rewards of letter \"" + m_id + "\" cannot be built");
        return rewards;
    }
    for (const RewardConfig& config : configs)
        if (auto reward = configurators->ConfigureReward(config)) rewards.push_back(std::move(reward));
    return rewards;
}

}  // namespace Meta::SupportMail
