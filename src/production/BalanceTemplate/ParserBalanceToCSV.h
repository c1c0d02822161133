#pragma once
// Developer tool: rewrites balance tables of the older coefficient layout as template
// tables, filling every location that has none with copies of the first location's tables.
// The caller decides where the text goes.
#include <string>
#include <vector>

#include "production/BalanceTemplate/MiddleConfig.h"

namespace CoreGameplay::BalanceTemplate {

class ParserBalanceToCSV {
public:
    // The tables of a text in the older layout: level rows, the separator row, then one
    // "Range{First:..|Last:..}" row per coefficient range. Throws CSVException for a text the
    // table reader cannot read.
    static std::vector<MiddleConfig> ReadMiddleConfigs(const std::string& text);
    // Reads, completes and exports.
    static std::string Parse(const std::string& text);
    // Gives every table but the templates (Island1, Location1, id 0) the coefficients of its
    // group's first template, then adds the first location's tables to every location that
    // has none (Location1 to Location5, to Location15 on continents).
    static std::vector<MiddleConfig> CompleteConfigs(std::vector<MiddleConfig> configs);
    // The tables as text, one after the other.
    static std::string Export(const std::vector<MiddleConfig>& configs);
};

}  // namespace CoreGameplay::BalanceTemplate
