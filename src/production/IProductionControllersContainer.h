#pragma once
// Finds the controller of a production group for code that knows only a line key.
#include "production/IProductionController.h"

class IProductionControllersContainer {
public:
    virtual ~IProductionControllersContainer() = default;
    // Null (and an error in the log) when no controller of that group is registered.
    virtual IProductionController* GetProductionController(ProductionGroup group) = 0;
};
