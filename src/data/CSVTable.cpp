#include "data/CSVTable.h"

#include "core/TextUtility.h"

namespace CSVParser {

CSVTable::CSVTable(std::shared_ptr<CellStore> store)
    : m_Cells(std::make_shared<TableCells>(TableCells{std::make_shared<TableHeaderValues>(), std::move(store), {}})),
      m_Rows(std::make_shared<std::vector<TableRow>>()) {}

CSVTable::CSVTable(const CSVTable& source, const TableRowRange& range) : m_Cells(source.m_Cells), m_Rows(std::make_shared<std::vector<TableRow>>()) {
    for (const TableRow* row : range.GetRows()) m_Rows->push_back(*row);
}

void CSVTable::AddRow(std::span<const Cell> cells) {
    std::vector<Cell>& block = m_Cells->cells;
    const auto first = static_cast<std::uint32_t>(block.size());
    block.insert(block.end(), cells.begin(), cells.end());
    m_Rows->emplace_back(m_Cells, first, static_cast<std::uint32_t>(cells.size()));
}

const TableRow& CSVTable::GetRow(int row) const {
    if (row < 0 || row >= RowsCount())
        throw CSVException(TextUtility::Concat({"Row ", std::to_string(row), " is outside the table of ", std::to_string(RowsCount()), " rows"}));
    return (*m_Rows)[static_cast<std::size_t>(row)];
}

const TableRowRange* CSVTable::GetRowRange(std::string_view name) const {
    for (const auto& range : m_Ranges)
        if (range.Name().find(name) != std::string::npos) return &range;
    return nullptr;
}

void CSVTable::FillTableByGrid(const std::vector<std::vector<std::string>>& grid) {
    // A block of its own: rows copied out of the table keep reading the cells they had.
    m_Cells = std::make_shared<TableCells>(TableCells{m_Cells->header, m_Cells->store, {}});
    m_Rows->clear();
    std::vector<Cell> cells;
    for (const auto& line : grid) {
        cells.clear();
        for (const auto& text : line) cells.emplace_back(m_Cells->store->owned.emplace_back(text));
        AddRow(cells);
    }
}

}  // namespace CSVParser
