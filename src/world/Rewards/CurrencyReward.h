#pragma once
// An amount of a currency (soft, hard, event, research or gems) for a location's island.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"
#include "world/Rewards/IReward.h"

class CurrencyReward final : public IReward {
public:
    CurrencyReward(Utility::Datas::BigIntegerWrapper rewardValue, LocationKey location, std::string currencyKey, std::string amount)
        : m_RewardValue(std::move(rewardValue)), m_Location(location), m_CurrencyKey(std::move(currencyKey)), m_Amount(std::move(amount)) {}

    const Utility::Datas::BigIntegerWrapper& RewardValue() const { return m_RewardValue; }
    const LocationKey& Location() const { return m_Location; }
    const std::string& CurrencyKey() const { return m_CurrencyKey; }
    // The amount text as configured.
    const std::string& Amount() const { return m_Amount; }

private:
    Utility::Datas::BigIntegerWrapper m_RewardValue;
    LocationKey m_Location;
    std::string m_CurrencyKey;
    std::string m_Amount;
};
