/*
 * Swaps the barrier's three panels so that one at a time is active. A setter first deactivates the
 * panel recorded before, then activates its own and records it. If the panel's reference is empty,
 * the old one is already gone and none is active.
 */
#include "world/Blockers/BlockMine.h"

#include <utility>

bool BlockMine::Visible() const {
    const engine::GameObject* shown = view.Get();
    return shown && shown->ActiveInHierarchy();
}

void BlockMine::DeactivateActive() {
    if (m_ActiveState) m_ActiveState->Deactivate();
    m_ActiveState = nullptr;
}

// Showing drops the active panel just as hiding does, so a state setter has to follow before a
// panel appears.
void BlockMine::SetVisible(bool value) {
    DeactivateActive();
    if (engine::GameObject* shown = view.Get()) shown->SetActive(value);
}

void BlockMine::SetBuyState(double price, float time) {
    DeactivateActive();
    BlockBuyState* panel = buy_state.Get();
    if (!panel) return;
    panel->SetValues(price, time);
    panel->Activate();
    m_ActiveState = panel;
}

void BlockMine::SetWaitState(int adsActivations, float timePassed, float totalTime, BlockWaitState::PriceSource getPrice) {
    DeactivateActive();
    BlockWaitState* panel = wait_state.Get();
    if (!panel) return;
    // Activated first: the countdown tween belongs to the shown panel.
    panel->Activate();
    panel->SetValues(adsActivations, timePassed, totalTime, std::move(getPrice));
    m_ActiveState = panel;
}

void BlockMine::SetCompletetate(bool value) {
    DeactivateActive();
    BlockCompleteState* panel = complete_state.Get();
    if (!panel) return;
    panel->Activate();
    m_ActiveState = panel;
    if (value) panel->Complete();
}
