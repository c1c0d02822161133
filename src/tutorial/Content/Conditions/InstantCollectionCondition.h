#pragma once
// Met once the given location is open.
#include <functional>

#include "production/LocationKeys.h"
#include "tutorial/Content/Conditions/ICondition.h"

namespace Content::Conditions {

class InstantCollectionCondition final : public ConditionBase {
public:
    // `isOpen` and `bought` come from the locations controller.
    InstantCollectionCondition(bool completed, std::function<bool(const LocationKey&)> isOpen, engine::Event<LocationKey>* bought, LocationKey mineKey)
        : ConditionBase(completed), m_IsOpen(std::move(isOpen)), m_Bought(bought), _mineKey(mineKey) {}
    void Initialize() override;
    void ForceComplete() override;

private:
    std::function<bool(const LocationKey&)> m_IsOpen;
    engine::Event<LocationKey>* m_Bought;
    LocationKey _mineKey;
    engine::Subscription m_LocationBought;
};

}  // namespace Content::Conditions
