#include "data/CSVTable.h"

#include "core/TextUtility.h"

namespace CSVParser {

CSVTable::CSVTable()
    : m_Header(std::make_shared<TableHeaderValues>()), m_Store(std::make_shared<CellStore>()), m_Rows(std::make_shared<std::vector<TableRow>>()) {}

CSVTable::CSVTable(const CSVTable& source, const TableRowRange& range)
    : m_Header(source.m_Header), m_Store(source.m_Store), m_Rows(std::make_shared<std::vector<TableRow>>()) {
    for (const TableRow* row : range.GetRows()) m_Rows->push_back(*row);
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
    m_Rows->clear();
    for (const auto& line : grid) {
        std::vector<Cell> cells;
        cells.reserve(line.size());
        for (const auto& text : line) cells.emplace_back(m_Store->owned.emplace_back(text));
        AddRow(std::move(cells));
    }
}

}  // namespace CSVParser
