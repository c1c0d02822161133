/*
 * Picks or counts the managers of a list that match a type and group, or a rarity, in one pass
 * that skips null entries.
 */
#include "production/Managers/ManagerListExtension.h"

#include "platform/engine/Log.h"

ManagerListExtension::List ManagerListExtension::GetManagersByManagerType(const List& managers, ManagerType type, ProductionGroup group) {
    // Only an empty input is logged as an error; a filled list without a match quietly gives an
    // empty result.
    if (managers.empty()) {
        engine::Debug::LogError("managers is null or empty");
        return {};
    }
    List result;
    for (const auto& manager : managers)
        if (manager && manager->ManagerType() == type && manager->Line().group == group) result.push_back(manager);
    return result;
}

int ManagerListExtension::GetCountManagersByRarity(const List& managers, ManagerRarity rarity) {
    if (managers.empty()) {
        engine::Debug::LogError("managers is null or empty");
        return 0;
    }
    int count = 0;
    for (const auto& manager : managers)
        if (manager && manager->Rarity() == rarity) ++count;
    return count;
}
