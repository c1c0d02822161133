/*
 * Builds SavedTime objects for ContainerTimeDataCreators, which picks this maker by the kind it
 * reports.
 */
#pragma once
// Makes saved cool-downs.
#include "ads/TimeService/ITimeCreator.h"
#include "ads/TimeService/SavedTime.h"
#include "core/Hollin/ClassInfo.h"

namespace Core::Ads::TimeService {

class SavedTimeCreator final : public ITimeCreator {
public:
    std::shared_ptr<ISimpleTime> CreateTime(const std::string& id, int seconds) const override {
        // TimeService casts the result to SavedTime to put it on the saved list.
        return std::make_shared<SavedTime>(id, RefTimer(static_cast<float>(seconds)));
    }
    TimeType GetTimeType() const override { return TimeType::SavedTime; }
};

HOLLIN_CLASS(SavedTimeCreator, .Controller().Implements<ITimeCreator>());

}  // namespace Core::Ads::TimeService
