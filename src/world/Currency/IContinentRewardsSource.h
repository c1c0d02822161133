#pragma once
// The summed task rewards of the continent mine played last, per gem type; they price gems
// in hard currency.
#include <optional>
#include <vector>

#include "core/BigIntegerWrapper.h"

class IContinentRewardsSource {
public:
    virtual ~IContinentRewardsSource() = default;
    // Indexed by ContinentCurrencyType; entries may be missing or the list short. Nothing when
    // that mine has no config.
    virtual std::optional<std::vector<std::optional<Utility::Datas::BigIntegerWrapper>>> GetAllRewardsLastActiveLocation() = 0;
};
