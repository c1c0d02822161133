#pragma once
// Stands in for the super managers' passive boost controller until it lands: no super
// manager is placed, so every boost is 0.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IPassiveBoostController.h"

class IPassiveBoostControllerStandin final : public IPassiveBoostController {
public:
    float GetBoostIncrement(ProdParamType, const LineKey&) const override { return 0; }
    float GetBoostAtLocation(PassiveBoostType, const LocationKey&) const override { return 0; }
    float GetBoostAtLocation(PassiveBoostType, const LineKey&, const LocationKey&) const override { return 0; }
    float GetBoostAtIsland(PassiveBoostType, Island) const override { return 0; }
};

HOLLIN_CLASS(IPassiveBoostControllerStandin, .Controller().Implements<IPassiveBoostController>());
