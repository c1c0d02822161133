#pragma once
// The advertisement bonus as the instant-collection window uses it: the time each
// location's boost has left, and the one video that extends every location at once.
#include "production/LocationKeys.h"

class IAdsBonusSpeedUp {
public:
    virtual ~IAdsBonusSpeedUp() = default;
    // Seconds the location's boost still runs; 0 when it runs none.
    virtual float GetLocationTimeLeft(const LocationKey& location) const = 0;
    // Extends the boost of every location by one video's time, up to the cap.
    virtual void SpeedUpAll() = 0;
};
