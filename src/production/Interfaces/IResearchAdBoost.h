#pragma once
// What the advertisement income boost reads of the research lab, 1 while nothing is
// researched: the multiplier a running boost gives, the time one video adds and the cap of
// the boost's time.
class IResearchAdBoost {
public:
    virtual ~IResearchAdBoost() = default;
    virtual float GetAdBoostIncomeBonus() const = 0;
    virtual float GetAdBoostTimeBonus() const = 0;
    virtual float GetMaxTimeAdBoostBonus() const = 0;
};
