#include "data/CSVTable.h"

#include "core/TextUtility.h"

namespace CSVParser {

CSVTable::CSVTable(std::shared_ptr<CellStore> store)
    : m_Cells(std::make_shared<TableCells>(std::make_shared<TableHeaderValues>(), std::move(store))),
      // The rows live with the cells they look into, so whoever holds the rows holds both.
      m_Rows(m_Cells, &m_Cells->rows) {}

CSVTable::CSVTable(const CSVTable& source, const TableRowRange& range) : m_Cells(source.m_Cells), m_Rows(std::make_shared<std::vector<TableRow>>()) {
    for (const TableRow* row : range.GetRows()) m_Rows->push_back(*row);
}

std::shared_ptr<TableCells> CSVTable::TakeUnsharedCells() {
    m_Ranges.clear();
    // The table itself holds two shares: its cells and its rows, which live with them.
    const bool unshared = m_Cells && m_Rows.get() == &m_Cells->rows && m_Cells.use_count() == 2;
    std::shared_ptr<TableCells> cells = std::move(m_Cells);
    m_Rows.reset();
    if (!unshared) return nullptr;
    cells->cells.clear();
    cells->rows.clear();
    if (cells->header.use_count() != 1) cells->header = std::make_shared<TableHeaderValues>();
    return cells;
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
    // A block of its own: rows copied out of the table keep reading the cells they had. The
    // rows list may belong to the old block (or to no block), so its new rows own a share of
    // the new one, as copies do.
    m_Cells = std::make_shared<TableCells>(m_Cells->header, m_Cells->store);
    m_Rows->clear();
    std::vector<Cell>& block = m_Cells->cells;
    for (const auto& line : grid) {
        const auto first = static_cast<std::uint32_t>(block.size());
        for (const auto& text : line) block.emplace_back(m_Cells->store->owned.emplace_back(text));
        const TableRow held(m_Cells.get(), first, static_cast<std::uint32_t>(line.size()));
        m_Rows->push_back(held);
    }
}

}  // namespace CSVParser
