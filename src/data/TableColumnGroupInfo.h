/*
 * Ties a group's title to the span of columns it covers, and makes the pair usable as a key in
 * hashed containers.
 */
#pragma once
#include <string>

#include "core/TextUtility.h"
#include "data/Size.h"

namespace CSVParser {

// A named run of columns of a group or mapping line.
struct TableColumnGroupInfo {
    std::string title;
    Size size;

    int Start() const { return size.start; }
    int End() const { return size.end; }
    int Length() const { return size.Length(); }
    // "title (start:end)".
    std::string ToString() const { return TextUtility::Concat({title, " ", size.ToString()}); }
    bool operator==(const TableColumnGroupInfo&) const = default;
};

}  // namespace CSVParser

template <>
struct std::hash<CSVParser::TableColumnGroupInfo> {
    // Built from the two members that operator== compares, so equal groups hash alike. A member
    // added later joins the comparison by itself, but not this hash.
    std::size_t operator()(const CSVParser::TableColumnGroupInfo& g) const noexcept {
        return CSVParser::HashCombine(std::hash<std::string>{}(g.title), std::hash<CSVParser::Size>{}(g.size));
    }
};
