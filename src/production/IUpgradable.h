#pragma once
// A line that the upgrade window can drive: its price of a run of levels, the levels the
// player can afford, the purchase and its milestone levels.
#include "core/BigIntegerWrapper.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ProductionParamsUnit;

class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    // (affordable count)
    virtual engine::Event<int>& OnMaxLevelsToUpgradeChanged() = 0;
    // A price multiplier changed.
    virtual engine::Event<>& OnUpgradePriceChanged() = 0;
    virtual ProductionParamsUnit* ParametresUnit() const = 0;
    virtual ::LineKey LineKey() const = 0;
    // From 0; the player sees it plus one.
    virtual int Level() const = 0;
    // Buys `levels` levels at the price GetPriceForLevels(levels) shows.
    virtual void BuyUpgrade(int levels) = 0;
    virtual int GetMaxLevelsToUpgrade() const = 0;
    virtual Utility::Datas::BigIntegerWrapper GetPriceForLevels(int levels) const = 0;
    virtual int PrevBigUpdate() const = 0;
    virtual int MaxLvl() const = 0;
    virtual int NextBigUpdate() const = 0;
    virtual int NextBigUpdateReward() const = 0;
    virtual int NextBigUpdateByLevel(int newLevel) const = 0;
};
