/*
 * Turns the weekend task text into a config with one task list per mine, and holds the config's
 * lookup by location. Parse takes the mine from a table's title, makes each row a task with its
 * points as a reward, and adds the finished list to the config.
 */
#include "events/Weekend/WeekendTasksConfigsParser.h"

#include "continents/TaskTables.h"
#include "data/CSVTable.h"
#include "data/ParseValue.h"
#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/RewardsConstants.h"

// The pointer leads into this config's own list, so it is valid only while the config lives.
const MineTasksConfig* WeekendTasksConfig::GetMineConfigs(const LocationKey& key) const {
    for (const MineTasksConfig& mine : m_MineTasks)
        if (mine.GetLocationKey() == key) return &mine;
    engine::Debug::LogError("AllMinesTasksConfig >> couldn't find config with location ket " + key.ToString());
    return nullptr;
}

namespace {
void Error(const std::string& message) { engine::Debug::LogError(std::string("WeekendTasksConfigsParser >> ") + message); }
}  // namespace

Utility::Datas::Result<std::shared_ptr<WeekendTasksConfig>> WeekendTasksConfigsParser::Parse(const std::string& text) {
    const RewardBuilder build =
        RewardConfiguratorsController::BuilderOr(m_Builder, "WeekendTasksConfigsParser >> no reward configurators: the tasks pay no points");
    std::vector<MineTasksConfig> mines;
    const bool read =
        TaskTables::ForEach(text, "WeekendTasksConfigsParser", [&](CSVParser::CSVTable& table, int tableNumber, const std::string& where) {
            const CSVParser::ScriptedCell* title = table.Title();
            // A missing title falls back to Island1 and Location1, so such a table is read as that
            // mine's list and not rejected.
            const std::string islandName = title ? title->GetValue<std::string>("Island", "Island1") : "Island1";
            const std::string locationName = title ? title->GetValue<std::string>("Location", "Location1") : "Location1";
            auto island = ParseIsland(islandName);
            auto location = ParseLocation(locationName);
            // Leaving here skips this table only; the others are still read and Parse can still
            // succeed.
            if (!island || !location) {
                Error(where + ": \"" + islandName + "\" / \"" + locationName + "\" names no mine, the table is left out");
                return;
            }
            std::vector<TaskConfig> tasks;
            int index = 0;
            for (const CSVParser::TableRow& row : table.Rows()) {
                const int point = row.GetValue<int>("Main", "point", 0);
                // Points travel as text in a reward config, with negative values raised to zero:
                // 15 becomes "15" and -5 becomes "0".
                RewardConfig config(RewardsConstants::BattlePassPoint, "None", "weekend_pass", std::to_string(point < 0 ? 0 : point));
                config.SetOrigin(std::string(m_ConfigName) + " " + where, index + 1);
                std::vector<std::shared_ptr<IReward>> rewards;
                // A task whose reward can't be built stays in the list. Dropping it would shift
                // the indices of later tasks, which the saved progress is matched against.
                if (auto reward = build(config)) rewards.push_back(std::move(reward));
                // The task index counts from 0 while the row number for messages counts from 1, so
                // the first row is task 0, row 1.
                tasks.push_back(TaskTables::ReadTask(row, index, std::move(rewards), where, index + 1, Error));
                ++index;
            }
            mines.emplace_back(std::move(tasks), LocationKey(*island, *location), tableNumber, MineTasksConfig::BigIntegerWrapper(0), *island,
                               MineTasksConfig::RewardSums{});
        });
    if (!read) return {};
    return {true, std::make_shared<WeekendTasksConfig>(std::move(mines))};
}
