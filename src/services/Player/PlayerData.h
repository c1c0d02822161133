#pragma once
// The small record about the player: when the game first ran, last ran and was last left,
// how often the game scene started and how many purchases were made.
#include <cstdint>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

class PlayerData final : public Data {
public:
    PlayerData() { SetDefault(); }
    Data& SetDefault() override {
        first_run = SerializedDateTime::Now();
        last_run = SerializedDateTime::Now();
        last_exit = SerializedDateTime::Now();
        IDFASystemAnsfer = 0;
        total_runs = 0;
        PurchaseCount = 0;
        return *this;
    }

    SerializedDateTime first_run;
    SerializedDateTime last_run;
    SerializedDateTime last_exit;
    std::int32_t IDFASystemAnsfer;
    std::int32_t total_runs;
    std::int32_t PurchaseCount;

    DATA_RECORD(PlayerData, "PlayerData", first_run, last_run, last_exit, IDFASystemAnsfer, total_runs, PurchaseCount)
};
REGISTER_DATA_RECORD(PlayerData);
