#pragma once
// A cool-down saved with the game: it keeps running between runs, measured against the clock.
#include <string>

#include <nlohmann/json.hpp>

#include "ads/TimeService/ISimpleTime.h"

namespace Core::Ads::TimeService {

class SavedTime final : public ISimpleTime {
public:
    SavedTime() = default;
    SavedTime(std::string id, RefTimer time) : m_ID(std::move(id)), m_Time(time) {}

    const RefTimer& Time() const override { return m_Time; }
    void SetTime(RefTimer time) override { m_Time = time; }
    const std::string& Id() const override { return m_ID; }
    TimeType GetTimeType() const override { return TimeType::SavedTime; }

    std::string m_ID;
    RefTimer m_Time;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SavedTime, m_ID, m_Time)

}  // namespace Core::Ads::TimeService
