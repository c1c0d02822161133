#pragma once
// Builds what the managers window and the mine review show of the regular managers.
#include <memory>

#include "production/GlobalData.h"
#include "production/LocationKeys.h"
#include "production/Managers/LocationManagersData.h"
#include "production/Managers/ManagerViewSettings.h"
#include "production/Managers/ManagersWindowViewSettings.h"

class ManagerData;

class IWindowManagersViewSettingsConfigurator {
public:
    virtual ~IWindowManagersViewSettingsConfigurator() = default;
    // The placed managers of the active location (the review), about the first shaft.
    virtual std::shared_ptr<ManagersWindowViewSettings> Configure(const GlobalData<LocationManagersData>* saveRecord) = 0;
    // The free managers of one kind for one line (the managers window).
    virtual std::shared_ptr<ManagersWindowViewSettings> Configure(const GlobalData<LocationManagersData>* saveRecord, ManagerType type, const LineKey& line) = 0;
    // One card; null for a null record.
    virtual std::shared_ptr<ManagerViewSettings> Configure(const std::shared_ptr<ManagerData>& manager) = 0;
};
