/*
 * Turns the daily bonus table into a list of days, one for each row and in row order. Each row
 * becomes a reward configuration, which the reward configurators build into a reward and the view
 * container then gives a view. Both are fetched once before the loop, and a missing one leaves its
 * part empty without dropping the row.
 */
#include "world/Rewards/DailyBonus/DailyBonusParser.h"

#include "data/CSVMaster.h"
#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace DailyBonusBalance {

Utility::Datas::Result<std::shared_ptr<DailyBonusConfig>> DailyBonusParser::Parse(const std::string& text) {
    const DailyBonusNamesLibrary& names = m_DailyBonusNamesLibrary;
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    auto* configurators = RewardConfiguratorsController::Instance();
    auto* views = RewardViewConfiguratorsContainer::Instance();
    if (!configurators) engine::Debug::LogError("DailyBonusParser >> no reward configurators: the days pay nothing");
    std::vector<DailyRewardConfig> days;
    int rowNumber = 0;
    for (const CSVParser::TableRow& row : table.Rows()) {
        ++rowNumber;
        RewardConfig config(CSVParser::ParseValue::String(row.GetValue(names.RewardType)), CSVParser::ParseValue::String(row.GetValue(names.RewardIsland)),
                            CSVParser::ParseValue::String(row.GetValue(names.RewardSubType)),
                            CSVParser::ParseValue::String(row.GetValue(names.RewardAmount)));
        // The origin is set before the reward is built so that messages about this row can say
        // where it stands; the first row is 1.
        config.SetOrigin(names.ConfigName, rowNumber);
        int cellSize = row.GetValue<int>(names.CellSize, 0);
        int day = row.GetValue<int>(names.DayOfReward, 0);
        // The column counts from 0, so 29 is Day30 and 30 is logged and becomes Day1.
        if (day < static_cast<int>(DayOfReward::Day1) || day > static_cast<int>(DayOfReward::Day30)) {
            engine::Debug::LogError("DailyBonusParser >> " + config.Origin() + " column " + names.DayOfReward + ": day " + std::to_string(day) +
                                    " is not one of Day1..Day30, taken as Day1");
            day = 0;
        }
        std::shared_ptr<IReward> reward = configurators ? configurators->ConfigureReward(config) : nullptr;
        std::optional<RewardView> view = reward && views ? views->Configure(*reward) : std::nullopt;
        // The configuration is copied in, so each day keeps its texts even when its reward is
        // null.
        days.emplace_back(std::move(reward), std::move(view), cellSize, static_cast<DayOfReward>(day), config);
    }
    return {true, std::make_shared<DailyBonusConfig>(std::move(days))};
}

}  // namespace DailyBonusBalance
