#pragma once
// What the managers window shows of the super managers.
#include <memory>
#include <optional>

#include "production/LocationKeys.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerViewSettings.h"
#include "production/Managers/ManagersWindowViewSettings.h"

class ISuperManagerViewConfigurator {
public:
    virtual ~ISuperManagerViewConfigurator() = default;
    // For a line: the owned managers of its group but the one standing on it; without one,
    // every manager object there is, owned or not.
    virtual std::shared_ptr<ManagersWindowViewSettings> Configure(const std::optional<LineKey>& lineKey) = 0;
    // The row of the manager standing on the record's line at the current location.
    virtual std::shared_ptr<ManagerViewSettings> Configure(const IManagerData& managerData) = 0;
};
