#pragma once
// Stands in for the booster controller until progression lands: no booster ever runs.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IBoosterController.h"

class IBoosterControllerStandin final : public IBoosterController {
public:
    float Effect() const override { return 1; }
    double GetBonusForTimeRegion(const DateTime&, float) const override { return 1; }
    engine::Event<>& OnEffectChange() override { return m_OnEffectChange; }

private:
    engine::Event<> m_OnEffectChange;
};

HOLLIN_CLASS(IBoosterControllerStandin, .Controller().Implements<IBoosterController>());
