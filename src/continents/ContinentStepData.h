#pragma once
// One theme of fifteen continent mines: whether its chest has been collected. Step n (from 0)
// stands for mines 15n+1 .. 15n+15.
#include "data/Data.h"

class ContinentStepData final : public Data {
public:
    ContinentStepData() { SetDefault(); }
    explicit ContinentStepData(bool completed) : m_IsCompletedStep(completed) {}
    Data& SetDefault() override {
        m_IsCompletedStep = false;
        return *this;
    }
    bool IsCompletedStep() const { return m_IsCompletedStep; }
    void CompleteStep() { m_IsCompletedStep = true; }

    DATA_RECORD(ContinentStepData, "ContinentStepData", m_IsCompletedStep)

private:
    bool m_IsCompletedStep = false;
};
