/*
 * A saved record of one location's key and countdown, which reads as zero seconds and inactive
 * while it has no timer.
 */
#pragma once
// The video income boost of one location: its countdown, none until the first video.
#include <optional>

#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"

class AdsBonusData final : public Data, public ILocationBinded {
public:
    AdsBonusData() { SetDefault(); }
    explicit AdsBonusData(const LocationKey& location) : AdsBonusData() { key = location; }

    LocationKey Key() const override { return key; }
    float TimeLeft() const { return timer ? timer->TimeLeft() : 0.0f; }
    // A countdown that ran out keeps its timer, so having a timer is not enough to be active.
    bool Active() const { return timer && timer->TimeLeft() > 0; }
    // The key stays.
    Data& SetDefault() override {
        timer.reset();
        return *this;
    }

    // Both fields belong to the saved record, so a countdown survives a restart.
    DATA_RECORD(AdsBonusData, "AdsBonusData", key, timer)

    LocationKey key{Island::Island1, Location::Location1};
    std::optional<RefTimer> timer;
};
REGISTER_DATA_RECORD(AdsBonusData);
REGISTER_GLOBAL_DATA_RECORD(AdsBonusData);
