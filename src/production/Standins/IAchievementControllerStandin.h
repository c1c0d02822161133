#pragma once
// Stands in for the achievement controller until progression lands: no bonus earned.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IAchievementController.h"

class IAchievementControllerStandin final : public IAchievementController {
public:
    float GetTotalBonus() const override { return 0; }
};

HOLLIN_CLASS(IAchievementControllerStandin, .Controller().Implements<IAchievementController>());
