#pragma once
// The two mine windows that show managers: the managers window of one line and category, and
// the review of every placed manager. The windows register themselves; the manager
// controller tells them what to show and they read the cards from it.
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"

class IManagersWindows {
public:
    virtual ~IManagersWindows() = default;
    // The window's data changed for this line and category; `open` also shows it.
    virtual void SetManagersWindow(const LineKey& line, ManagerType category, bool open) = 0;
    // The window's current tab changed; the super-manager button shows only with `superButton`.
    virtual void UpdateManagersWindow(ManagerType category, bool superButton) = 0;
    virtual void SetReviewWindow(bool open) = 0;
};
