#pragma once
// Completed weekend tasks earn the weekend pass their points.
#include "battlepass/Points/IBattlePassCounter.h"
#include "battlepass/Points/IBattlePassObserver.h"
#include "battlepass/Points/IWeekendTasks.h"
#include "platform/engine/Event.h"

class WeekendBattlePassObserver final : public IBattlePassObserver {
public:
    // Null: no weekend tasks; the pass earns nothing.
    explicit WeekendBattlePassObserver(IWeekendTasks* tasks) : m_Tasks(tasks) {}

    std::string ID() const override { return "weekend_pass"; }
    void StartBattlePass() override;
    void SetSetting(IBattlePassCounter* counter) override { m_Counter = counter; }
    void OffBattlePass() override;

private:
    IWeekendTasks* m_Tasks;
    IBattlePassCounter* m_Counter = nullptr;
    engine::Subscription m_Points;
};
