/*
 * Turns the text of the task table into an AllMinesTasksConfig. TaskTables::ForEach hands each
 * table to a callback, which reads the mine's settings from the title, then builds one task per
 * row and adds its reward amounts to the mine's sums. Bad title values are logged and either
 * replaced or cost the table its place, so one bad mine does not fail the parse.
 */
#include "continents/ContinentTasksConfigsParser.h"

#include <algorithm>

#include "continents/TaskTables.h"
#include "data/CSVTable.h"
#include "data/ParseValue.h"
#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/RewardsConstants.h"

namespace {

using Utility::Datas::BigIntegerWrapper;

void Error(const std::string& message) { engine::Debug::LogError(std::string(ContinentTasksConfigsParser::m_ConfigName) + " " + message); }

}  // namespace

Utility::Datas::Result<std::shared_ptr<AllMinesTasksConfig>> ContinentTasksConfigsParser::Parse(const std::string& text) {
    const RewardBuilder build =
        RewardConfiguratorsController::BuilderOr(m_Builder, "ContinentTasksConfigsParser >> no reward configurators: the tasks pay nothing");
    std::vector<MineTasksConfig> mines;
    const LocationKey start(Island::Continent1, Location::Location1);
    const bool read =
        TaskTables::ForEach(text, "ContinentTasksConfigsParser", [&](CSVParser::CSVTable& table, int tableNumber, const std::string& where) {
            const CSVParser::ScriptedCell* title = table.Title();
            int rewardsCount = title ? title->GetValue<int>("RewardsCount", 0) : 0;
            // The count is clamped because the group number later indexes the sums: 5 is reported
            // and read as 3, -1 as 0.
            if (rewardsCount < 0 || rewardsCount > m_MaxRewardsCount) {
                Error(where + ": \"RewardsCount\" " + std::to_string(rewardsCount) + " is outside 0.." + std::to_string(m_MaxRewardsCount) +
                      ", read as " + std::to_string(std::clamp(rewardsCount, 0, m_MaxRewardsCount)));
                rewardsCount = std::clamp(rewardsCount, 0, m_MaxRewardsCount);
            }
            const int gems = title ? title->GetValue<int>("Gems", 0) : 0;
            const int mine = title ? title->GetValue<int>("Mine", 0) : 0;
            // Checked before the casts to Island and Location below, which would accept an integer
            // outside the enums without complaint.
            if (gems < 0 || gems > 2 || mine < 0 || mine > static_cast<int>(Location::Location15)) {
                Error(where + ": \"Gems\" " + std::to_string(gems) + " or \"Mine\" " + std::to_string(mine) +
                      " names no continent mine, the table is left out");
                // Leaves the callback, not Parse: this table adds no mine and those already
                // gathered stay.
                return;
            }
            const BigIntegerWrapper price = BigIntegerWrapper::Parse(title ? title->GetValue<std::string>("Price", "0") : "0");
            const std::string currencyName = title ? title->GetValue<std::string>("IslandCurrency", "") : "";
            Island currency = Island::Island1;
            if (!currencyName.empty()) {
                // An empty cell means Island1 without a message; an unknown name also ends as
                // Island1 but is logged.
                if (auto parsed = ParseIsland(currencyName)) currency = *parsed;
                else Error(where + ": \"IslandCurrency\" \"" + currencyName + "\" is no island, Island1 is used");
            }

            MineTasksConfig::RewardSums sums;
            std::vector<TaskConfig> tasks;
            int rowNumber = 0;
            for (const CSVParser::TableRow& row : table.Rows()) {
                ++rowNumber;
                std::vector<std::shared_ptr<IReward>> rewards;
                for (int group = 1; group <= rewardsCount; ++group) {
                    const std::string groupName = "Reward" + std::to_string(group);
                    const std::string gemsType = CSVParser::ParseValue::String(row.GetValue(groupName, "gems_type"));
                    // The first group without a type ends the row: with Reward1 and Reward3 filled
                    // and Reward2 blank, Reward1 alone is read.
                    if (gemsType.empty()) break;
                    std::string amount = CSVParser::ParseValue::String(row.GetValue(groupName, "gems_amount"));
                    if (amount.empty()) amount = "0";
                    RewardConfig config(RewardsConstants::CurrencyRewardType, gemsType, RewardsConstants::ContinentCurrency, amount);
                    config.SetOrigin(std::string(m_ConfigName) + " " + where, rowNumber);
                    if (auto reward = build(config)) rewards.push_back(std::move(reward));
                    auto& sum = sums[static_cast<std::size_t>(group - 1)];
                    // A sum stays empty until some row uses its group, which keeps "never paid"
                    // apart from a total of 0. Amounts 5 and 7 in Reward1 give 12.
                    if (!sum) sum = BigIntegerWrapper(0);
                    *sum += BigIntegerWrapper::Parse(amount);
                }
                tasks.push_back(TaskTables::ReadTask(row, 0, std::move(rewards), where, rowNumber, Error));
            }
            // Both cells are offsets from Continent1 and Location1, so 0 and 0 name the first
            // mine.
            const LocationKey key(static_cast<Island>(static_cast<int>(start.island) + gems), static_cast<Location>(static_cast<int>(start.location) + mine));
            mines.emplace_back(std::move(tasks), key, tableNumber, price, currency, std::move(sums));
        });
    // A failed read drops the mines gathered so far and returns a default result.
    if (!read) return {};
    return {true, std::make_shared<AllMinesTasksConfig>(std::move(mines))};
}
