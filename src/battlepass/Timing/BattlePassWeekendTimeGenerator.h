#pragma once
// The run of the weekend pass follows the weekend mine event.
#include "battlepass/Timing/IBattlePassTimeGenerator.h"
#include "battlepass/Timing/IWeekendMineState.h"

class BattlePassWeekendTimeGenerator final : public IBattlePassTimeGenerator {
public:
    static constexpr const char* Type = "weekend_pass";
    // Null: the scene's weekend mine, looked up at first use.
    explicit BattlePassWeekendTimeGenerator(IWeekendMineState* weekend = nullptr) : m_Weekend(weekend) {}

    std::string TimeType() const override { return Type; }
    // The event's time left while it runs, else 0.
    float GetTimeEnd() override;
    // Until the end of the event's countdown; 0 without one.
    float GetTimeProgress() override;

private:
    IWeekendMineState* Weekend();
    IWeekendMineState* m_Weekend;
};
