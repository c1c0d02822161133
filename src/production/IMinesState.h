#pragma once
// What the other lines and the walls read of the shafts of the active location; the mines
// controller implements it and is entered in the container under it.
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

namespace engine {
class GameObject;
}
class IProductContainer;
class MineLine;

class IMinesState {
public:
    virtual ~IMinesState() = default;
    // The number of shafts of the current location.
    virtual int MinesCount() const = 0;
    // (index of the new shaft) raised after a shaft was added.
    virtual engine::Event<int>& OnMineAdded() = 0;

    // The look-ups below take shaft min(shaft, count - 1); null while there is no shaft.
    virtual MineLine* GetMine(int shaft) = 0;
    // Where the lift cabin stops at a shaft.
    virtual engine::GameObject* GetLiftAnchor(int shaft) = 0;
    // Where the bottom of the lift shaft sits below a shaft.
    virtual engine::GameObject* GetLiftBottomAnchor(int shaft) = 0;
    virtual IProductContainer* GetContainer(int shaft) = 0;
    // The bought shafts of any location in the save; 0 without a record.
    virtual int GetCountOpenShaftInMine(const LocationKey& location) const = 0;
    // Stops the shafts' running moves before the location changes.
    virtual void KillAnimations() = 0;
};
