#pragma once
// One data line of a table: exactly the table's width of cells, each a view into the table's
// text or absent when the line was shorter. Column lookups go through the table's header.
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/Cell.h"
#include "data/IHasCSVColumns.h"
#include "data/ParseValue.h"
#include "data/TableHeaderValues.h"

namespace CSVParser {

class TableRow final : public IHasCSVColumns {
public:
    // `keepAlive` owns the texts the cells look into.
    TableRow(std::vector<Cell> cells, std::shared_ptr<const TableHeaderValues> header, std::shared_ptr<const void> keepAlive)
        : row(std::move(cells)), m_Header(std::move(header)), m_KeepAlive(std::move(keepAlive)) {}

    std::span<const Cell> Values() const { return row; }
    // Throws CSVException for a column outside the table.
    Cell operator[](int column) const;
    Cell GetValue(std::string_view columnName) const { return (*this)[GetColumnIndex(columnName)]; }
    Cell GetValue(std::optional<std::string_view> groupName, std::string_view columnName) const {
        return (*this)[GetColumnIndex(groupName, columnName)];
    }
    // An empty, absent or unreadable cell gives defaultValue.
    template <typename T>
        requires(SupportedTypes::IsTypeSupported<T>())
    T GetValue(std::string_view columnName, const T& defaultValue) const {
        return ParseValue::Auto<T>(GetValue(columnName), defaultValue);
    }
    template <typename T>
        requires(SupportedTypes::IsTypeSupported<T>())
    T GetValue(std::optional<std::string_view> groupName, std::string_view columnName, const T& defaultValue) const {
        return ParseValue::Auto<T>(GetValue(groupName, columnName), defaultValue);
    }

    int GetColumnIndex(std::string_view columnName) const override { return m_Header->GetColumnIndex(columnName); }
    int GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const override {
        return m_Header->GetColumnIndex(groupName, columnName);
    }
    int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const override {
        return m_Header->GetColumnIndexByMapping(mappingPath);
    }

private:
    std::vector<Cell> row;
    std::shared_ptr<const TableHeaderValues> m_Header;
    std::shared_ptr<const void> m_KeepAlive;
};

}  // namespace CSVParser
