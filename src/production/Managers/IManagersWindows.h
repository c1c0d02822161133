#pragma once
// The managers window of one line and category. The window registers itself; the manager
// controller initialises it once and hands it what to show after every change.
#include <functional>
#include <memory>

#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Managers/ManagersWindowViewSettings.h"

class IManagersWindows {
public:
    using BuyCallback = std::function<void(const LineKey&)>;
    using SwitchTypeCallback = std::function<void(ManagerType)>;

    virtual ~IManagersWindows() = default;
    // What the hire button and the category tabs call.
    virtual void Init(BuyCallback buyCallback, SwitchTypeCallback switchTypeCallback) = 0;
    // The window's data for a line and category; `open` also shows it.
    virtual void SetManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool open) = 0;
    // The data of another tab; the super-manager button shows only with `superButton`.
    virtual void UpdateManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool superButton) = 0;
};
