#pragma once
// Builds the super-manager block of an offer that sells a super manager: portrait, type badge,
// level (or the max-level text at five stars), name, zone and active boost.
#include <optional>

#include "shop/Offers/OverviewWindowSettings.h"

class ManagerMainDescriptionSettingsGenerator {
public:
    // None (logged) for a negative index or a manager the game does not have.
    std::optional<ManagerMainDescriptionSettings> GetSettings(int managerIndex) const;
};
