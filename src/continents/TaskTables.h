#pragma once
// The task tables of the continent mines and of the weekend mine share one
// layout: one table per mine, its title naming the mine, and one row per task
// whose group "Main" holds task_type, line_index, level and is_max. What a
// mine's title holds and what a task pays differ, and stay with each table's
// parser.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "continents/TaskConfig.h"

namespace CSVParser {
class CSVTable;
class TableRow;
}  // namespace CSVParser

namespace TaskTables {

using Error = std::function<void(const std::string&)>;
// A table, its number counted from 1, and the "table N" its errors name it by.
using OnTable = std::function<void(CSVParser::CSVTable& table, int number, const std::string& where)>;

// Hands each table of `text` to `onTable` in order. A malformed text is logged
// as
// "<parser> >> couldn't parse: ..." and answers false: none of its mines can be
// trusted then.
bool ForEach(const std::string& text, std::string_view parser, const OnTable& onTable);

// The task on `row` (the `rowNumber`th of the table `where`), paying `rewards`.
// A task_type that names no type is given to `error` and read as Shaft, the
// first lines' type.
TaskConfig ReadTask(const CSVParser::TableRow& row, int index, std::vector<std::shared_ptr<IReward>> rewards, const std::string& where, int rowNumber,
                    const Error& error);

}  // namespace TaskTables
