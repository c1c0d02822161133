#pragma once
// Put at the end of a tutorial step: once the step is over, a daily reward that is due opens
// its window (at once, or once every other window has closed).
#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

class OpenerDailyBonus final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { m_StepRan = true; }
    // A step's end comes again when its block resets its steps (at the block's end and at a
    // start): only the end of a run of the step opens the window, so a window the player has
    // closed is not opened a second time behind them.
    void End() override;

private:
    bool m_StepRan = false;
};
