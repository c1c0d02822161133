#pragma once
// Reads the JSON document "BriefcaseConfig" (bundle "common/balance").
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "equipment/Briefcases/BriefcaseConfig.h"

class BriefcaseConfigParser final : public Common::ConfigsProviding::ConfigParser<BriefcaseConfig> {
public:
    static constexpr const char* m_ConfigName = "BriefcaseConfig";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure (logged) for a text that is not such a document.
    Utility::Datas::Result<std::shared_ptr<BriefcaseConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(BriefcaseConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
