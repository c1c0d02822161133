/*
 * Reads the line numbers of a table's layout out of a header cell, storing them as given.
 */
#include "data/TableLayout.h"

#include "core/TextUtility.h"
#include "data/CSVConst.h"
#include "data/CSVException.h"
#include "data/ScriptedCell.h"

namespace CSVParser {

TableLayout TableLayout::FromScriptedCell(const ScriptedCell& cell) {
    TableLayout layout;
    layout.titleRow = cell.GetValue<int>(CSVConst::AUTO_HEADER_TITLE, 0);
    layout.columnRow = cell.GetValue<int>(CSVConst::AUTO_HEADER_COLUMNS, 0);
    layout.groupsRow = cell.GetValue<int>(CSVConst::AUTO_HEADER_GROUPS, 0);
    layout.startRow = cell.GetValue<int>(CSVConst::AUTO_HEADER_START, 1);
    // A missing key leaves both mapping rows at 0, so HasMapping is false; a key that is present
    // without numbers throws.
    if (cell.HasKey(CSVConst::AUTO_HEADER_MAPPING)) {
        std::vector<int> mapping = cell.GetValue<std::vector<int>>(CSVConst::AUTO_HEADER_MAPPING, {});
        if (mapping.empty()) throw CSVException(TextUtility::Concat({"Header ", cell.Name(), ": Mapping has no line numbers"}));
        layout.mappingStartRow = mapping[0];
        layout.mappingEndRow = mapping.size() > 1 ? mapping[1] : mapping[0];
    }
    return layout;
}

}  // namespace CSVParser
