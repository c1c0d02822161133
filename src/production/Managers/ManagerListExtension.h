#pragma once
// Counts over a list of managers.
#include <memory>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/IManagerData.h"

class ManagerListExtension {
public:
    using List = std::vector<std::shared_ptr<IManagerData>>;
    // The managers of that type whose line is of that group. An empty list logs "managers is
    // null or empty".
    static List GetManagersByManagerType(const List& managers, ManagerType type, ProductionGroup group);
    // An empty list logs as above.
    static int GetCountManagersByRarity(const List& managers, ManagerRarity rarity);
};
