/*
 * Ties the ladder's table name and bundle path to the parser that turns its text into
 * ContinentRewardsConfigs, and registers that parser as an IParser.
 */
#pragma once
// Reads "ContinentRewards" (bundle "common/balance"): one row per step, columns
// price_gems_type, price, reward_type, reward_island, reward_subType, reward_amount.
#include <memory>
#include <string>

#include "continents/ContinentRewardsConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"

class ContinentRewardsConfigParser final : public Common::ConfigsProviding::ConfigParser<ContinentRewardsConfigs> {
public:
    std::string GetConfigName() const override { return "ContinentRewards"; }
    std::string GetSubPath() const override { return "common/balance"; }
    bool LoadConfigFromBundle() const override { return true; }
    // Gives either the complete ladder or, when a row is refused, an empty result with the reason
    // logged.
    Utility::Datas::Result<std::shared_ptr<ContinentRewardsConfigs>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(ContinentRewardsConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
