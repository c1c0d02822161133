#include "data/TableRow.h"

#include "core/TextUtility.h"
#include "data/CSVException.h"

namespace CSVParser {

void TableRow::ThrowOutside(int column) const {
    throw CSVException(TextUtility::Concat({"Column ", std::to_string(column), " is outside the table width ", std::to_string(m_Width)}));
}

}  // namespace CSVParser
