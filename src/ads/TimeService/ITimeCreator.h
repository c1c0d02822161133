#pragma once
// Makes the cool-downs of one kind, starting now.
#include <memory>
#include <string>

#include "ads/TimeService/ISimpleTime.h"

namespace Core::Ads::TimeService {

class ITimeCreator {
public:
    virtual ~ITimeCreator() = default;
    virtual std::shared_ptr<ISimpleTime> CreateTime(const std::string& id, int seconds) const = 0;
    virtual TimeType GetTimeType() const = 0;
};

}  // namespace Core::Ads::TimeService
