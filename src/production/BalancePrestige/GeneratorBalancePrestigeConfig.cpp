/*
 * Turns one table into a prestige config: the title cell supplies the location and the single
 * values, the rows supply matching lists of prices and factors. One bad row rejects the whole
 * table, because dropping it would shift the later prices and factors to other levels.
 */
#include "production/BalancePrestige/GeneratorBalancePrestigeConfig.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "production/LocationKeysTableNames.h"

namespace CoreGameplay::BalancePrestige {

std::shared_ptr<PrestigeConfig> GeneratorBalancePrestigeConfig::GetBalance(const CSVParser::CSVTable* table) const {
    if (!table) {
        DebugExtension::LogError(*this, "GetBalance table == null");
        return nullptr;
    }
    CSVParser::ScriptedCell none;
    // A table without a title falls back to an empty cell, so the lookups below use their
    // defaults, such as Island1 and Location1.
    const CSVParser::ScriptedCell& title = table->Title() ? *table->Title() : none;
    LocationKey location(title.GetValue<Island>("Island", Island::Island1), title.GetValue<Location>("Location", Location::Location1));
    std::string name = "PrestigeConfigs table " + location.ToString();
    std::vector<double> prices;
    std::vector<float> factors;
    int rowNumber = 0;
    for (const auto& row : table->Rows()) {
        // Counted before blank rows are skipped, so the number in a log message matches the row's
        // place in the table, starting at 1.
        ++rowNumber;
        bool blank = true;
        for (const auto& cell : row.Values()) blank = blank && (!cell || cell->empty());
        // A blank row must be skipped here; otherwise its fallback factor of 0 would reject the
        // table.
        if (blank) continue;
        double price = row.GetValue<double>("Prices", 0);
        float factor = row.GetValue<float>("Factor", 0);
        // The finite test is needed because NaN compares false with everything and would pass the
        // sign test. A price of 0 is accepted, while a factor of 0 is not.
        if (!std::isfinite(price) || price < 0) {
            DebugExtension::LogError(*this, name + " row " + std::to_string(rowNumber) + " column Prices: not a price");
            return nullptr;
        }
        if (!std::isfinite(factor) || factor <= 0) {
            DebugExtension::LogError(*this, name + " row " + std::to_string(rowNumber) + " column Factor: not a positive factor");
            return nullptr;
        }
        // Both lists grow together, so entry i of each comes from the same row.
        prices.push_back(price);
        factors.push_back(factor);
    }
    if (prices.empty()) {
        DebugExtension::LogError(*this, name + ": no rows, so no price to open the location");
        return nullptr;
    }
    return std::make_shared<PrestigeConfig>(location, std::move(prices), std::move(factors), title.GetValue<int>("PricePrestigeLevel", 0),
                                            title.GetValue<int>("HardReward", 0), title.GetValue<int>("MaxLvl", 0));
}

}  // namespace CoreGameplay::BalancePrestige
