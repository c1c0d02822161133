/*
 * Picks the launch state from the record first and the clock second: an unfinished run whose time
 * is up goes to complete, so its rewards are still collected.
 */
#include "battlepass/StateMachine/BattlePassStateMachineStateSelector.h"

#include "battlepass/StateMachine/BattlePassStates.h"

using StateMachine::Mechanic::StateKey;

StateKey BattlePassStateMachineStateSelector::LaunchState() const {
    if (m_Data.WasInProgress())
        return m_Checker->IsProgressTime(*m_Generator) ? StateKey::Of<BattlePassStates::InProgressState>() : StateKey::Of<BattlePassStates::CompleteState>();
    return m_Data.StartPass() ? StateKey::Of<BattlePassStates::WaitState>() : StateKey::Of<BattlePassStates::AvailableState>();
}
