#pragma once
// Launches the weekend pass each time the weekend mine event starts or ends while the event's
// countdown exists.
#include "battlepass/Orchestration/IBattlePassCheckState.h"
#include "battlepass/Timing/IWeekendMineState.h"

class WeekendBattlePassCheckState final : public IBattlePassCheckState {
public:
    explicit WeekendBattlePassCheckState(IWeekendMineState* weekend) : m_Weekend(weekend) {}

    std::string ID() const override { return "weekend_pass"; }
    void SetSetting(std::function<void()> launch) override;
    void CheckState() override {}

private:
    IWeekendMineState* m_Weekend;
    std::function<void()> m_Launch;
    engine::Subscription m_StateChanged;
};
