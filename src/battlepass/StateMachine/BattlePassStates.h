#pragma once
// The four states of a pass's cycle.
namespace BattlePassStates {
struct WaitState {};
struct AvailableState {};
struct InProgressState {};
struct CompleteState {};
}  // namespace BattlePassStates
