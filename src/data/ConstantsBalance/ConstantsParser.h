/*
 * Tells the config loading where the constants text is found and that it comes from a bundle, and
 * declares the parsing that makes a ConstantsConfig of it.
 */
#pragma once
#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "data/ConstantsBalance/ConstantsConfig.h"

namespace ConstantsBalance {

// The constants table "constants" of the bundle "common/constants".
class ConstantsParser final : public Common::ConfigsProviding::ConfigParser<ConstantsConfig> {
public:
    std::string GetConfigName() const override { return m_Constants.BalanceFileName; }
    std::string GetSubPath() const override { return m_Constants.BalanceFilePath; }
    bool LoadConfigFromBundle() const override { return true; }

protected:
    // Throws CSVParser::CSVException for a malformed table.
    Utility::Datas::Result<std::shared_ptr<ConstantsConfig>> Parse(const std::string& text) override;

private:
    // Parse hands a copy of these names to the config, so both read the table by the same column
    // names.
    ConstantsNamesLibrary m_Constants;
};

HOLLIN_CLASS(ConstantsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace ConstantsBalance
