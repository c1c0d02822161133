/*
 * Collects pointers to the rows from m_Start to m_End inclusive, skipping indexes the table lacks;
 * a null list gives none.
 */
#include "data/TableRowRange.h"

namespace CSVParser {

std::vector<const TableRow*> TableRowRange::GetRows() const {
    std::vector<const TableRow*> out;
    if (!m_Rows) return out;
    for (int i = m_Start; i <= m_End && i < static_cast<int>(m_Rows->size()); ++i)
        if (i >= 0) out.push_back(&(*m_Rows)[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace CSVParser
