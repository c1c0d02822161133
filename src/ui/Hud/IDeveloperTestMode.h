#pragma once
// Whether the developer test mode is on; the player services' test controller offers it.
// Without one the test mode is off.
class IDeveloperTestMode {
public:
    virtual ~IDeveloperTestMode() = default;
    virtual bool EnableDebug() const = 0;
};
