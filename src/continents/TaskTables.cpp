/*
 * Drives the reading of task tables: ForEach walks the tables and hands each to a callback, and
 * ReadTask turns one row into a TaskConfig.
 */
#include "continents/TaskTables.h"

#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ParseValue.h"
#include "platform/engine/Log.h"

namespace TaskTables {

bool ForEach(const std::string& text, std::string_view parser, const OnTable& onTable) {
    try {
        int number = 0;
        CSVParser::CSVMaster::ForEachTable(text, [&](CSVParser::CSVTable& table) {
            ++number;
            onTable(table, number, "table " + std::to_string(number));
        });
    } catch (const CSVParser::CSVException& e) {
        // Whatever onTable took in before the throw is not undone here. A CSVException thrown by
        // onTable itself also lands here, while other exceptions pass through to the caller.
        engine::Debug::LogError(std::string(parser) + " >> couldn't parse: " + e.what());
        return false;
    }
    return true;
}

TaskConfig ReadTask(const CSVParser::TableRow& row, int index, std::vector<std::shared_ptr<IReward>> rewards, const std::string& where, int rowNumber,
                    const Error& error) {
    const std::string typeName = CSVParser::ParseValue::String(row.GetValue("Main", "task_type"));
    TaskType type = TaskType::Shaft;
    // An empty task_type stays Shaft silently; error is called just for a non-empty name that does
    // not parse.
    if (!typeName.empty()) {
        if (auto parsed = ParseTaskType(typeName)) type = *parsed;
        else error(where + " row " + std::to_string(rowNumber) + ": task_type \"" + typeName + "\" is no task type, Shaft is used");
    }
    return TaskConfig(index, type, row.GetValue<int>("Main", "line_index", 0), row.GetValue<int>("Main", "level", 0),
                      row.GetValue<bool>("Main", "is_max", false), std::move(rewards));
}

}  // namespace TaskTables
