#include "data/TableRow.h"

#include "core/TextUtility.h"
#include "data/CSVException.h"

namespace CSVParser {

Cell TableRow::operator[](int column) const {
    if (column < 0 || column >= static_cast<int>(row.size()))
        throw CSVException(TextUtility::Concat({"Column ", std::to_string(column), " is outside the table width ", std::to_string(row.size())}));
    return row[static_cast<std::size_t>(column)];
}

}  // namespace CSVParser
