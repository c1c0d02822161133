#pragma once
// The window that greets the player in a newly opened location; the game screens provide it.
#include "production/LocationKeys.h"

class IOpenLocationWindow {
public:
    virtual ~IOpenLocationWindow() = default;
    // Prepares the window for the location and returns it.
    virtual IOpenLocationWindow& Set(const LocationKey& key) = 0;
    virtual void Show() = 0;
};
