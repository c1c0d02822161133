/*
 * Lets an observer read a line's level and follow its upgrades.
 */
#pragma once
#include "platform/engine/Event.h"

class IHasLevel {
public:
    virtual ~IHasLevel() = default;
    // (line id, new level)
    virtual engine::Event<int, int>& OnUpgraded() = 0;
    virtual int Level() const = 0;
};
