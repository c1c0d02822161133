#pragma once
// A cool-down held in memory only: it is gone when the application ends.
#include <string>

#include "ads/TimeService/ISimpleTime.h"

namespace Core::Ads::TimeService {

class InterstitialTime final : public ISimpleTime {
public:
    InterstitialTime(std::string id, int seconds) : m_Id(std::move(id)), m_Seconds(seconds), m_Time(static_cast<float>(seconds)) {}

    const RefTimer& Time() const override { return m_Time; }
    void SetTime(RefTimer time) override { m_Time = time; }
    const std::string& Id() const override { return m_Id; }
    TimeType GetTimeType() const override { return TimeType::InterstitialTime; }
    // The length it was created with.
    int Seconds() const { return m_Seconds; }

private:
    std::string m_Id;
    int m_Seconds;
    RefTimer m_Time;
};

}  // namespace Core::Ads::TimeService
