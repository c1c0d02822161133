#pragma once
#include <string>

// How long the current run, and the pause after it, last from now.
class IBattlePassTimeGenerator {
public:
    virtual ~IBattlePassTimeGenerator() = default;
    virtual std::string TimeType() const = 0;
    // Seconds until the pause after the current run ends; may be negative.
    virtual float GetTimeEnd() = 0;
    // Seconds until the current run ends; may be negative.
    virtual float GetTimeProgress() = 0;
};
