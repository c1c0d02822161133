/*
 * Turns balance tables of the older layout into template tables in three passes: ReadMiddleConfigs
 * builds one MiddleConfig per table, CompleteConfigs shares coefficients and fills the locations
 * without tables, and Export writes everything back as tab-separated text. Parse chains the three,
 * and no state is kept between calls. Reader and writer depend on the same column names, the same
 * title fields and a separator row starting with '@', so a change to one needs the same change in
 * the other.
 */
#include "production/BalanceTemplate/ParserBalanceToCSV.h"

#include <array>
#include <set>

#include <fmt/format.h>

#include "data/CSVMaster.h"
#include "production/LocationKeysTableNames.h"

namespace CoreGameplay::BalanceTemplate {

namespace {
const LocationKey kTemplateLocation{Island::Island1, Location::Location1};

// CompleteConfigs adds tables in this order, after the ones it was given. An island left out of
// the list gets no copies.
constexpr std::array<Island, 12> kIslandsInDeclarationOrder{
    Island::Island1,       Island::Island2,    Island::Island3,    Island::Island4,
    Island::Island5,       Island::Island6,    Island::EventLocation, Island::WeekendIsland,
    Island::Continent1,    Island::Continent2, Island::Continent3, Island::Island7,
};

bool IsTemplate(const MiddleConfig& config) { return config.Location == kTemplateLocation && config.LineKey.id == 0; }
}  // namespace

std::vector<MiddleConfig> ParserBalanceToCSV::ReadMiddleConfigs(const std::string& text) {
    std::vector<MiddleConfig> configs;
    for (const auto& table : CSVParser::CSVMaster::ParseMultiCSV(text)) {
        MiddleConfig config;
        CSVParser::ScriptedCell none;
        // A table without a title takes every default below: Island1, Location1, Mine, id 0. That
        // is what IsTemplate tests for, so it counts as a template of the Mine group.
        const CSVParser::ScriptedCell& title = table.Title() ? *table.Title() : none;
        config.Location = LocationKey(title.GetValue<Island>("Island", Island::Island1), title.GetValue<Location>("Location", Location::Location1));
        config.LineKey = ::LineKey(title.GetValue<ProductionGroup>("Type", ProductionGroup::Mine), title.GetValue<int>("Id", 0));
        bool ranges = false;
        for (const auto& row : table.Rows()) {
            auto first = row.Values().empty() ? CSVParser::Cell() : row.Values()[0];
            if (!ranges) {
                // The first '@' row switches the rest of this table from level rows to coefficient
                // ranges; the flag starts afresh with the next table.
                if (first && !first->empty() && first->front() == '@') {
                    ranges = true;
                    continue;
                }
                // The arguments put WalkingSpeed before MiningSpeed, unlike the columns Export
                // writes. Both are doubles, so swapping them would compile and silently mix up the
                // speeds.
                config.ProdInfos.emplace_back(row.GetValue<int>("Level", 0), row.GetValue<double>("Cost", 0),
                                              row.GetValue<double>("WalkingSpeed", 0), row.GetValue<double>("MiningSpeed", 0),
                                              row.GetValue<double>("WorkerCapacity", 0), row.GetValue<int>("WorkersCount", 0), 0);
                continue;
            }
            if (!first || first->empty()) continue;
            // The first cell is itself a small script: "Range{First:1|Last:10}" gives First = 1
            // and Last = 10, while the factors come from the row's other columns.
            auto range = CSVParser::ParseValue::ScriptedCell(first);
            BalanceTemplateCoefficientToLevel coefficient;
            coefficient.First = range.GetValue<int>("First", 0);
            coefficient.Last = range.GetValue<int>("Last", 0);
            coefficient.Value.CostFactor = row.GetValue<double>("Cost", 0);
            coefficient.Value.MiningSpeedFactor = row.GetValue<double>("MiningSpeed", 0);
            coefficient.Value.WorkerCapacityFactor = row.GetValue<double>("WorkerCapacity", 0);
            coefficient.Value.WorkersCount = row.GetValue<int>("WorkersCount", 0);
            coefficient.Value.WalkingSpeedFactor = row.GetValue<double>("WalkingSpeed", 0);
            config.Coefficients.push_back(coefficient);
        }
        configs.push_back(std::move(config));
    }
    return configs;
}

std::string ParserBalanceToCSV::Parse(const std::string& text) { return Export(CompleteConfigs(ReadMiddleConfigs(text))); }

std::vector<MiddleConfig> ParserBalanceToCSV::CompleteConfigs(std::vector<MiddleConfig> configs) {
    for (auto& config : configs) {
        // Templates are never overwritten, so the inner loop can copy from them while the list is
        // being changed. A table whose group has no template keeps its own coefficients.
        if (IsTemplate(config)) continue;
        for (const auto& candidate : configs)
            if (IsTemplate(candidate) && candidate.LineKey.group == config.LineKey.group) {
                config.Coefficients = candidate.Coefficients;
                break;
            }
    }
    std::set<LocationKey> present;
    for (const auto& config : configs) present.insert(config.Location);
    // Collected after the coefficients are shared out, so the copies carry the final ones. The
    // separate vector also matters because push_back on configs below may move its elements.
    std::vector<MiddleConfig> firstLocation;
    for (const auto& config : configs)
        if (config.Location == kTemplateLocation) firstLocation.push_back(config);
    for (Island island : kIslandsInDeclarationOrder) {
        int locations = IsContinent(island) ? 15 : 5;
        for (int l = 0; l < locations; ++l) {
            LocationKey key(island, static_cast<Location>(l));
            // One table is enough to count as present: a location with a single line does not
            // receive the others.
            if (present.count(key)) continue;
            for (auto copy : firstLocation) {
                copy.Location = key;
                configs.push_back(std::move(copy));
            }
            present.insert(key);
        }
    }
    return configs;
}

std::string ParserBalanceToCSV::Export(const std::vector<MiddleConfig>& configs) {
    std::string out;
    for (const auto& config : configs) {
        out += "##Header{Title:2|Columns:3|Start:4}!##\n";
        out += fmt::format("Title{{Island:{}|", ToString(config.Location.island));
        out += fmt::format("Location:{}|", ToString(config.Location.location));
        out += fmt::format("Type:{}|Id:{}}}\n", ToString(config.LineKey.group), config.LineKey.id);
        out += "Level\tCost\tMiningSpeed\tWorkerCapacity\tWorkersCount\tWalkingSpeed\n";
        for (const auto& row : config.ProdInfos)
            out += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", row.level, row.cost, row.rss_per_sec, row.cargo, row.workers, row.walk);
        out += "@@@@@\n";
        // Range rows reuse the level columns: the range stands under Level and each factor under
        // the value it belongs to, so this order must follow the column line above.
        for (const auto& range : config.Coefficients) {
            const auto& f = range.Value;
            out += fmt::format("Range{{First:{}|Last:{}}}", range.First, range.Last);
            out += fmt::format("\t{}\t{}\t{}\t{}\t{}\n", f.CostFactor, f.MiningSpeedFactor, f.WorkerCapacityFactor, f.WorkersCount,
                               f.WalkingSpeedFactor);
        }
    }
    return out;
}

}  // namespace CoreGameplay::BalanceTemplate
