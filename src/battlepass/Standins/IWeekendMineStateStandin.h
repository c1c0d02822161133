#pragma once
// Stands in for the weekend mine event until it is built; the weekend mine controller replaces
// it. The event never runs, so the weekend pass is never launched.
#include "battlepass/Timing/IWeekendMineState.h"
#include "core/Hollin/ClassInfo.h"

class IWeekendMineStateStandin final : public IWeekendMineState {
public:
    std::optional<RefTimer> Timer() const override { return std::nullopt; }
    bool IsEventEnable() const override { return false; }
    engine::Event<bool>& OnChangeEventState() override { return m_OnChangeEventState; }

private:
    engine::Event<bool> m_OnChangeEventState;
};

HOLLIN_CLASS(IWeekendMineStateStandin, .Controller().Implements<IWeekendMineState>());
