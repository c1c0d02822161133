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
        // A list whose first element is the amount, as the server sent it.
        Server::Wire::Raw m_count;
        // The amount: the first element as sent; missing (null) when there is none.
        Server::Wire::Raw Count() const {
            return m_count.value.is_array() && !m_count.value.empty() ? Server::Wire::Raw(m_count.value.front()) : Server::Wire::Raw();
        }

        WIRE_RECORD(RewardSupportCurrency, "RewardSupportCurrency", m_key, m_count)
    };
    struct RewardCollection {
        std::vector<RewardSupportCurrency> m_Rewards;

        WIRE_RECORD(RewardCollection, "RewardCollection", m_Rewards)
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

    // The descriptions of the letter's rewards, currencies first, then items, one for each
    // entry (an entry listed twice is two rewards, as the window shows two cells). An entry
    // whose amount is not a whole number above zero (an item's: one that fits an int; a
    // currency's is kept whole, as the currencies hold it), or whose island the game does
    // not have, is refused with a logged error and left out.
    std::vector<RewardConfig> GetRewardConfigs() const;
    // The rewards built from them; an unknown reward type is refused (and logged) by the
    // reward model and left out.
    std::vector<std::shared_ptr<IReward>> GetRewards() const;
    // The key split at '_': its first part is the reward type, its last part read as a number
    // (0 when it is not one) the island counted from 1. No '_': Island1.
    static ::Island GetIsland(const std::string& key, std::string& rewardType, int& index);

    WIRE_RECORD(PlayerRemoteDataMessage, "PlayerRemoteDataMessage", m_id, m_Title, m_Sender, m_Body, m_View, m_RewardsCollection, m_Items)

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

    WIRE_RECORD(PlayerRemoteData, "PlayerRemoteData", m_Letters)
};

}  // namespace Meta::SupportMail
