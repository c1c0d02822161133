#pragma once
// The config "AdvertisingTickets": whether tickets are on, the two packs the buy pop-up offers
// to each spender cohort (by position), and what every ticket pack holds.
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/RewardConfig.h"

struct BuyTicketWindowConfig {
    int m_Index = 0;
    IAppType m_FirstInApp = IAppType::start_pack_ticket;
    IAppType m_SecondInApp = IAppType::small_pack_ticket;
};

struct AdvertisingTicketRewardInfo {
    IAppType m_InApp = IAppType::start_pack_ticket;
    RewardConfig m_RewardConfig;
    RewardConfig m_HardRewardConfig;
    std::string m_SpriteName;
    // The crossed-out amount beside the pack in the pop-up; 0 shows none.
    int m_OldCount = 0;
};

class AdvertisingTicketConfig final : public Common::ConfigsProviding::IConfig {
public:
    bool m_IsEnabled = false;
    std::vector<BuyTicketWindowConfig> m_BuyTicketWindowConfig;
    std::vector<AdvertisingTicketRewardInfo> m_AdvertisingRewardInfo;
};
