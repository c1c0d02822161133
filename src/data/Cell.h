#pragma once
// One cell text of a table: a view into the table's text, or nothing for a cell that its line
// did not have (absent is not the same as empty).
#include <optional>
#include <string_view>

namespace CSVParser {

using Cell = std::optional<std::string_view>;

}  // namespace CSVParser
