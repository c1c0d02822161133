#pragma once
// Base of the line components: the level steps the upgrade window offers.
#include <vector>

#include "platform/engine/Component.h"

class ProductionBase : public engine::Component {
public:
    std::vector<int> UpgradeSteps{1, 10, 50};
};
