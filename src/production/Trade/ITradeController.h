#pragma once
// What the other lines and the locations ask of the warehouse; the warehouse controller
// implements it and is entered in the container under it.
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"

class ITradeController {
public:
    virtual ~ITradeController() = default;
    // Sells ore at once: credits amount × the location's active income bonus to the soft
    // currency of its island.
    virtual void WorkerComplete(const Utility::Datas::BigIntegerWrapper& amount, const LocationKey& location) = 0;
    // Stops the warehouse's running moves before the location changes.
    virtual void KillAnimations() = 0;
};
