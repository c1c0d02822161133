#pragma once
// The names and defaults of the jackpot's constants, the location whose progress unlocks it,
// and the rob party's table with its columns.
#include "production/LocationKeys.h"

namespace Jackpot {

struct JackpotConstants {
    // The first mine: its shafts or its prestige unlock the jackpot.
    LocationKey TargetLocation{Island::Island1, Location::Location1};

    static constexpr const char* EnableJackpotKey = "EnableJackpot";
    static constexpr bool EnableJackpotDefault = false;
    static constexpr const char* MinShaftForEnableKey = "JackpotMinShaftForEnable";
    static constexpr int MinShaftForEnableDefault = 3;
    static constexpr const char* WaitingTimeMinToStartKey = "JackpotWaitingTimeMinToStart";
    static constexpr int WaitingTimeMinToStartDefault = 300;
    static constexpr const char* WaitingTimeMaxToStartKey = "JackpotWaitingTimeMaxToStart";
    static constexpr int WaitingTimeMaxToStartDefault = 600;
    static constexpr const char* WaitingTimeMinWaitKey = "JackpotWaitingTimeMinWait";
    static constexpr int WaitingTimeMinWaitDefault = 300;
    static constexpr const char* WaitingTimeMaxWaitKey = "JackpotWaitingTimeMaxWait";
    static constexpr int WaitingTimeMaxWaitDefault = 300;
    static constexpr const char* TimePassiveIncomeKey = "JackpotTimePassiveIncome";
    static constexpr int TimePassiveIncomeDefault = 300;
    static constexpr const char* RobPartyStartKey = "robparty_start";
    static constexpr const char* RobPartyStartDefault = "25.04.2023 12:00";
    static constexpr const char* RobPartyDurationKey = "robparty_duration";
    static constexpr float RobPartyDurationDefault = 300;
    static constexpr const char* RobPartyRepeatKey = "robparty_repeat";
    static constexpr bool RobPartyRepeatDefault = true;
    static constexpr const char* RobPartyRepeatTimeKey = "robparty_repeat_time";
    static constexpr float RobPartyRepeatTimeDefault = 300;

    static constexpr const char* RobPartyRewardsTable = "JackpotRobPartyRewards";
    static constexpr const char* RobPartyRewardsPath = "common/balance";
    static constexpr const char* RewardTypeColumn = "RewardType";
    static constexpr const char* RewardSubTypeColumn = "RewardSubType";
    static constexpr const char* RewardAmountColumn = "RewardAmount";
    static constexpr const char* WeightColumn = "weight";

    // The video's source for both kinds, and the analytics sources of a collection.
    static constexpr const char* AdsSource = "Jackpot";
    static constexpr const char* AnalyticsSource = "Jackpot";
    static constexpr const char* RobPartyAnalyticsSource = "Jackpot robparty";
};

}  // namespace Jackpot
