#pragma once
// A built reward. Its class says what it is; the collector and the view registered for that
// class grant and show it.
#include <string>

class IReward {
public:
    virtual ~IReward() = default;
    // Where the reward was described ("DailyBonus row 4 [...]"); empty for rewards built in code.
    const std::string& Origin() const { return m_Origin; }
    void SetOrigin(std::string origin) { m_Origin = std::move(origin); }

private:
    std::string m_Origin;
};
