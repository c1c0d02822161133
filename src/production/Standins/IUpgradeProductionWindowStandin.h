#pragma once
// Stands in for the upgrade window until the game screens land: the request is logged.
#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "production/IUpgradable.h"
#include "production/Services/IUpgradeProductionWindow.h"

class IUpgradeProductionWindowStandin final : public IUpgradeProductionWindow {
public:
    void Show(IUpgradable& target) override { DebugExtension::Log(*this, "upgrade window for " + target.LineKey().ToString()); }
};

HOLLIN_CLASS(IUpgradeProductionWindowStandin, .Controller().Implements<IUpgradeProductionWindow>());
