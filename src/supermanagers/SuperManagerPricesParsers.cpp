/*
 * Turns the text of a price table into rows of four shared prices, one per rarity. Both parsers
 * run the same template, which checks the cells, fills a row record and asks it for its prices;
 * they differ in record type, table name and resulting config. A failure anywhere in a table gives
 * an unsuccessful result, which the parsers pass on.
 */
#include "supermanagers/SuperManagerPricesParsers.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "supermanagers/SuperManagerTableNames.h"

namespace {
// Column name prefixes, in the same order as the record constructor's cells: index 1 is "rary" and
// fills the m_Rary fields. Reordering them would give rarities each other's prices.
constexpr const char* kRarityPrefixes[kManagerRarityCount] = {"common", "rary", "zedo", "legendary"};
}

// Amounts are rounded down, so 12.9 becomes 12.
SuperManagerPriceRow SuperManagerPriceRecord::Prices() const {
    const std::pair<ContinentCurrencyType, double> cells[kManagerRarityCount] = {
        {m_CommonCurrencyType, m_CommonPrice}, {m_RaryCurrencyType, m_RaryPrice}, {m_ZedoCurrencyType, m_ZedoPrice}, {m_LegendaryCurrencyType, m_LegendaryPrice}};
    SuperManagerPriceRow prices;
    for (int rarity = 0; rarity < kManagerRarityCount; ++rarity)
        prices[static_cast<std::size_t>(rarity)] = std::make_shared<const ContinentCurrencyPrice>(
            ContinentCurrencyPrice{cells[rarity].first, Utility::Datas::BigIntegerWrapper(std::floor(cells[rarity].second))});
    return prices;
}

namespace {

// Each data row becomes its table's row record, which gives the row's four prices.
template <typename Record>
Utility::Datas::Result<std::vector<SuperManagerPriceRow>> ParseRows(const std::string& text, const std::string& table) {
    std::vector<SuperManagerPriceRow> rows;
    // One bad cell discards the whole table. Rows are found by position, so skipping only the bad
    // one would move every later price to another level.
    try {
        CSVParser::CSVTable csv = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : csv.Rows()) {
            // Counted before the cells are read, so an error message calls the first data row 1.
            ++index;
            std::array<std::pair<ContinentCurrencyType, double>, kManagerRarityCount> cells{};
            for (int rarity = 0; rarity < kManagerRarityCount; ++rarity) {
                const std::string prefix = kRarityPrefixes[rarity];
                const auto type = row.GetValue<ContinentCurrencyType>(prefix + "_currency_type", ContinentCurrencyType::BlueGems);
                // The fallback of -1 makes a missing amount fail the check below, whereas a
                // missing currency type falls back to BlueGems.
                const double amount = row.GetValue<double>(prefix + "_price", -1.0);
                // A free or negative level would hand out levels for nothing.
                if (!std::isfinite(amount) || amount <= 0)
                    throw CSVParser::CSVException(table + " row " + std::to_string(index) + " column \"" + prefix + "_price\": no positive amount");
                cells[static_cast<std::size_t>(rarity)] = {type, amount};
            }
            // The level is stored in the record but has no part in the prices it gives.
            const Record record(row.GetValue<double>("level", 0.0), cells);
            rows.push_back(record.Prices());
        }
    } catch (const CSVParser::CSVException& e) {
        engine::Debug::LogError(table + "Parser >> couldn't parse: " + e.what());
        return {};
    }
    return {true, std::move(rows)};
}

}  // namespace

Utility::Datas::Result<std::vector<SuperManagerPriceRow>> ParseSuperManagerPriceRows(const std::string& text, const std::string& table) {
    return ParseRows<SuperManagerPriceRecord>(text, table);
}

Utility::Datas::Result<std::shared_ptr<SuperManagerUpdatePrices>> SuperManagersUpdatePricesParser::Parse(const std::string& text) {
    auto rows = ParseRows<SuperManagerUpdatePrice>(text, "SuperManagersUpdatePrices");
    if (!rows.Success) return {};
    return {true, std::make_shared<SuperManagerUpdatePrices>(std::move(rows.Value))};
}

Utility::Datas::Result<std::shared_ptr<SuperManagerStarPrices>> SuperManagersStarPricesParser::Parse(const std::string& text) {
    auto rows = ParseRows<SuperManagerStarPrice>(text, "SuperManagersUpdateStarPrices");
    if (!rows.Success) return {};
    return {true, std::make_shared<SuperManagerStarPrices>(std::move(rows.Value))};
}
