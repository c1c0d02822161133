#pragma once
// Which super managers an effect kind is working for now.
#include <memory>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "supermanagers/SuperManagersController.h"

namespace EffectHelpers {

// Placed at `location` with its ability running.
inline bool IsWorkingAt(const SuperManager& manager, const LocationKey& location) {
    const auto& data = manager.Data();
    return data && data->GetLocationKey() == location && data->GetTimerState() == TimerState::Active;
}

// Names the kind in any of its entries, or only in its first one.
inline bool Names(const SuperManager& manager, const std::string& key, bool firstOnly) {
    const auto& entries = manager.ManagerConfig().m_ActiveEffects;
    if (entries.empty()) return false;
    if (firstOnly) return entries.front().IndexEffect == key;
    for (const auto& entry : entries)
        if (entry.IndexEffect == key) return true;
    return false;
}

inline std::vector<std::shared_ptr<SuperManager>> Working(const SuperManagersController* managers, const std::string& key,
                                                          const LocationKey& location, bool firstOnly) {
    if (!managers) return {};
    return managers->GetAllSuperManagers(
        [&](const SuperManager& manager) { return Names(manager, key, firstOnly) && IsWorkingAt(manager, location); });
}

// The manager standing on `line` at `location`, among those working for the kind.
inline std::shared_ptr<SuperManager> WorkingOn(const SuperManagersController* managers, const std::string& key, const LocationKey& location,
                                               const LineKey& line) {
    for (auto& manager : Working(managers, key, location, false))
        if (manager->Data()->Line() == line) return manager;
    return nullptr;
}

}  // namespace EffectHelpers
