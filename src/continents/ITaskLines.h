#pragma once
// The production lines of the location in play as the task validators and listeners read
// them: levels, maxima, bought shafts and the events of buying and upgrading.
#include "platform/engine/Event.h"

class ITaskLines {
public:
    virtual ~ITaskLines() = default;
    virtual int ShaftsCount() const = 0;
    // Shafts counted from 1, within 1..ShaftsCount().
    virtual bool ShaftActive(int shaft) const = 0;
    virtual int ShaftLevel(int shaft) const = 0;
    virtual int ShaftMaxLevel(int shaft) const = 0;
    virtual int MaxShaftsCount() const = 0;
    virtual int LiftLevel() const = 0;
    virtual int LiftMaxLevel() const = 0;
    virtual int TradeLevel() const = 0;
    virtual int TradeMaxLevel() const = 0;

    // (index of the new shaft)
    virtual engine::Event<int>& OnShaftAdded() = 0;
    // (line id, level)
    virtual engine::Event<int, int>& OnShaftUpgraded() = 0;
    virtual engine::Event<int, int>& OnLiftUpgraded() = 0;
    virtual engine::Event<int, int>& OnTradeUpgraded() = 0;
};
