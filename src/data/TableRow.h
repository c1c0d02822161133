#pragma once
// One data line of a table: exactly the table's width of cells, each a view into the table's
// text or absent when the line was shorter. Column lookups go through the table's header.
//
// A table keeps the cells of all its rows in one block, and a row is its place in that block:
// reading a table of thousands of lines then costs a handful of allocations, not a few per
// line. Every row shares the block, so a row copied out of its table stays readable.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Cell.h"
#include "data/IHasCSVColumns.h"
#include "data/ParseValue.h"
#include "data/TableHeaderValues.h"

namespace CSVParser {

// The text the cells of one parse look into, and the few cell texts that had to be rebuilt
// (quoted cells with doubled quotes, cells filled in by code).
struct CellStore {
    std::string text;
    std::deque<std::string> owned;
};

struct TableCells;

class TableRow final : public IHasCSVColumns {
public:
    // A row its table holds: the table keeps the cells alive.
    TableRow(const TableCells* table, std::uint32_t first, std::uint32_t width) : m_Table(table), m_First(first), m_Width(width) {}
    // A copy owns a share of the cells, so it stays readable after its table is gone. Only
    // copies pay for that share, not the thousands of rows a table holds.
    TableRow(const TableRow& other);
    TableRow& operator=(const TableRow& other);
    TableRow(TableRow&&) noexcept = default;
    TableRow& operator=(TableRow&&) noexcept = default;
    ~TableRow() override = default;

    std::span<const Cell> Values() const;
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

    int GetColumnIndex(std::string_view columnName) const override;
    int GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const override;
    int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const override;

private:
    [[noreturn]] void ThrowOutside(int column) const;

    const TableCells* m_Table;
    // Empty for a row its table holds.
    std::shared_ptr<const TableCells> m_Owner;
    std::uint32_t m_First;
    std::uint32_t m_Width;
};

// The cells of one table row after row, the header they are read through, the texts they
// look into, and the rows over them.
struct TableCells : std::enable_shared_from_this<TableCells> {
    std::shared_ptr<TableHeaderValues> header;
    std::shared_ptr<CellStore> store;
    std::vector<Cell> cells;
    std::vector<TableRow> rows;

    TableCells(std::shared_ptr<TableHeaderValues> header_, std::shared_ptr<CellStore> store_)
        : header(std::move(header_)), store(std::move(store_)) {}
};

inline std::span<const Cell> TableRow::Values() const { return {m_Table->cells.data() + m_First, m_Width}; }

inline Cell TableRow::operator[](int column) const {
    if (static_cast<std::uint32_t>(column) >= m_Width) ThrowOutside(column);
    return m_Table->cells[m_First + static_cast<std::uint32_t>(column)];
}

inline int TableRow::GetColumnIndex(std::string_view columnName) const { return m_Table->header->GetColumnIndex(columnName); }
inline int TableRow::GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const {
    return m_Table->header->GetColumnIndex(groupName, columnName);
}
inline int TableRow::GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const {
    return m_Table->header->GetColumnIndexByMapping(mappingPath);
}

}  // namespace CSVParser
