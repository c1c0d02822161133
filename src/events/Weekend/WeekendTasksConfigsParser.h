#pragma once
// Reads "WeekendTasks" of the balance bundle: one table per weekend mine, its title naming the
// mine ("Island", "Location"); each row of group "Main" is one task (task_type, line_index,
// level, is_max) and the weekend pass points it pays (point).
#include <functional>
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "events/Weekend/WeekendTasksConfig.h"

class RewardConfig;
class IReward;

class WeekendTasksConfigsParser final : public Common::ConfigsProviding::ConfigParser<WeekendTasksConfig> {
public:
    static constexpr const char* m_ConfigName = "WeekendTasks";
    static constexpr const char* m_SubPath = "common/balance";
    using RewardBuilder = std::function<std::shared_ptr<IReward>(const RewardConfig&)>;

    WeekendTasksConfigsParser() = default;
    explicit WeekendTasksConfigsParser(RewardBuilder builder) : m_Builder(std::move(builder)) {}

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    Utility::Datas::Result<std::shared_ptr<WeekendTasksConfig>> Parse(const std::string& text) override;

private:
    RewardBuilder m_Builder;
};

HOLLIN_CLASS(WeekendTasksConfigsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
