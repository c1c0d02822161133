#pragma once
// Whether something other than a window holds the player's eyes (a tutorial step, a flight):
// an offer pop-up waits until it is over. The screens enter it in the container.
class IOfferPopupGate {
public:
    virtual ~IOfferPopupGate() = default;
    virtual bool IsScreenBusy() const = 0;
};
