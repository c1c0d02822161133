#pragma once
// The mine review's list of every placed manager. The window registers itself; the manager
// controller hands it what to show.
#include <memory>

#include "production/Managers/ManagersWindowViewSettings.h"

class IManagersReviewWindow {
public:
    virtual ~IManagersReviewWindow() = default;
    // The placed managers and the location's number of shafts; `open` also shows it.
    virtual void SetReviewWindow(std::shared_ptr<ManagersWindowViewSettings> data, int shaftCount, bool open) = 0;
};
