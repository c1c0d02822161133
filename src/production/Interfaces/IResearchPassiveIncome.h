#pragma once
// What the offline-income windows read of the research lab: the researched share added to
// income earned while the player was away.
class IResearchPassiveIncome {
public:
    virtual ~IResearchPassiveIncome() = default;
    // 1 + the researched percentage / 100; 1 without research.
    virtual float GetPassiveIncomeBonus() const = 0;
};
