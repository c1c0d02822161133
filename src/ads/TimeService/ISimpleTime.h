#pragma once
// One named cool-down: a countdown kept under a text id, saved with the game or held only
// while the application runs.
#include <cmath>
#include <string>

#include "core/Timer/RefTimer.h"

namespace Core::Ads::TimeService {

enum class TimeType { SavedTime, InterstitialTime };

class ISimpleTime {
public:
    virtual ~ISimpleTime() = default;
    virtual const RefTimer& Time() const = 0;
    virtual void SetTime(RefTimer time) = 0;
    virtual const std::string& Id() const = 0;
    virtual TimeType GetTimeType() const = 0;
    // The time left, to the nearest whole second.
    int HowManyTimeLeftBefore() const { return static_cast<int>(std::lround(Time().TimeLeft())); }
};

}  // namespace Core::Ads::TimeService
