#pragma once
// Stands in for the manager controller until managers land: no line has a manager, so every
// worker stops after its cycle until the player taps the line.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IManagerController.h"

class IManagerControllerStandin final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey&) const override { return false; }
    bool HasPlacedManager(const LocationKey&, const LineKey&) const override { return false; }
};

HOLLIN_CLASS(IManagerControllerStandin, .Controller().Implements<IManagerController>());
