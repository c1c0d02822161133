/*
 * Reads balance rows one at a time into a map keyed by location. Text that cannot be read as a
 * table fails the parse, while a bad row is logged and skipped, so the remaining rows still count.
 * Each row is checked in full before it is stored.
 */
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ScriptedCell.h"

namespace CoreGameplay::BalanceSettings {

using Config::LocationBalanceConfig;
using Config::LocationsBalanceConfig;

Utility::Datas::Result<std::shared_ptr<LocationsBalanceConfig>> LocationsBalanceConfigParser::Parse(const std::string& text) {
    CSVParser::CSVTable table;
    try {
        table = CSVParser::CSVMaster::ParseCSV(text);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string("LocationsBalance cannot be read: ") + e.what());
        return {};
    }
    LocationsBalanceConfig::Map map;
    int rowNumber = 0;
    for (const auto& row : table.Rows()) {
        ++rowNumber;
        // Only logs; each check that must drop the row needs its own continue after the call.
        auto refuse = [&](const char* column, const std::string& why) {
            DebugExtension::LogError(*this, "LocationsBalance row " + std::to_string(rowNumber) + " column " + column + ": " + why);
        };
        CSVParser::ScriptedCell key;
        // The location cell is itself parsed as a scripted cell. Catching the exception here
        // limits a malformed key to its own row instead of ending the parse.
        try {
            key = CSVParser::ParseValue::ScriptedCell(row.GetValue("locationKey"));
        } catch (const CSVParser::CSVException& e) {
            refuse("locationKey", e.what());
            continue;
        }
        auto island = static_cast<Island>(key.GetValue<int>("Island", 0));
        int locationNumber = key.GetValue<int>("Location", 0);
        // The cast accepts any integer, so the island is turned into its name and parsed back to
        // prove that it is a known one. The location number must be 0 to 14: 14 passes, 15 is
        // refused.
        if (!ParseIsland(ToString(island)) || locationNumber < 0 || locationNumber > 14) {
            refuse("locationKey", "no such location");
            continue;
        }
        LocationKey location(island, static_cast<Location>(locationNumber));
        int startShaft = row.GetValue<int>("startShaft", 0);
        double production = row.GetValue<double>("productionFactor", 0);
        double cost = row.GetValue<double>("costFactor", 0);
        // A start shaft of 0 is valid and makes the factors apply from the beginning.
        if (startShaft < 0) {
            refuse("startShaft", "negative");
            continue;
        }
        // A factor of 0 would stop the location, or make every upgrade free.
        if (!std::isfinite(production) || production <= 0) {
            refuse("productionFactor", "not a positive factor");
            continue;
        }
        if (!std::isfinite(cost) || cost <= 0) {
            refuse("costFactor", "not a positive factor");
            continue;
        }
        // emplace keeps the existing entry and reports false for a repeat. Only rows that passed
        // the checks occupy a location: if its first row was refused for a cost of 0, a later good
        // row is stored without a complaint.
        if (!map.emplace(location, LocationBalanceConfig(location, startShaft, production, cost)).second)
            refuse("locationKey", location.ToString() + " is listed twice; the first row counts");
    }
    return {true, std::make_shared<LocationsBalanceConfig>(std::move(map))};
}

}  // namespace CoreGameplay::BalanceSettings
