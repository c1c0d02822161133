#pragma once
// Stands in for the super managers' effect controller until it lands: no effect runs.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IEffectSuperManagersController.h"

class IEffectSuperManagersControllerStandin final : public IEffectSuperManagersController {
public:
    float GetBonus(const std::string&, const LineKey&) const override { return 1; }
};

HOLLIN_CLASS(IEffectSuperManagersControllerStandin, .Controller().Implements<IEffectSuperManagersController>());
