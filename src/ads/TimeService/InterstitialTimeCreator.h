/*
 * Builds InterstitialTime objects for ContainerTimeDataCreators, which picks this maker by the
 * kind it reports.
 */
#pragma once
// Makes cool-downs held in memory only.
#include "ads/TimeService/ITimeCreator.h"
#include "ads/TimeService/InterstitialTime.h"
#include "core/Hollin/ClassInfo.h"

namespace Core::Ads::TimeService {

class InterstitialTimeCreator final : public ITimeCreator {
public:
    std::shared_ptr<ISimpleTime> CreateTime(const std::string& id, int seconds) const override {
        return std::make_shared<InterstitialTime>(id, seconds);
    }
    // The key in the makers' map, and the same kind the created object reports.
    TimeType GetTimeType() const override { return TimeType::InterstitialTime; }
};

HOLLIN_CLASS(InterstitialTimeCreator, .Controller().Implements<ITimeCreator>());

}  // namespace Core::Ads::TimeService
