#pragma once
// Stands in for the advertisement bonus controller until advertising lands: no location has
// an advertisement bonus.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IAdsBonusController.h"

class IAdsBonusControllerStandin final : public IAdsBonusController {
public:
    float GetLocationBonus(const LocationKey&) const override { return 1; }
    double GetBonusForTimeRegion(const LocationKey&, const DateTime&, float) const override { return 1; }
    engine::Event<>& OnLocatalAds() override { return m_OnLocatalAds; }

private:
    engine::Event<> m_OnLocatalAds;
};

HOLLIN_CLASS(IAdsBonusControllerStandin, .Controller().Implements<IAdsBonusController>());
