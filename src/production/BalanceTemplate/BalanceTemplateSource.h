#pragma once
// One balance template table as the generator reads it: the title keys, the explicit level
// rows above the separator row and the rule rows below it, still as cell texts. The rule rows
// look into the table's text: they are read while the table is at hand and not kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "production/LocationKeys.h"
#include "production/ProdInfo.h"

namespace CoreGameplay::BalanceTemplate {

struct BalanceTemplateRuleRow {
    std::string_view name;
    std::string_view entries;
};

struct BalanceTemplateSource {
    LocationKey location;
    LineKey line;
    std::vector<ProdInfo> levelRows;
    std::vector<BalanceTemplateRuleRow> ruleRows;

    // "Island1 - Location1 Mine0": how messages name the table.
    std::string Name() const { return location.ToString() + " " + line.ToString(); }
};

}  // namespace CoreGameplay::BalanceTemplate
