#pragma once
// The research points the player can spend: those of the lab's first island.
class IResearchPoints {
public:
    virtual ~IResearchPoints() = default;
    virtual int PointsAmount() const = 0;
};
