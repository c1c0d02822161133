#pragma once
// The upgrade window aimed at one line.
class IUpgradable;

class IUpgradeProductionWindow {
public:
    virtual ~IUpgradeProductionWindow() = default;
    virtual void Show(IUpgradable& target) = 0;
    // Says on the window, while it shows `target`, that the line lags behind the chain.
    virtual void SetClueImbalance(IUpgradable& target, bool show) {
        (void)target;
        (void)show;
    }
};
