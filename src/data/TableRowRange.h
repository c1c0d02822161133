/*
 * Describes a titled stretch of a table's rows by its first and last index, and resolves those to
 * rows only when asked. ForEach visits what GetRows collects.
 */
#pragma once
// Data rows between two "##" range lines of a table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ScriptedCell.h"
#include "data/TableRow.h"

namespace CSVParser {

class TableRowRange {
public:
    TableRowRange(ScriptedCell title, int start, int end, std::shared_ptr<const std::vector<TableRow>> rows)
        : m_Title(std::move(title)), m_Start(start), m_End(end), m_Rows(std::move(rows)) {}

    const ScriptedCell& Title() const { return m_Title; }
    int Start() const { return m_Start; }
    int End() const { return m_End; }
    const std::string& Name() const { return m_Title.Name(); }
    // The rows Start to End, in order.
    std::vector<const TableRow*> GetRows() const;
    void ForEach(const std::function<void(const TableRow&)>& action) const {
        for (const TableRow* row : GetRows()) action(*row);
    }

private:
    ScriptedCell m_Title;
    int m_Start;
    int m_End;
    // Shared ownership keeps the vector alive, so the pointers from GetRows hold while this range
    // exists and the vector is not resized.
    std::shared_ptr<const std::vector<TableRow>> m_Rows;
};

}  // namespace CSVParser
