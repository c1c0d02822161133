#pragma once
// The upgrade window aimed at one line.
class IUpgradable;

class IUpgradeProductionWindow {
public:
    virtual ~IUpgradeProductionWindow() = default;
    virtual void Show(IUpgradable& target) = 0;
};
