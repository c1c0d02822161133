#pragma once
// The two mine windows that show managers: the managers window of one line and category, and
// the review of every placed manager. The windows register themselves; the manager
// controller hands them what to show.
#include <memory>

#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Managers/ManagersWindowViewSettings.h"

class IManagersWindows {
public:
    virtual ~IManagersWindows() = default;
    // The window's data for a line and category; `open` also shows it.
    virtual void SetManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool open) = 0;
    // The data of another tab; the super-manager button shows only with `superButton`.
    virtual void UpdateManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool superButton) = 0;
    // The placed managers and the location's number of shafts; `open` also shows it.
    virtual void SetReviewWindow(std::shared_ptr<ManagersWindowViewSettings> data, int shaftCount, bool open) = 0;
};
