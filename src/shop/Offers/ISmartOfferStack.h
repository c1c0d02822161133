#pragma once
// The queue of offer pop-ups ("smart offers"): each opens on its own, one at a time, only
// when the player has no window open.
#include <functional>

class ISmartOfferStack {
public:
    using Action = std::function<void()>;
    virtual ~ISmartOfferStack() = default;
    // Starts showing (at once, or when the first mine has grown enough).
    virtual void InitSmartOfferStack() = 0;
    // Queues an action that opens a pop-up; it runs when its turn comes on a quiet screen.
    virtual void AddWindowStack(Action action) = 0;
    // Drops everything still queued.
    virtual void ClearWindowStack() = 0;
};
