#pragma once
// Reads "PrestigeConfigs" (bundle "common/balance"): one table per location; a later table
// for a location already read is ignored.
#include <memory>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "production/BalancePrestige/GeneratorBalancePrestigeConfig.h"
#include "production/BalancePrestige/PrestigeConfigs.h"

namespace CoreGameplay::BalancePrestige {

class PrestigeConfigsParser final : public Common::ConfigsProviding::ConfigParser<PrestigeConfigs> {
public:
    static constexpr const char* m_ConfigName = "PrestigeConfigs";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure (logged) for text the table reader cannot read.
    Utility::Datas::Result<std::shared_ptr<PrestigeConfigs>> Parse(const std::string& text) override;

private:
    std::optional<GeneratorBalancePrestigeConfig> m_Generator;
};

HOLLIN_CLASS(PrestigeConfigsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace CoreGameplay::BalancePrestige
