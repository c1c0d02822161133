#pragma once
// The weekend mine's record: the countdown (to the start while waiting, to the end while
// running), whether the event runs, the case-box tasks of the running event, whether the
// player has been on the weekend island, and the found offer on sale.
#include <optional>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "world/Rewards/RewardConfig.h"

// One case-box task: the shaft, the level it must reach, and what it pays.
class WeekendTaskInfo final : public Data {
public:
    WeekendTaskInfo() { SetDefault(); }
    Data& SetDefault() override {
        m_IsComplete = false;
        m_WeekendReward = RewardConfig();
        m_Level = 0;
        m_IdShaft = 0;
        m_IsNeedShowOffer = false;
        return *this;
    }

    bool m_IsComplete = false;
    // Empty (no type) when its pool had run dry.
    RewardConfig m_WeekendReward;
    int m_Level = 0;
    int m_IdShaft = 0;
    bool m_IsNeedShowOffer = false;

    DATA_RECORD(WeekendTaskInfo, "WeekendTaskInfo", m_IsComplete, m_WeekendReward, m_Level, m_IdShaft, m_IsNeedShowOffer)
};

class WeekendLevelInfo final : public Data {
public:
    WeekendLevelInfo() { SetDefault(); }
    Data& SetDefault() override {
        m_WeekendTaskInfos.clear();
        return *this;
    }

    std::vector<WeekendTaskInfo> m_WeekendTaskInfos;

    DATA_RECORD(WeekendLevelInfo, "WeekendLevelInfo", m_WeekendTaskInfos)
};

class WeekendMineData final : public Data {
public:
    WeekendMineData() = default;
    // The defaults come from construction.
    Data& SetDefault() override { return *this; }

    std::optional<RefTimer> m_Timer;
    bool m_IsEventStart = false;
    std::optional<WeekendLevelInfo> m_Level;
    bool m_IsFirstShowed = false;
    bool m_IsLastOfferBuy = false;
    int m_LastIndexOffer = -1;

    DATA_RECORD(WeekendMineData, "WeekendMineData", m_Timer, m_IsEventStart, m_Level, m_IsFirstShowed, m_IsLastOfferBuy, m_LastIndexOffer)
};
REGISTER_DATA_RECORD(WeekendMineData);
