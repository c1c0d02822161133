#pragma once
// One way of buying spins, with its own button in the wheel window.
#include <functional>

#include "events/FortuneWheel/FortuneWheelConfig.h"

namespace MetaGame::FortuneWheel {

class IFortuneWheelModuleOfTrys {
public:
    virtual ~IFortuneWheelModuleOfTrys() = default;
    // The getters answer for the price step in force; Ads, 0, 0 and 0 when none applies.
    virtual FortuneTrySource GetSource() const = 0;
    virtual int GetAmountTrys() const = 0;
    virtual int GetPrice() const = 0;
    // The module's id; 0 without a config.
    virtual int GetIndex() const = 0;
    // The former price shown as a discount; 0 for none.
    virtual int GetPriceWithoutSell() const = 0;
    // `successCallback` (may be empty) runs after the spins were handed over.
    virtual void PurchaseTrys(std::function<void()> successCallback) = 0;
    virtual void AddSuccessPurchase() = 0;
};

}  // namespace MetaGame::FortuneWheel
