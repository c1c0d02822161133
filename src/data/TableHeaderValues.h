#pragma once
// What a table's first lines say: its width, column names, column groups, mapping tree,
// layout and title.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CSVTagAttribute.h"
#include "data/MappingItem.h"
#include "data/ScriptedCell.h"
#include "data/Size.h"
#include "data/TableColumnGroupInfo.h"
#include "data/TableColumnInfo.h"
#include "data/TableLayout.h"

namespace CSVParser {

class TableHeaderValues {
public:
    using MappingTree = std::vector<std::pair<std::string, MappingItem>>;

    int Width = 0;
    // Each is missing when the table has no such line.
    std::optional<std::vector<TableColumnInfo>> Columns;
    std::optional<std::vector<TableColumnGroupInfo>> Groups;
    std::optional<MappingTree> Mapping;
    TableLayout Info;
    std::optional<ScriptedCell> Title;

    Size FullSize() const { return {0, Width}; }

    // The first column of that name, or column 0 when there is none: a missing column is not
    // an error. A table without a column-name line is.
    int GetColumnIndex(std::string_view columnName) const;
    // Inside the group; "Cant find column name [..] in group [..]" when the group lacks it.
    int GetColumnIndex(std::optional<std::string_view> columnGroupName, std::string_view columnName) const;
    int GetColumnIndex(const CSVTagAttribute& tag) const;
    std::string GetColumnName(int columnIndex) const;
    // The first group of that name; (0:0) when there is none; the whole width for no group.
    Size GetColumnGroupSize(std::optional<std::string_view> columnGroupName) const;
    std::string GetColumnInGroupName(std::optional<std::string_view> columnGroupName, int columnInGroupIndex) const;
    int GetColumnInGroupIndex(std::optional<std::string_view> columnGroupName, int columnInGroupIndex) const;
    // The start column of the entry the path leads to, innermost name first. A path the
    // mapping does not hold is logged "NO!" and thrown.
    int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const;

private:
    const std::vector<TableColumnInfo>& RequireColumns() const;
};

}  // namespace CSVParser
