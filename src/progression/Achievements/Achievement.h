#pragma once
// A treasure as the player has it: its table row, the last step reached and the progress
// counted towards the next one.
#include <string>

#include <nlohmann/json.hpp>

#include "core/BigIntegerWrapper.h"
#include "progression/Achievements/AchievementInfo.h"

namespace PlayerTask {

class Achievement final {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    static constexpr int kNoStep = -1;

    Achievement() = default;
    explicit Achievement(AchievementInfo info) : m_AchievementInfo(std::move(info)) {}

    const AchievementInfo& GetAchievementInfo() const { return m_AchievementInfo; }
    const std::string& TargetId() const { return m_AchievementInfo.TargetId(); }
    // -1 before the first step; otherwise the index of the last step reached.
    int Level() const { return m_Level; }
    // Progress within the current step.
    const BigIntegerWrapper& Value() const { return m_BigValue; }
    const BigIntegerWrapper& GetValue() const { return m_BigValue; }

    // The count the next step needs; 0 once there is none.
    int TargetValue() const;
    // The percentage the next step grants; 0 once there is none.
    float Reward() const;
    // The percentage the steps reached grant now.
    float TotalReward() const;
    int StepsCount() const { return static_cast<int>(m_AchievementInfo.RewardsCount().size()); }
    bool IsComplete() const { return m_Level + 1 >= StepsCount(); }

    void SetInfo(AchievementInfo info) { m_AchievementInfo = std::move(info); }
    void UpdateValue(BigIntegerWrapper value) { m_BigValue = std::move(value); }
    void UpdateLevel(int level) { m_Level = level; }

    friend void to_json(nlohmann::json& j, const Achievement& achievement);
    // Progress of the record format before big numbers moves into the big number.
    friend void from_json(const nlohmann::json& j, Achievement& achievement);

private:
    // The next step's index when it exists in both lists of five.
    bool HasNextStep(std::size_t size) const { return m_Level + 1 <= 4 && m_Level + 1 >= 0 && static_cast<std::size_t>(m_Level + 1) < size; }

    AchievementInfo m_AchievementInfo;
    int m_Level = kNoStep;
    int m_Value = 0;
    BigIntegerWrapper m_BigValue;
};

}  // namespace PlayerTask
