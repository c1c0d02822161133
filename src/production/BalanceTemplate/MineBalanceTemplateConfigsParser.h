#pragma once
// Reads "MineBalanceTemplate" (bundle "common/balance"): one balance template table per line
// of every location. A table that cannot be generated is left out with the reason logged; a
// second table for a line already read is logged and ignored.
#include <memory>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "production/BalanceTemplate/AllBalanceTemplateConfig.h"
#include "production/BalanceTemplate/GeneratorBalanceTemplateConfig.h"

namespace CoreGameplay::BalanceTemplate {

class MineBalanceTemplateConfigsParser final : public Common::ConfigsProviding::ConfigParser<AllBalanceTemplateConfig> {
public:
    static constexpr const char* m_ConfigName = "MineBalanceTemplate";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure (logged) for text the table reader cannot read.
    Utility::Datas::Result<std::shared_ptr<AllBalanceTemplateConfig>> Parse(const std::string& text) override;

private:
    std::optional<GeneratorBalanceTemplateConfig> m_Generator;
};

HOLLIN_CLASS(MineBalanceTemplateConfigsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace CoreGameplay::BalanceTemplate
