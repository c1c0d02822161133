#pragma once
// The localized description of a manager kind's ability, with the ability's value in it.
#include <optional>
#include <string>

#include "production/Managers/ManagerInfo.h"

class ManagerDescriptionLocalizer {
public:
    // None for a kind without a description (and for the super managers).
    std::optional<std::string> LocalizeByDataInfo(const ManagerInfo& info) const;
    // The localization key of the group's kind, or null.
    static const char* DescriptionKey(ProductionGroup group, ManagerType type);
};
