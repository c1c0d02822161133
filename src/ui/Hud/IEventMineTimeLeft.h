#pragma once
// The countdown the event mine's side button shows; the event mine enters itself in the
// container under it.
class IEventMineTimeLeft {
public:
    virtual ~IEventMineTimeLeft() = default;
    // Seconds left on the event mine's timer, 0 without one.
    virtual float EventTimeLeft() const = 0;
};
