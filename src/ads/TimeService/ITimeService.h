#pragma once
// The named cool-downs of the ad policies and of offers: a cool-down is looked up by its id,
// either among those used since the start or among the saved ones.
#include <string>

#include "ads/TimeService/ISimpleTime.h"

namespace Core::Ads::TimeService {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    // True when the cool-down of that id is over, or when there is none.
    virtual bool CheckPossibilityShowing(const std::string& id) = 0;
    // Restarts the cool-down of that id for `seconds` from now, making it when missing.
    virtual void EditOrCreateTime(TimeType kind, const std::string& id, int seconds) = 0;
    // The cool-down's countdown, or null.
    virtual const RefTimer* GetTime(const std::string& id) = 0;
    // As CheckPossibilityShowing, but a missing cool-down is made first (and is then running).
    virtual bool CheckPossibilityShowingOrCreateTime(const std::string& id, TimeType kind, int seconds) = 0;
};

}  // namespace Core::Ads::TimeService
