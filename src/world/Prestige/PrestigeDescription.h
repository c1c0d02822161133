#pragma once
// One location as the prestige screens show it: its design asset, where its record stands in
// the prestige save, and the price of its next prestige (-1 once its price table has ended).
#include <cstddef>
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "production/LocationConfig.h"
#include "production/LocationKeys.h"

struct PrestigeDescription {
    std::shared_ptr<LocationConfig> Config;
    LocationKey Key;
    // Index of the record in the save's list; records are only ever appended.
    std::size_t RecordIndex = 0;
    Utility::Datas::BigIntegerWrapper PrestigePrice;

    // The price table has no further level.
    bool IsMaxed() const { return PrestigePrice < Utility::Datas::BigIntegerWrapper(0); }
};
