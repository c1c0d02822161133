/*
 * Turns the text of the treasure table into a shared list of rows, each with its five step counts
 * and five rewards. The constant column lists fix the step order, and the table reader's exception
 * is caught here, so the caller gets an empty result instead.
 */
#include "progression/Achievements/AchievementParser.h"

#include <array>

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ParseValue.h"

namespace PlayerTask {

namespace {
// Position in the array is the step's position in the row, so FirstStepCount and FirstReward both
// land at index 0. Reordering one list alone would pair counts with the wrong rewards.
constexpr std::array<const char*, 5> kStepColumns = {"FirstStepCount", "SecondStepCount", "ThirdStepCount", "FourthStepCount", "FifthStepCount"};
constexpr std::array<const char*, 5> kRewardColumns = {"FirstReward", "SecondReward", "ThirdReward", "FourthReward", "FifthReward"};

// An empty cell stays empty and is not looked up as a text key.
std::string LocalizedOrEmpty(const std::string& key) { return key.empty() ? key : TextLocalizer::Localize(key); }
}  // namespace

Utility::Datas::Result<std::shared_ptr<AchievementConfig>> AchievementParser::Parse(const std::string& text) {
    using CSVParser::ParseValue;
    // Declared before the try block because the rows are read after it.
    CSVParser::CSVTable table;
    try {
        table = CSVParser::CSVMaster::ParseCSV(text);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("Achievement cannot be read: ") + e.what());
        return {};
    }
    std::vector<AchievementInfo> rows;
    for (const auto& row : table.Rows()) {
        std::vector<int> counts;
        std::vector<float> rewards;
        for (const char* column : kStepColumns) counts.push_back(ParseValue::Int(row.GetValue(column), 0));
        for (const char* column : kRewardColumns) rewards.push_back(ParseValue::Float(row.GetValue(column), 0));
        rows.emplace_back(ParseValue::String(row.GetValue("Id")), LocalizedOrEmpty(ParseValue::String(row.GetValue("Description"))),
                          LocalizedOrEmpty(ParseValue::String(row.GetValue("Name"))), ParseValue::String(row.GetValue("TargetId")),
                          std::move(counts), std::move(rewards));
    }
    return {true, std::make_shared<AchievementConfig>(std::move(rows))};
}

}  // namespace PlayerTask
