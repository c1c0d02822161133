#pragma once
// Whether something other than a window holds the player's eyes (a forced tutorial step): an
// offer pop-up waits until it is over. The screens enter it in the container.
class IOfferPopupGate {
public:
    virtual ~IOfferPopupGate() = default;
    virtual bool IsScreenBusy() const = 0;
};

// Whether a pop-up that opens by itself (an offer, a pass's start, the skin offer) may open now:
// no window is in front or waiting in the window stack, and the screen is not busy. Each such
// pop-up asks it right before it opens, so the first to open makes the others wait for the
// player to close it.
bool SelfOpenedPopupMayOpen();
