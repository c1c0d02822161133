#pragma once
// The rock barrier below the deepest shaft, where the buy block would stand: the rock and one
// of its three state panels at a time. It shows what the barrier controller tells it.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "world/Blockers/BlockBuyState.h"
#include "world/Blockers/BlockCompleteState.h"
#include "world/Blockers/BlockWaitState.h"

class BlockMine final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<BlockWaitState> wait_state;
    engine::Ref<BlockCompleteState> complete_state;
    engine::Ref<BlockBuyState> buy_state;
    // The rock and its panels, shown or hidden as a whole.
    engine::Ref<engine::GameObject> view;

    BlockWaitState* WaitState() const { return wait_state.Get(); }
    BlockCompleteState* CompleteState() const { return complete_state.Get(); }
    BlockBuyState* BuyState() const { return buy_state.Get(); }
    IBLockState* ActiveState() const { return m_ActiveState; }
    bool Visible() const;

    void SetVisible(bool value);
    void Hide() { SetVisible(false); }
    void SetBuyState(double price, float time);
    void SetWaitState(int adsActivations, float timePassed, float totalTime, BlockWaitState::PriceSource getPrice);
    // With `value` the complete panel confirms at once.
    void SetCompletetate(bool value);

private:
    void DeactivateActive();

    IBLockState* m_ActiveState = nullptr;
};
