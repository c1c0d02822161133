#pragma once
// What the walls read of the rock barriers of the active location; the barrier controller
// implements it and is entered in the container under it.
#include "platform/engine/Event.h"

class IBlockersState {
public:
    virtual ~IBlockersState() = default;
    // How many barriers of the active location are opened.
    virtual int BlockersOpen() const = 0;
    // Raised when a barrier has just been opened.
    virtual engine::Event<>& OnBlockRemoved() = 0;
};
