#pragma once
// Where the window manager reports every window that became the active one.
#include <string>

class IOpenWindowAnalytics {
public:
    virtual ~IOpenWindowAnalytics() = default;
    // The event "OpenWindow" with the parameter "Window".
    virtual void SendOpenWindow(const std::string& window) = 0;
};
