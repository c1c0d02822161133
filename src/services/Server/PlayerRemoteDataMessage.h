#pragma once
// One support letter: title, sender, text, whether it was collected, and its rewards
// (currencies and gems keyed "<type>_<island number>", then items). The letter comes from
// the server, so its rewards are checked before anything is built from them.
#include <memory>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "services/Server/Item.h"
#include "services/Server/WireJson.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"

namespace Meta::SupportMail {

class PlayerRemoteDataMessage {
public:
    struct RewardSupportCurrency {
        std::string m_key;
        std::vector<int> m_count;
        // The amount: the first element; 0 when there is none.
        int Count() const { return m_count.empty() ? 0 : m_count.front(); }

        friend void to_json(nlohmann::ordered_json& j, const RewardSupportCurrency& v) { j = {{"m_key", v.m_key}, {"m_count", v.m_count}}; }
        friend void from_json(const nlohmann::json& j, RewardSupportCurrency& v) {
            Server::Wire::RequireObject(j, "RewardSupportCurrency");
            Server::Wire::Read(j, "m_key", v.m_key);
            Server::Wire::Read(j, "m_count", v.m_count);
        }
    };
    struct RewardCollection {
        std::vector<RewardSupportCurrency> m_Rewards;

        friend void to_json(nlohmann::ordered_json& j, const RewardCollection& v) { j = {{"m_Rewards", v.m_Rewards}}; }
        friend void from_json(const nlohmann::json& j, RewardCollection& v) {
            Server::Wire::RequireObject(j, "RewardCollection");
            Server::Wire::Read(j, "m_Rewards", v.m_Rewards);
        }
    };

    std::string m_id;
    std::string m_Title;
    std::string m_Sender;
    std::string m_Body;
    int m_View = 0;  // above 0: already collected
    RewardCollection m_RewardsCollection;
    std::vector<Item> m_Items;

    bool IsWatched() const { return m_View > 0; }
    void SetIsWatched(int value) { m_View = value; }
    const std::string& Message() const { return m_Body; }
    const std::string& Title() const { return m_Title; }
    const std::string& MessageID() const { return m_id; }
    const RewardCollection& RewardsCollection() const { return m_RewardsCollection; }
    const std::vector<Item>& Items() const { return m_Items; }

    // The descriptions of the letter's rewards, currencies first, then items. An entry with a
    // zero or negative amount or an island the game does not have is refused with a logged
    // error and left out.
    std::vector<RewardConfig> GetRewardConfigs() const;
    // The rewards built from them; an unknown reward type is refused (and logged) by the
    // reward model and left out.
    std::vector<std::shared_ptr<IReward>> GetRewards() const;
    // The key split at '_': its first part is the reward type, its last part read as a number
    // (0 when it is not one) the island counted from 1. No '_': Island1.
    static ::Island GetIsland(const std::string& key, std::string& rewardType, int& index);

    friend void to_json(nlohmann::ordered_json& j, const PlayerRemoteDataMessage& v);
    friend void from_json(const nlohmann::json& j, PlayerRemoteDataMessage& v);

private:
    static constexpr char m_Separator = '_';
    static constexpr const char* m_GemsKey = "gems";
    static constexpr const char* m_CurrencyKey = "currency";
    static constexpr ::Island m_DefaultIsland = ::Island::Island1;
};

// The letters of one mail reply.
struct PlayerRemoteData {
    std::vector<PlayerRemoteDataMessage> m_Letters;

    bool IsEmpty() const { return m_Letters.empty(); }

    friend void to_json(nlohmann::ordered_json& j, const PlayerRemoteData& v) { j = {{"m_Letters", v.m_Letters}}; }
    friend void from_json(const nlohmann::json& j, PlayerRemoteData& v) {
        Server::Wire::RequireObject(j, "PlayerRemoteData");
        Server::Wire::Read(j, "m_Letters", v.m_Letters);
    }
};

}  // namespace Meta::SupportMail
