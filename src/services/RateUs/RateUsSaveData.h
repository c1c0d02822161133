#pragma once
// The record of the requests to rate the game: how often the player said "later", the
// locations bought or prestiged since the last request there, whether the player went to the
// store page, whether the early request was made and when the next request may come.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "production/LocationKeys.h"

namespace Scripts::MISC::Utility::RateUs {

struct RateUsCollection {
    LocationKey locationKey;  // stored as "LocationKey"
    std::string Reason;
};
void to_json(nlohmann::json& j, const RateUsCollection& value);
void from_json(const nlohmann::json& j, RateUsCollection& value);

class RateUsSaveData final : public Data {
public:
    RateUsSaveData() { SetDefault(); }
    Data& SetDefault() override {
        m_CloseRateUsWindow = 0;
        m_LocationsUpgrade.clear();
        m_IsGrade = false;
        m_IsShowStartRateUsWindow = false;
        m_TimeNextShow = SerializedDateTime(ZeroDate());
        return *this;
    }

    std::int32_t m_CloseRateUsWindow;
    std::vector<RateUsCollection> m_LocationsUpgrade;
    bool m_IsGrade;
    bool m_IsShowStartRateUsWindow;
    SerializedDateTime m_TimeNextShow;

    DATA_RECORD(RateUsSaveData, "Scripts.MISC.Utility.RateUs.RateUsSaveData", m_CloseRateUsWindow, m_LocationsUpgrade, m_IsGrade,
                m_IsShowStartRateUsWindow, m_TimeNextShow)
};
REGISTER_DATA_RECORD(RateUsSaveData);

}  // namespace Scripts::MISC::Utility::RateUs
