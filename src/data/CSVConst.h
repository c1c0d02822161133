#pragma once
#include <string_view>

namespace CSVParser {

// The fixed tokens of the table dialect.
struct CSVConst {
    static constexpr std::string_view DEFAULT_CELL_SEPARATOR = ",";
    static constexpr std::string_view AUTO_HEADER_TAG = "##Header";
    static constexpr std::string_view AUTO_HEADER_TITLE = "Title";
    static constexpr std::string_view AUTO_HEADER_MAPPING = "Mapping";
    static constexpr std::string_view AUTO_HEADER_GROUPS = "Groups";
    static constexpr std::string_view AUTO_HEADER_COLUMNS = "Columns";
    static constexpr std::string_view AUTO_HEADER_START = "Start";
    static constexpr std::string_view RANGE_TAG = "##";
    static constexpr std::string_view STOP_TAG = "!##";
    static constexpr std::string_view CELL_PARAMS_NAME = "#";
    static constexpr std::string_view CELL_PARAMS_START = "{";
    static constexpr std::string_view CELL_PARAMS_END = "}";
    static constexpr std::string_view CELL_PARAMS_ELEMENTS_SEPARATOR = "|";
    static constexpr std::string_view VALUE_SEPARATOR = ":";
    static constexpr std::string_view ARRAY_START = "[";
    static constexpr std::string_view ARRAY_END = "]";
    static constexpr std::string_view ARRAY_SEPARATOR = ",";
    // The widest first line a table may have; guards the width count of a text without line ends.
    static constexpr int MAX_WIDTH = 1000;
};

}  // namespace CSVParser
