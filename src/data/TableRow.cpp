/*
 * Implements copying of rows, which adds shared ownership of the cell block, and the error for a
 * bad column.
 */
#include "data/TableRow.h"

#include "core/TextUtility.h"
#include "data/CSVException.h"

namespace CSVParser {

// shared_from_this needs the TableCells to be held by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr.
TableRow::TableRow(const TableRow& other)
    : m_Table(other.m_Table), m_Owner(other.m_Owner ? other.m_Owner : other.m_Table->shared_from_this()), m_First(other.m_First),
      m_Width(other.m_Width) {}

TableRow& TableRow::operator=(const TableRow& other) {
    // Copies first, then moves, so a throwing copy leaves this row unchanged.
    if (this != &other) *this = TableRow(other);
    return *this;
}

void TableRow::ThrowOutside(int column) const {
    throw CSVException(TextUtility::Concat({"Column ", std::to_string(column), " is outside the table width ", std::to_string(m_Width)}));
}

}  // namespace CSVParser
