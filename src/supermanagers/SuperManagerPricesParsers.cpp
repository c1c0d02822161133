#include "supermanagers/SuperManagerPricesParsers.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "supermanagers/SuperManagerTableNames.h"

namespace {
constexpr const char* kRarityPrefixes[kManagerRarityCount] = {"common", "rary", "zedo", "legendary"};
}

Utility::Datas::Result<std::vector<SuperManagerPriceRow>> ParseSuperManagerPriceRows(const std::string& text, const std::string& table) {
    std::vector<SuperManagerPriceRow> rows;
    try {
        CSVParser::CSVTable csv = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : csv.Rows()) {
            ++index;
            SuperManagerPriceRow prices;
            for (int rarity = 0; rarity < kManagerRarityCount; ++rarity) {
                const std::string prefix = kRarityPrefixes[rarity];
                const auto type = row.GetValue<ContinentCurrencyType>(prefix + "_currency_type", ContinentCurrencyType::BlueGems);
                const double amount = row.GetValue<double>(prefix + "_price", -1.0);
                // A free or negative level would hand out levels for nothing.
                if (!std::isfinite(amount) || amount <= 0)
                    throw CSVParser::CSVException(table + " row " + std::to_string(index) + " column \"" + prefix + "_price\": no positive amount");
                prices[static_cast<std::size_t>(rarity)] = std::make_shared<const ContinentCurrencyPrice>(
                    ContinentCurrencyPrice{type, Utility::Datas::BigIntegerWrapper(std::floor(amount))});
            }
            rows.push_back(std::move(prices));
        }
    } catch (const CSVParser::CSVException& e) {
        engine::Debug::LogError(table + "Parser >> couldn't parse: " + e.what());
        return {};
    }
    return {true, std::move(rows)};
}

Utility::Datas::Result<std::shared_ptr<SuperManagerUpdatePrices>> SuperManagersUpdatePricesParser::Parse(const std::string& text) {
    auto rows = ParseSuperManagerPriceRows(text, "SuperManagersUpdatePrices");
    if (!rows.Success) return {};
    return {true, std::make_shared<SuperManagerUpdatePrices>(std::move(rows.Value))};
}

Utility::Datas::Result<std::shared_ptr<SuperManagerStarPrices>> SuperManagersStarPricesParser::Parse(const std::string& text) {
    auto rows = ParseSuperManagerPriceRows(text, "SuperManagersUpdateStarPrices");
    if (!rows.Success) return {};
    return {true, std::make_shared<SuperManagerStarPrices>(std::move(rows.Value))};
}
