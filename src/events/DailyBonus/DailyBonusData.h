#pragma once
// The daily bonus's record: when the last day's reward was taken, and which card (counted
// from 1) is paid next.
#include <optional>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

class DailyBonusData final : public Data {
public:
    // None until the first start, which sets it to the day before.
    std::optional<SerializedDateTime> last_reward_time;
    int rewards_row = 1;

    DailyBonusData() { SetDefault(); }
    Data& SetDefault() override {
        last_reward_time.reset();
        rewards_row = 1;
        return *this;
    }

    DATA_RECORD(DailyBonusData, "DailyBonusData", last_reward_time, rewards_row)
};
REGISTER_DATA_RECORD(DailyBonusData);
