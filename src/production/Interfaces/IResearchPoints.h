#pragma once
// The research points the player can spend.
#include "production/LocationKeys.h"

class IResearchPoints {
public:
    virtual ~IResearchPoints() = default;
    // Those of the lab's first island.
    virtual int PointsAmount() const = 0;
    // Those of one island; an island without any reads as none.
    virtual int AmountIsland(Island island) const { return island == Island::Island1 ? PointsAmount() : 0; }
};
