#pragma once
// Reads "PrestigeConfigs" (bundle "common/balance"): one table per location; a later table
// for a location already read is ignored.
#include <memory>
#include <optional>
#include <string>

#include "core/Result.h"
#include "production/BalancePrestige/GeneratorBalancePrestigeConfig.h"
#include "production/BalancePrestige/PrestigeConfigs.h"

namespace CoreGameplay::BalancePrestige {

class PrestigeConfigsParser {
public:
    static constexpr const char* m_ConfigName = "PrestigeConfigs";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const { return m_ConfigName; }
    std::string GetSubPath() const { return m_SubPath; }
    bool LoadConfigFromBundle() const { return true; }

    // Failure (logged) for text the table reader cannot read.
    Utility::Datas::Result<std::shared_ptr<PrestigeConfigs>> Parse(const std::string& text);

private:
    std::optional<GeneratorBalancePrestigeConfig> m_Generator;
};

}  // namespace CoreGameplay::BalancePrestige
