#pragma once
// One row of the treasure table: what a treasure counts and its five steps. The name and the
// description are already in the player's language (a description is a format whose {0} is
// the count the next step needs).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace PlayerTask {

class IPlayerTask {
public:
    virtual ~IPlayerTask() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Name() const = 0;
};

class AchievementInfo final : public IPlayerTask {
public:
    AchievementInfo() = default;
    AchievementInfo(std::string id, std::string description, std::string name, std::string targetId, std::vector<int> targetsCount,
                    std::vector<float> rewardsCount)
        : m_ID(std::move(id)),
          m_Description(std::move(description)),
          m_Name(std::move(name)),
          m_TargetId(std::move(targetId)),
          m_TargetsCount(std::move(targetsCount)),
          m_RewardsCount(std::move(rewardsCount)) {}

    const std::string& Id() const override { return m_ID; }
    const std::string& Description() const override { return m_Description; }
    const std::string& Name() const override { return m_Name; }
    // The key of the progress source.
    const std::string& TargetId() const { return m_TargetId; }
    // Count within each step, step 1 first.
    const std::vector<int>& TargetsCount() const { return m_TargetsCount; }
    // Percent bonus of each step, step 1 first.
    const std::vector<float>& RewardsCount() const { return m_RewardsCount; }

    friend void to_json(nlohmann::json& j, const AchievementInfo& info);
    friend void from_json(const nlohmann::json& j, AchievementInfo& info);

private:
    std::string m_ID;
    std::string m_Description;
    std::string m_Name;
    std::string m_TargetId;
    std::vector<int> m_TargetsCount;
    std::vector<float> m_RewardsCount;
};

}  // namespace PlayerTask
