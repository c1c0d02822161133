#pragma once
// Stands in for the prestige controller until it lands: no location has prestige.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IPrestigeController.h"

class IPrestigeControllerStandin final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return 0; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return 0; }
};

HOLLIN_CLASS(IPrestigeControllerStandin, .Controller().Implements<IPrestigeController>());
