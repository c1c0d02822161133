#pragma once
// The playtime counter's record: the total playtime as a time span ("hh:mm:ss", with the
// days and a point in front once there are any), the full hours already reported, and the
// saved cool-downs in the order they were added.
#include <string>
#include <vector>

#include "ads/TimeService/SavedTime.h"
#include "data/Data.h"

namespace Core::Ads::TimeService {

class TimeData final : public Data {
public:
    std::string Playtime;
    int m_TotalHour = 0;
    std::vector<SavedTime> m_SimpleTimes;

    TimeData() { SetDefault(); }
    Data& SetDefault() override {
        Playtime.clear();
        m_TotalHour = 0;
        m_SimpleTimes.clear();
        return *this;
    }

    DATA_RECORD(TimeData, "TimeData", Playtime, m_TotalHour, m_SimpleTimes)
};
REGISTER_DATA_RECORD(TimeData);

}  // namespace Core::Ads::TimeService
