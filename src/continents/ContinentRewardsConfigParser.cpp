/*
 * Turns the ladder's CSV text into a shared list of price and reward rows, kept in table order
 * because a row's position is its step. Only the price is checked here; the reward's text goes to
 * RewardConfig as it stands. One bad price throws, and the catch at the end rejects the whole
 * table.
 */
#include "continents/ContinentRewardsConfigParser.h"

#include <cmath>
#include <cstdlib>

#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "platform/engine/Log.h"
#include "supermanagers/SuperManagerTableNames.h"

Utility::Datas::Result<std::shared_ptr<ContinentRewardsConfigs>> ContinentRewardsConfigParser::Parse(const std::string& text) {
    auto configs = std::make_shared<ContinentRewardsConfigs>();
    try {
        CSVParser::CSVTable csv = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : csv.Rows()) {
            ++index;
            ContinentRewardsConfig config;
            config.GemType = row.GetValue<ContinentCurrencyType>("price_gems_type", ContinentCurrencyType::BlueGems);
            // An empty price is 0; text that is no number breaks the row.
            const std::string text = row.GetValue<std::string>("price", "");
            double price = 0;
            if (!text.empty()) {
                char* end = nullptr;
                price = std::strtod(text.c_str(), &end);
                // strtod stops at the first character it can't use, so "12abc" is refused as a
                // whole instead of being read as 12. The NaN carries that to the finite check
                // below.
                if (end == text.c_str() || *end != '\0') price = std::nan("");
            }
            // A negative or broken price would sell for nothing or pay gems back.
            if (!std::isfinite(price) || price < 0)
                throw CSVParser::CSVException("ContinentRewards row " + std::to_string(index) + " column \"price\": no price of 0 or more");
            // Fractions are dropped: 10.9 costs 10.
            config.Price = Utility::Datas::BigIntegerWrapper(std::floor(price));
            config.Reward = RewardConfig(row.GetValue<std::string>("reward_type", ""), row.GetValue<std::string>("reward_island", ""),
                                         row.GetValue<std::string>("reward_subType", ""), row.GetValue<std::string>("reward_amount", ""));
            configs->ContinentRewardsConfigsList.push_back(std::move(config));
        }
    } catch (const CSVParser::CSVException& e) {
        engine::Debug::LogError(std::string("ContinentRewardsConfigParser >> couldn't parse: ") + e.what());
        // Rows already read are dropped too, since skipping only the bad one would shift each
        // later step.
        return {};
    }
    return {true, std::move(configs)};
}
