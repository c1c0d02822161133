#pragma once
// Reads the built-in "DailyBonus" table: one row per day with the reward's four texts, the
// card size and the day index. Every reward is built and given its view as the table is read;
// a row whose reward is refused (logged with its row) still holds its day, paying nothing.
#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "world/Rewards/DailyBonus/DailyBonusConfig.h"
#include "world/Rewards/DailyBonus/DailyBonusNamesLibrary.h"

namespace DailyBonusBalance {

class DailyBonusParser final : public Common::ConfigsProviding::ConfigParser<DailyBonusConfig> {
public:
    std::string GetConfigName() const override { return m_DailyBonusNamesLibrary.ConfigName; }
    std::string GetSubPath() const override { return {}; }
    bool LoadConfigFromBundle() const override { return false; }

protected:
    // Throws CSVParser::CSVException for a table that does not parse.
    Utility::Datas::Result<std::shared_ptr<DailyBonusConfig>> Parse(const std::string& text) override;

private:
    DailyBonusNamesLibrary m_DailyBonusNamesLibrary;
};

HOLLIN_CLASS(DailyBonusParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace DailyBonusBalance
