#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace CSVParser {

// Column lookups of a table and of its rows.
class IHasCSVColumns {
public:
    virtual ~IHasCSVColumns() = default;
    // The first column of that name; column 0 when no column has it.
    virtual int GetColumnIndex(std::string_view columnName) const = 0;
    // Inside the named group (none: the whole width); a name the group lacks is an error.
    virtual int GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const = 0;
    // Through the mapping tree, the path given innermost name first.
    virtual int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const = 0;
};

}  // namespace CSVParser
