/*
 * Pairs a column's title with its position and supplies the equality and hash that hashed
 * containers need.
 */
#pragma once
#include <string>

#include "core/TextUtility.h"

#include "data/Size.h"

namespace CSVParser {

struct TableColumnInfo {
    std::string title;
    // Counts from 0; lookups by name return it, and TableRow uses it as the index of the cell.
    int column = 0;

    // "(title:column)".
    std::string ToString() const { return TextUtility::Concat({"(", title, ":", std::to_string(column), ")"}); }
    bool operator==(const TableColumnInfo&) const = default;
};

}  // namespace CSVParser

template <>
struct std::hash<CSVParser::TableColumnInfo> {
    std::size_t operator()(const CSVParser::TableColumnInfo& c) const noexcept {
        return CSVParser::HashCombine(std::hash<std::string>{}(c.title), std::hash<int>{}(c.column));
    }
};
