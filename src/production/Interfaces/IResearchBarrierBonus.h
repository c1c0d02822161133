#pragma once
// What the rock barriers read of the research lab: factors on their price and on the time
// they take to open, 1 while nothing is researched.
class IResearchBarrierBonus {
public:
    virtual ~IResearchBarrierBonus() = default;
    virtual float GetBarrierPriceBonus() const = 0;
    virtual float GetBarrierTimeBonus() const = 0;
};
