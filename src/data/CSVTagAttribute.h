#pragma once
#include <optional>
#include <string>

namespace CSVParser {

// The column (and group) a record field is read from when a table is asked by name.
struct CSVTagAttribute {
    explicit CSVTagAttribute(std::string columnName_) : columnName(std::move(columnName_)) {}
    CSVTagAttribute(std::string columnName_, std::string columnGroup_) : columnName(std::move(columnName_)), columnGroup(std::move(columnGroup_)) {}

    const std::string& ColumnName() const { return columnName; }
    const std::optional<std::string>& ColumnGroup() const { return columnGroup; }

    std::string columnName;
    std::optional<std::string> columnGroup;
};

}  // namespace CSVParser
