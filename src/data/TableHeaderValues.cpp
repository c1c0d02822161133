/*
 * Answers lookups by column name, group or mapping path from the parsed header lines. The
 * overloads taking a tag or an optional group narrow down to either a search over all columns or
 * one within a group's span. A header line that is needed but absent throws CSVException, while an
 * unknown name may instead yield a default, depending on the method. Nothing here changes the
 * header.
 */
#include "data/TableHeaderValues.h"

#include "core/DebugExtension.h"
#include "core/TextUtility.h"
#include "data/CSVException.h"

namespace CSVParser {

const std::vector<TableColumnInfo>& TableHeaderValues::RequireColumns() const {
    if (!Columns) throw CSVException("The table has no column-name line to look columns up by name");
    return *Columns;
}

int TableHeaderValues::GetColumnIndex(std::string_view columnName) const {
    for (const auto& c : RequireColumns())
        if (c.title == columnName) return c.column;
    return 0;
}

int TableHeaderValues::GetColumnIndex(std::optional<std::string_view> columnGroupName, std::string_view columnName) const {
    if (!columnGroupName) return GetColumnIndex(columnName);
    const auto& columns = RequireColumns();
    const Size size = GetColumnGroupSize(columnGroupName);
    // Both ends of the span belong to the group: (4:6) tests columns 4, 5 and 6. Positions outside
    // the name list are skipped. The position itself is returned, so entry n of Columns has to
    // describe column n.
    for (int c = size.start; c <= size.end; ++c)
        if (c >= 0 && c < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(c)].title == columnName) return c;
    throw CSVException(TextUtility::Concat({"Cant find column name [", columnName, "] in group [", *columnGroupName, " ", size.ToString(), "]"}));
}

int TableHeaderValues::GetColumnIndex(const CSVTagAttribute& tag) const {
    if (tag.columnGroup) return GetColumnIndex(std::string_view(*tag.columnGroup), tag.columnName);
    return GetColumnIndex(tag.columnName);
}

std::string TableHeaderValues::GetColumnName(int columnIndex) const {
    const auto& columns = RequireColumns();
    if (columnIndex < 0 || columnIndex >= static_cast<int>(columns.size()))
        throw CSVException(TextUtility::Concat({"Column ", std::to_string(columnIndex), " is outside the table"}));
    return columns[static_cast<std::size_t>(columnIndex)].title;
}

Size TableHeaderValues::GetColumnGroupSize(std::optional<std::string_view> columnGroupName) const {
    if (!columnGroupName) return FullSize();
    if (!Groups) throw CSVException("The table has no column-group line to look groups up by name");
    for (const auto& g : *Groups)
        if (g.title == *columnGroupName) return g.size;
    return {0, 0};
}

// Turns a position counted from the group's start into a table column: position 1 in group (4:6)
// gives 5. Without a group the position already is the column. The result is not compared with the
// group's end.
int TableHeaderValues::GetColumnInGroupIndex(std::optional<std::string_view> columnGroupName, int columnInGroupIndex) const {
    if (!columnGroupName) return columnInGroupIndex;
    return GetColumnGroupSize(columnGroupName).start + columnInGroupIndex;
}

std::string TableHeaderValues::GetColumnInGroupName(std::optional<std::string_view> columnGroupName, int columnInGroupIndex) const {
    return GetColumnName(GetColumnInGroupIndex(columnGroupName, columnInGroupIndex));
}

int TableHeaderValues::GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const {
    // Declared to return int, although it always throws, so that callers can write "return
    // fail(...)" in a function that returns int.
    auto fail = [&](std::string_view why) -> int {
        DebugExtension::Log(*this, "NO!");
        throw CSVException(TextUtility::Concat({"Mapping lookup failed: ", why}));
    };
    if (!Mapping) return fail("the table has no mapping lines");
    if (mappingPath.empty()) return fail("empty path");
    // Points into the Mapping tree and moves down one level per name, without copying entries.
    const MappingItem* item = nullptr;
    const std::string_view outer = mappingPath.back();
    for (const auto& [name, entry] : *Mapping)
        if (name == outer) {
            item = &entry;
            break;
        }
    if (!item) return fail(TextUtility::Concat({"no entry ", outer}));
    // The path is read from its end. For {"c", "b", "a"} the loop above finds "a", then this one
    // runs with i = 1 for "b" and i = 0 for "c". A path of one name skips it entirely.
    for (std::size_t i = mappingPath.size() - 1; i-- > 0;) {
        item = item->FindNested(mappingPath[i]);
        if (!item) return fail(TextUtility::Concat({"no entry ", mappingPath[i], " under ", mappingPath[i + 1]}));
    }
    return item->Column();
}

}  // namespace CSVParser
