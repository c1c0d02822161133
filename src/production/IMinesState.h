#pragma once
// What the walls read of the shafts of the active location; the mines controller implements it
// and registers itself as Registered<IMinesState>.
#include "platform/engine/Event.h"

class IMinesState {
public:
    virtual ~IMinesState() = default;
    // The number of shafts of the current location.
    virtual int MinesCount() const = 0;
    // (index of the new shaft) raised after a shaft was added.
    virtual engine::Event<int>& OnMineAdded() = 0;
};
