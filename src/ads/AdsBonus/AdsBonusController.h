#pragma once
// The income bonus of watched videos, as production and the instant-collection window read
// it. This build has no bonus yet: every location earns at a factor of 1, no location runs a
// boost, and extending them all extends nothing (it says so in the log).
#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "production/Services/IAdsBonusController.h"
#include "production/Services/IAdsBonusSpeedUp.h"

class AdsBonusController final : public IAdsBonusController, public IAdsBonusSpeedUp {
public:
    float GetLocationBonus(const LocationKey&) const override { return 1; }
    double GetBonusForTimeRegion(const LocationKey&, const DateTime&, float) const override { return 1; }
    engine::Event<>& OnLocatalAds() override { return m_OnLocatalAds; }
    float GetLocationTimeLeft(const LocationKey&) const override { return 0; }
    void SpeedUpAll() override { DebugExtension::Log(*this, "no video boost runs: nothing to extend"); }

private:
    engine::Event<> m_OnLocatalAds;
};

HOLLIN_CLASS(AdsBonusController, .Controller().Implements<IAdsBonusController, IAdsBonusSpeedUp>());
