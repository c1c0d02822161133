#pragma once
// Sells ore at once, as the warehouse does with what its workers bring; the warehouse
// controller implements it.
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"

class ITradeSale {
public:
    virtual ~ITradeSale() = default;
    // Credits amount × the location's active income bonus to the soft currency of its island.
    virtual void WorkerComplete(const Utility::Datas::BigIntegerWrapper& amount, const LocationKey& location) = 0;
};
