#pragma once
// How a tutorial plug-in reports a finished step: on to the next step, to a given step, or
// the whole block done (tested first).
#include <nlohmann/json.hpp>

namespace Tutorial {

class CompleteStateInfo {
public:
    CompleteStateInfo() = default;
    CompleteStateInfo(bool justNextState, int certainStep, bool completeBlock)
        : m_JustNextState(justNextState), m_CertainStep(certainStep), m_CompleteBlock(completeBlock) {}
    static CompleteStateInfo Next() { return {}; }
    static CompleteStateInfo GoTo(int step) { return {false, step, false}; }
    static CompleteStateInfo Finish() { return {false, 0, true}; }

    bool JustNextState() const { return m_JustNextState; }
    int CertainStep() const { return m_CertainStep; }
    bool CompleteBlock() const { return m_CompleteBlock; }

    bool m_JustNextState = true;
    int m_CertainStep = 0;
    bool m_CompleteBlock = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CompleteStateInfo, m_JustNextState, m_CertainStep, m_CompleteBlock)
};

}  // namespace Tutorial
