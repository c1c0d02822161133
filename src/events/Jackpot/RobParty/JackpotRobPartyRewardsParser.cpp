/*
 * Turns the table's CSV text into a shared config, keeping the rows in their order. A bad weight
 * costs just its own row the chance to be drawn, while a CSVException abandons the rows read so
 * far and returns an empty result.
 */
#include "events/Jackpot/RobParty/JackpotRobPartyRewardsParser.h"

#include <cmath>

#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "platform/engine/Log.h"

namespace Jackpot {

Utility::Datas::Result<std::shared_ptr<JackpotRobPartyRewardsConfig>> JackpotRobPartyRewardsParser::Parse(const std::string& text) {
    using C = JackpotConstants;
    std::vector<JackpotRobPartyRewardConfig> rows;
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : table.Rows()) {
            // Counted from 1 and raised before use, so the error log and the reward's origin name
            // a row by the same number.
            ++index;
            float weight = row.GetValue<float>(C::WeightColumn, 0.0f);
            // A chance that is not a number, or below none, would spoil every draw of the table.
            if (!std::isfinite(weight) || weight < 0) {
                engine::Debug::LogError(std::string("JackpotRobPartyRewardsParser >> ") + C::RobPartyRewardsTable + " row " + std::to_string(index) +
                                        ": the weight is not a number of 0 or more, the row gets 0");
                // The row is kept with no weight instead of being skipped, so the config still has
                // one entry for each table row.
                weight = 0;
            }
            RewardConfig reward(row.GetValue<std::string>(C::RewardTypeColumn, std::string()), "None",
                                row.GetValue<std::string>(C::RewardSubTypeColumn, std::string()),
                                row.GetValue<std::string>(C::RewardAmountColumn, std::string()));
            reward.SetOrigin(C::RobPartyRewardsTable, index);
            rows.emplace_back(std::move(reward), weight);
        }
    } catch (const CSVParser::CSVException& e) {
        engine::Debug::LogError(std::string("JackpotRobPartyRewardsParser >> ") + C::RobPartyRewardsTable + " couldn't be parsed: " + e.what());
        return {};
    }
    // A table without rows is still a success; the holder's HasRewards then answers false.
    return {true, std::make_shared<JackpotRobPartyRewardsConfig>(std::move(rows))};
}

}  // namespace Jackpot
