#pragma once
// Replaced by the continent map controller once it is built. Until then a finished mine is
// handed back by spending a use of its boosters and sending the player to the first island's
// first mine; start counts and the time spent are not tracked.
#include "continents/IContinentMap.h"
#include "core/Hollin/ClassInfo.h"

class IContinentMapStandin final : public IContinentMap {
public:
    void CompleteLocation() override;
    void CompleteLocationWithConfirm(std::function<void()> callback) override;
    int GetCountStartLocation(const LocationKey&) const override { return 0; }
    void CalculationTime() override {}
    float GetTimeSpentLocation() override { return 0; }
};
