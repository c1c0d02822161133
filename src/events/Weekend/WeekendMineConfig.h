#pragma once
// The weekend mine's settings, the JSON object "WeekendMine" of the balance bundle: the weekly
// window (opening and closing weekday, the hour of both), the case-box task templates and the
// reward pools of the event's mine, the composite offer's panel rewards, the found offers,
// the first mine's shafts needed to take part, and the switch.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/LocationKeys.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/RewardConfig.h"

// The template of one case-box task: which shafts it may land on and which level it asks,
// both drawn with the upper bound left out.
struct WeekendTaskConfig {
    int m_MinShaft = 0;
    int m_MaxShaft = 0;
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    // Selects the reward pool.
    std::string m_RewardType;
    bool m_IsNeedShowReward = false;
    bool IsNeedShowOffer() const { return m_IsNeedShowReward; }
};

// A pool of rewards the tasks of one reward type draw from.
struct RewardLevelsInfo {
    std::string m_RewardType;
    std::vector<RewardConfig> m_Rewards;
};

struct WeekendMineLevelConfig {
    std::string m_Id;
    Location m_Location = Location::Location1;
    std::vector<WeekendTaskConfig> m_TaskInfos;
    std::vector<RewardLevelsInfo> m_Rewards;
};

// A store product sold after a case box, with what it gives.
struct FoundOfferInfo {
    int m_Index = 0;
    IAppType m_AppType = IAppType::None;
    std::vector<RewardConfig> m_Reward;
};

class IWeekendMineConfig {
public:
    virtual ~IWeekendMineConfig() = default;
    virtual DayOfWeek StartDayOfWeek() const = 0;
    virtual DayOfWeek EndDayOfWeek() const = 0;
    // The hour (0..23) at which the window opens and closes.
    virtual int Hour() const = 0;
    virtual const std::vector<WeekendMineLevelConfig>& LevelInfos() const = 0;
    virtual const std::vector<std::vector<RewardConfig>>& CompoundOfferRewards() const = 0;
    virtual const std::vector<FoundOfferInfo>& FoundOfferInfos() const = 0;
    virtual int MinLevel() const = 0;
    virtual bool IsEnabled() const = 0;
};

class WeekendMineConfig final : public Common::ConfigsProviding::IConfig, public IWeekendMineConfig {
public:
    DayOfWeek StartDayOfWeek() const override { return m_StartDayOfWeek; }
    DayOfWeek EndDayOfWeek() const override { return m_EndDayOfWeek; }
    int Hour() const override { return m_Hour; }
    const std::vector<WeekendMineLevelConfig>& LevelInfos() const override { return m_LevelInfos; }
    const std::vector<std::vector<RewardConfig>>& CompoundOfferRewards() const override { return m_CompoundOfferRewards; }
    const std::vector<FoundOfferInfo>& FoundOfferInfos() const override { return m_FoundOfferInfos; }
    int MinLevel() const override { return m_MinLevel; }
    bool IsEnabled() const override { return m_IsEnabled; }
    bool Validate() const { return true; }

    // Null, with `error` naming the key, for text that is not such an object.
    static std::shared_ptr<WeekendMineConfig> FromJsonText(const std::string& text, std::string* error);

    DayOfWeek m_StartDayOfWeek = DayOfWeek::Friday;
    DayOfWeek m_EndDayOfWeek = DayOfWeek::Monday;
    // Only the hour of "timeOffset" is kept.
    int m_Hour = 0;
    std::vector<WeekendMineLevelConfig> m_LevelInfos;
    std::vector<std::vector<RewardConfig>> m_CompoundOfferRewards;
    std::vector<FoundOfferInfo> m_FoundOfferInfos;
    int m_MinLevel = 0;
    bool m_IsEnabled = false;
};
