/*
 * Holds the jackpot's settings as plain values: the public fields are filled in directly, and
 * readers get copies through the const getters of IJackpotConfig.
 */
#pragma once
#include "events/Jackpot/Mechanic/IJackpotConfig.h"

namespace Jackpot {

class JackpotConfig final : public JackpotMechanic::Runtime::IJackpotConfig {
public:
    Utility::Datas::Range m_TimeToStart;
    Utility::Datas::Range m_TimeWait;
    int m_TimePassiveIncome = 0;
    DateTime m_RobPartyStart{};
    float m_RobPartyDuration = 0;
    // The flag does not affect the getters: RobPartyRepeatTime returns its stored value even when
    // this is false, so readers test the flag themselves.
    bool m_RobPartyRepeat = false;
    float m_RobPartyRepeatTime = 0;

    Utility::Datas::Range TimeToStart() const override { return m_TimeToStart; }
    Utility::Datas::Range TimeWait() const override { return m_TimeWait; }
    int TimePassiveIncome() const override { return m_TimePassiveIncome; }
    DateTime RobPartyStart() const override { return m_RobPartyStart; }
    float RobPartyDuration() const override { return m_RobPartyDuration; }
    bool RobPartyRepeat() const override { return m_RobPartyRepeat; }
    float RobPartyRepeatTime() const override { return m_RobPartyRepeatTime; }
};

}  // namespace Jackpot
