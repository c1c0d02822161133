#pragma once
// A parsed table: its header values, its data rows in text order and its named ranges. The
// cells are views into the table's own copy of the text, kept alive by the table, its ranges
// and every row copied out of it.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVException.h"
#include "data/IHasCSVColumns.h"
#include "data/ParseValue.h"
#include "data/SmartFormatter.h"
#include "data/TableHeaderValues.h"
#include "data/TableRow.h"
#include "data/TableRowRange.h"

namespace CSVParser {

class CSVTable final : public IHasCSVColumns {
public:
    // An empty table.
    CSVTable() : CSVTable(std::make_shared<CellStore>()) {}
    // An empty table whose cells will look into `store`.
    explicit CSVTable(std::shared_ptr<CellStore> store);
    // An empty table in the room of cells TakeUnsharedCells gave back.
    explicit CSVTable(std::shared_ptr<TableCells> emptied) : m_Cells(std::move(emptied)), m_Rows(m_Cells, &m_Cells->rows) {}
    // The rows Start to End of `source`, sharing its header values; no ranges.
    CSVTable(const CSVTable& source, const TableRowRange& range);
    CSVTable(const CSVTable&) = delete;
    CSVTable& operator=(const CSVTable&) = delete;
    CSVTable(CSVTable&&) noexcept = default;
    CSVTable& operator=(CSVTable&&) noexcept = default;

    const std::vector<TableRow>& Rows() const { return *m_Rows; }
    const std::vector<TableRowRange>& Ranges() const { return m_Ranges; }
    int RowsCount() const { return static_cast<int>(m_Rows->size()); }
    int Width() const { return Header().Width; }
    const TableHeaderValues& HeaderValues() const { return Header(); }
    // For the table and every row of it.
    void SetHeaderValues(std::shared_ptr<TableHeaderValues> header) { m_Cells->header = std::move(header); }
    const TableLayout& HeaderInfo() const { return Header().Info; }
    const ScriptedCell* Title() const { return Header().Title ? &*Header().Title : nullptr; }
    // The title's name; empty without a title line.
    std::string Name() const { return Header().Title ? Header().Title->Name() : std::string(); }

    // Throws CSVException for a row outside the table.
    const TableRow& GetRow(int row) const;
    // The first range whose name contains `name`, or nothing.
    const TableRowRange* GetRowRange(std::string_view name) const;

    Cell GetValue(int column, int row) const { return GetRow(row)[column]; }
    Cell GetValue(std::string_view columnName, int row) const { return GetRow(row).GetValue(columnName); }
    Cell GetValue(std::optional<std::string_view> groupName, std::string_view columnName, int row) const {
        return GetRow(row).GetValue(groupName, columnName);
    }
    // The cell at a position counted from the group's first column (from column 0 for no group).
    Cell GetValue(std::optional<std::string_view> rangeName, int columnInGroup, int row) const {
        return GetRow(row)[Header().GetColumnInGroupIndex(rangeName, columnInGroup)];
    }
    // Typed forms; an unreadable cell gives T's zero.
    template <typename T>
    T GetValue(int column, int row) const { return ParseValue::Auto<T>(GetValue(column, row)); }
    template <typename T>
    T GetValue(std::string_view columnName, int row) const { return ParseValue::Auto<T>(GetValue(columnName, row)); }
    template <typename T>
    T GetValue(std::optional<std::string_view> groupName, int columnInGroup, int row) const {
        return ParseValue::Auto<T>(GetValue(groupName, columnInGroup, row));
    }
    template <typename T>
    T GetValue(std::optional<std::string_view> rangeName, std::string_view columnName, int row) const {
        return ParseValue::Auto<T>(GetValue(rangeName, columnName, row));
    }

    // One record per data row through the mapping lines.
    template <CSVRecord T>
    std::vector<T> ConvertAll() const { return SmartFormatter::FromCSVParser<T>(Rows()); }
    // One entry per row; a repeated key throws CSVException.
    template <typename TKey, typename TValue, typename KeySelector, typename ValueSelector>
    std::map<TKey, TValue> ToDictionary(KeySelector keySelector, ValueSelector valueSelector) const {
        std::map<TKey, TValue> out;
        for (const auto& row : Rows())
            if (!out.emplace(keySelector(row), valueSelector(row)).second) throw CSVException("The table has a repeated key");
        return out;
    }
    // The rows become the given cells (copied into the table); the header stays.
    void FillTableByGrid(const std::vector<std::vector<std::string>>& grid);

    int GetColumnIndex(std::string_view columnName) const override { return Header().GetColumnIndex(columnName); }
    int GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const override {
        return Header().GetColumnIndex(groupName, columnName);
    }
    int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const override {
        return Header().GetColumnIndexByMapping(mappingPath);
    }

    // Used by the parser while it fills the table.
    TableHeaderValues& MutableHeader() { return *m_Cells->header; }
    // The cells already in the block at `first` become a row.
    void AddRowAt(std::uint32_t first, std::uint32_t width) { m_Rows->emplace_back(m_Cells.get(), first, width); }
    std::vector<Cell>& CellBlock() { return m_Cells->cells; }
    void ReserveRows(std::size_t rows) { m_Rows->reserve(rows); }
    void AddRange(ScriptedCell title, int start, int end) { m_Ranges.emplace_back(std::move(title), start, end, m_Rows); }
    // For the parser, once a table is done with: its cells and header emptied, to read the
    // next table into their room; null when a row, range or table taken from this one still
    // looks into them. The table is left empty either way.
    std::shared_ptr<TableCells> TakeUnsharedCells();

private:
    const TableHeaderValues& Header() const { return *m_Cells->header; }

    std::shared_ptr<TableCells> m_Cells;
    std::shared_ptr<std::vector<TableRow>> m_Rows;
    std::vector<TableRowRange> m_Ranges;
};

}  // namespace CSVParser
