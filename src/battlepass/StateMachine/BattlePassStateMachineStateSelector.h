#pragma once
// The state a pass enters when it is launched: a run in progress resumes or ends, a pass
// without one waits or becomes available.
#include <memory>

#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Timing/IBattlePassTimeGenerator.h"
#include "battlepass/Timing/ITimeChecker.h"
#include "core/StateMachine/IStateMachineStateSelector.h"
#include "core/StateMachine/StateKey.h"

class BattlePassStateMachineStateSelector final : public StateMachine::IStateMachineStateSelector {
public:
    BattlePassStateMachineStateSelector(const BattlePassData& data, std::shared_ptr<ITimeChecker> checker, std::shared_ptr<IBattlePassTimeGenerator> generator)
        : m_Data(data), m_Checker(std::move(checker)), m_Generator(std::move(generator)) {}

    StateMachine::Mechanic::StateKey LaunchState() const;
    void SelectState(StateMachine::Mechanic::IStateMachine& stateMachine) override { stateMachine.SetState(LaunchState()); }

private:
    const BattlePassData& m_Data;
    std::shared_ptr<ITimeChecker> m_Checker;
    std::shared_ptr<IBattlePassTimeGenerator> m_Generator;
};
