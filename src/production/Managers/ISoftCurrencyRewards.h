#pragma once
// Grants soft currency as a reward, on the island of a location; the reward collectors
// implement it.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"

class ISoftCurrencyRewards {
public:
    virtual ~ISoftCurrencyRewards() = default;
    // `shortText` is the amount as the reward shows it.
    virtual void GrantSoftCurrency(const Utility::Datas::BigIntegerWrapper& value, const LocationKey& location, const std::string& shortText) = 0;
};
