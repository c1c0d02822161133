#pragma once
// Stands in for TradeController until it lands; the locations controller then calls the
// warehouse controller itself and this file goes. There are no warehouse animations to stop yet.
#include "production/Services/ProductionServices.h"

class ITradeControllerStandin {
public:
    virtual ~ITradeControllerStandin() = default;
    // Stops the warehouse's running moves before the location changes.
    virtual void KillAnimations() {}

    // The registered one, else the neutral one.
    static ITradeControllerStandin& Get() {
        static ITradeControllerStandin neutral;
        ITradeControllerStandin* provided = ProductionServices::Get<ITradeControllerStandin>();
        return provided ? *provided : neutral;
    }
};
