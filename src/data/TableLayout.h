#pragma once
// Which of a table's first lines hold the title, the column groups, the column names and the
// mapping lines, and where data begins. Line numbers count from 1 at the table's first line
// (its header line); 0 means the line is absent.
#include <cstddef>
#include <functional>

#include "data/Size.h"

namespace CSVParser {

class ScriptedCell;

struct TableLayout {
    int titleRow = 0;
    int groupsRow = 0;
    int columnRow = 0;
    int mappingStartRow = 0;
    int mappingEndRow = 0;
    int startRow = 0;

    constexpr TableLayout() = default;
    constexpr explicit TableLayout(int startRow_) : startRow(startRow_) {}
    constexpr TableLayout(int startRow_, int columnRow_) : columnRow(columnRow_), startRow(startRow_) {}
    constexpr TableLayout(int startRow_, int columnRow_, int rangeRow) : groupsRow(rangeRow), columnRow(columnRow_), startRow(startRow_) {}
    constexpr TableLayout(int startRow_, int columnRow_, int rangeRow, int mappingStart, int mappingEnd)
        : groupsRow(rangeRow), columnRow(columnRow_), mappingStartRow(mappingStart), mappingEndRow(mappingEnd), startRow(startRow_) {}

    constexpr bool HasTitle() const { return titleRow > 0; }
    constexpr bool HasGroups() const { return groupsRow > 0; }
    constexpr bool HasColumns() const { return columnRow > 0; }
    constexpr bool HasMapping() const { return mappingStartRow > 0 && mappingEndRow >= mappingStartRow; }
    constexpr int TitleIndex() const { return titleRow - 1; }
    constexpr int GroupsIndex() const { return groupsRow - 1; }
    constexpr int ColumnsIndex() const { return columnRow - 1; }
    constexpr int StartIndex() const { return startRow - 1; }
    constexpr int MappingStartIndex() const { return mappingStartRow - 1; }
    constexpr int MappingEndIndex() const { return mappingEndRow - 1; }
    constexpr Size MappingSize() const { return {mappingStartRow - 1, mappingEndRow - 1}; }

    // Each returns the changed copy, so they chain.
    constexpr TableLayout SetStartRow(int row) const { auto c = *this; c.startRow = row; return c; }
    constexpr TableLayout SetTitleRow(int row) const { auto c = *this; c.titleRow = row; return c; }
    constexpr TableLayout SetColumnNamesRow(int row) const { auto c = *this; c.columnRow = row; return c; }
    constexpr TableLayout SetGroupsRow(int row) const { auto c = *this; c.groupsRow = row; return c; }
    constexpr TableLayout SetMappingSize(int start, int end) const {
        auto c = *this;
        c.mappingStartRow = start;
        c.mappingEndRow = end;
        return c;
    }

    static constexpr TableLayout Empty() { return TableLayout(1); }
    static constexpr TableLayout WithColumnNames() { return TableLayout(2, 1); }
    static constexpr TableLayout WithColumnGroups() { return TableLayout(3, 2, 1); }
    static constexpr TableLayout WithSkip(int n) { return TableLayout(n + 1); }
    static constexpr TableLayout WithColumnNamesAndSkip(int n) { return TableLayout(n + 2, n + 1); }
    static constexpr TableLayout WithColumnGroupsAndSkip(int n) { return TableLayout(n + 3, n + 2, n + 1); }
    static constexpr TableLayout WithMappingAndColumnNames(int m) { return TableLayout(m + 2, m + 1, 0, 1, m); }
    static constexpr TableLayout WithColumnNamesAndMapping(int m) { return TableLayout(m + 2, 1, 0, 2, m + 1); }
    static constexpr TableLayout WithMappingAndColumnGroups(int m) { return TableLayout(m + 3, m + 2, m + 1, 1, m); }
    static constexpr TableLayout WithColumnGroupsAndMapping(int m) { return TableLayout(m + 3, 2, 1, 3, m + 2); }

    // From a header cell: Title, Columns, Groups and Start (1 when missing) as line numbers,
    // Mapping as a list of its first and last line. Throws CSVException for an empty Mapping.
    static TableLayout FromScriptedCell(const ScriptedCell& cell);

    constexpr bool operator==(const TableLayout&) const = default;
};

}  // namespace CSVParser

template <>
struct std::hash<CSVParser::TableLayout> {
    std::size_t operator()(const CSVParser::TableLayout& l) const noexcept {
        std::size_t h = 0;
        for (int v : {l.titleRow, l.groupsRow, l.columnRow, l.mappingStartRow, l.mappingEndRow, l.startRow})
            h = CSVParser::HashCombine(h, std::hash<int>{}(v));
        return h;
    }
};
