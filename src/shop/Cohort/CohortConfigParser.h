#pragma once
// Reads the table "CohortsConfig" of the bundle "common/balance" (columns indexCohort,
// minCurrency, maxCurrency; an empty or missing cell reads as 0).
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "shop/Cohort/CohortConfig.h"

namespace Сohort {

class CohortConfigParser final : public Common::ConfigsProviding::ConfigParser<CohortConfig> {
public:
    static constexpr const char* m_ConfigName = "CohortsConfig";
    static constexpr const char* m_ConfigPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_ConfigPath; }
    bool LoadConfigFromBundle() const override { return true; }

    Utility::Datas::Result<std::shared_ptr<CohortConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(CohortConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace Сohort
