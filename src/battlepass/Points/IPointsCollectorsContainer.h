#pragma once
// The older generation of point collectors, which the engine still starts and stops.
#include <functional>

class IPointsCollectorsContainer {
public:
    virtual ~IPointsCollectorsContainer() = default;
    virtual void InitCollectors(std::function<void(int)> collectCallback) = 0;
    virtual void OffBattlePass() = 0;
};
