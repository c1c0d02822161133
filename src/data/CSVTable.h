#pragma once
// A parsed table: its header values, its data rows in text order and its named ranges. The
// cells are views into the table's own copy of the text, kept alive by every row.
#include <deque>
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

// The text the cells of one parse look into, and the few cell texts that had to be rebuilt
// (quoted cells with doubled quotes, cells filled in by code).
struct CellStore {
    std::string text;
    std::deque<std::string> owned;
};

class CSVTable final : public IHasCSVColumns {
public:
    // An empty table.
    CSVTable();
    // The rows Start to End of `source`, sharing its header values; no ranges.
    CSVTable(const CSVTable& source, const TableRowRange& range);
    CSVTable(const CSVTable&) = delete;
    CSVTable& operator=(const CSVTable&) = delete;
    CSVTable(CSVTable&&) noexcept = default;
    CSVTable& operator=(CSVTable&&) noexcept = default;

    const std::vector<TableRow>& Rows() const { return *m_Rows; }
    const std::vector<TableRowRange>& Ranges() const { return m_Ranges; }
    int RowsCount() const { return static_cast<int>(m_Rows->size()); }
    int Width() const { return m_Header->Width; }
    const TableHeaderValues& HeaderValues() const { return *m_Header; }
    void SetHeaderValues(std::shared_ptr<TableHeaderValues> header) { m_Header = std::move(header); }
    const TableLayout& HeaderInfo() const { return m_Header->Info; }
    const ScriptedCell* Title() const { return m_Header->Title ? &*m_Header->Title : nullptr; }
    // The title's name; empty without a title line.
    std::string Name() const { return m_Header->Title ? m_Header->Title->Name() : std::string(); }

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
        return GetRow(row)[m_Header->GetColumnInGroupIndex(rangeName, columnInGroup)];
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

    int GetColumnIndex(std::string_view columnName) const override { return m_Header->GetColumnIndex(columnName); }
    int GetColumnIndex(std::optional<std::string_view> groupName, std::string_view columnName) const override {
        return m_Header->GetColumnIndex(groupName, columnName);
    }
    int GetColumnIndexByMapping(std::span<const std::string_view> mappingPath) const override {
        return m_Header->GetColumnIndexByMapping(mappingPath);
    }

    // Used by the parser while it fills the table.
    std::shared_ptr<TableHeaderValues>& MutableHeader() { return m_Header; }
    std::shared_ptr<CellStore>& Store() { return m_Store; }
    void AddRow(std::vector<Cell> cells) { m_Rows->emplace_back(std::move(cells), m_Header, m_Store); }
    void AddRange(ScriptedCell title, int start, int end) { m_Ranges.emplace_back(std::move(title), start, end, m_Rows); }

private:
    std::shared_ptr<TableHeaderValues> m_Header;
    std::shared_ptr<CellStore> m_Store;
    std::shared_ptr<std::vector<TableRow>> m_Rows;
    std::vector<TableRowRange> m_Ranges;
};

}  // namespace CSVParser
