#pragma once
// A controller of one kind of production line: the mines, the lift or the warehouse.
#include "production/LocationKeys.h"

class IProductionController {
public:
    virtual ~IProductionController() = default;
    virtual ProductionGroup Group() const = 0;
};
