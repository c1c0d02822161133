#pragma once
// The view sets of the locations: for a location and a kind of line, the scene templates its
// look is made of (and, for the lift, which part of it). Filled by the designers; the lookups
// answer none, logged, for what the set does not hold.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Lift/LiftViewType.h"

class LocationViewConfig {
public:
    std::vector<std::string> viewObjects;  // template names
    ::LocationKey locationKey;
    ::ProductionGroup productionGroup = ::ProductionGroup::Mine;
    ::LiftViewType liftViewType = ::LiftViewType::None;

    const std::vector<std::string>& ViewObjects() const { return viewObjects; }
    const ::LocationKey& LocationKey() const { return locationKey; }
    ::ProductionGroup ProductionGroup() const { return productionGroup; }
    ::LiftViewType LiftViewType() const { return liftViewType; }
};

class LocationsViewConfig {
public:
    std::vector<std::shared_ptr<LocationViewConfig>> locationViewConfigs;

    // All entries of the location, in order; none (logged) when there are none.
    std::optional<std::vector<std::shared_ptr<LocationViewConfig>>> GetConfigsByLocationKey(const ::LocationKey& key) const;
    std::optional<std::vector<std::shared_ptr<LocationViewConfig>>> GetConfigsByProductionGroup(::ProductionGroup group) const;
    // Only the location's first entry is looked at: it answers when it is of that group.
    std::shared_ptr<LocationViewConfig> GetConfigByProductionGroupAndLocationLey(const ::LocationKey& key,
                                                                                ::ProductionGroup group) const;
};
