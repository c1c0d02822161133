#pragma once
// The locations bought but not yet entered.
#include <vector>

#include "data/Data.h"
#include "production/LocationKeys.h"

namespace CoreGameplay::Mine {

class OpenNewLocationData final : public Data {
public:
    std::vector<LocationKey> NotOpenedNewsLocations;

    // Leaves the list as it is: a new record starts empty, a loaded one keeps its keys.
    Data& SetDefault() override { return *this; }
    DATA_RECORD(OpenNewLocationData, "CoreGameplay.Mine.OpenNewLocationData", NotOpenedNewsLocations)
};
REGISTER_DATA_RECORD(OpenNewLocationData);

}  // namespace CoreGameplay::Mine
