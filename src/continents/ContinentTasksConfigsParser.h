#pragma once
// Reads the built-in table "ContinentTasks": one table per continent mine, in mine order.
// A table's title names the mine ("Gems" continent offset, "Mine" location offset, "Price",
// "IslandCurrency", "RewardsCount"); each row is one task of its chain, with group "Main"
// (task_type, line_index, level, is_max) and up to three reward groups "Reward1".."Reward3"
// (gems_type, gems_amount).
#include <functional>
#include <memory>
#include <string>

#include "continents/AllMinesTasksConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"

class RewardConfig;

class ContinentTasksConfigsParser final : public Common::ConfigsProviding::ConfigParser<AllMinesTasksConfig> {
public:
    static constexpr const char* m_ConfigName = "ContinentTasks";
    // One reward group per gem colour.
    static constexpr int m_MaxRewardsCount = 3;

    using RewardBuilder = std::function<std::shared_ptr<IReward>(const RewardConfig&)>;

    ContinentTasksConfigsParser() = default;
    // Rewards built by `builder` in place of the game's reward configurators.
    explicit ContinentTasksConfigsParser(RewardBuilder builder) : m_Builder(std::move(builder)) {}

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return ""; }
    bool LoadConfigFromBundle() const override { return false; }

    Utility::Datas::Result<std::shared_ptr<AllMinesTasksConfig>> Parse(const std::string& text) override;

private:
    RewardBuilder m_Builder;
};

HOLLIN_CLASS(ContinentTasksConfigsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
