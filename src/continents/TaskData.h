#pragma once
// Whether one task of a continent mine is done.
#include "data/Data.h"

class TaskData final : public Data {
public:
    TaskData() { SetDefault(); }
    Data& SetDefault() override {
        m_IsCompletedTask = false;
        return *this;
    }
    bool IsCompletedTask() const { return m_IsCompletedTask; }
    void CompleteTask() { m_IsCompletedTask = true; }

    DATA_RECORD(TaskData, "TaskData", m_IsCompletedTask)

private:
    bool m_IsCompletedTask = false;
};
