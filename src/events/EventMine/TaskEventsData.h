#pragma once
// The event tasks' record: which task of the running event is done, one entry per task in
// list order.
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"

struct TaskEventData {
    bool IsDone = false;
    int Id = 0;
};

inline void to_json(nlohmann::json& j, const TaskEventData& task) { j = {{"IsDone", task.IsDone}, {"Id", task.Id}}; }
inline void from_json(const nlohmann::json& j, TaskEventData& task) {
    task.IsDone = j.value("IsDone", false);
    task.Id = j.value("Id", 0);
}

class TaskEventsData final : public Data {
public:
    TaskEventsData() { SetDefault(); }
    Data& SetDefault() override { return *this; }

    DATA_RECORD(TaskEventsData, "TaskEventsData", taskEventDatas)

    std::vector<TaskEventData> taskEventDatas;
};
REGISTER_DATA_RECORD(TaskEventsData);
