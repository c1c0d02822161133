#pragma once
// Stands in for the advertisement bonus controller until advertising lands: no location runs
// a boost, and extending them all is only written to the log.
#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IAdsBonusSpeedUp.h"

class IAdsBonusSpeedUpStandin final : public IAdsBonusSpeedUp {
public:
    float GetLocationTimeLeft(const LocationKey&) const override { return 0; }
    void SpeedUpAll() override { DebugExtension::Log(*this, "no advertisement bonus in this build: nothing to extend"); }
};

HOLLIN_CLASS(IAdsBonusSpeedUpStandin, .Controller().Implements<IAdsBonusSpeedUp>());
