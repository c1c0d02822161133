#pragma once
// The chests of cards the player keeps for later, which the shop holds.
class IStoredCheasts {
public:
    virtual ~IStoredCheasts() = default;
    virtual int TotalCheastsStored() const = 0;
    // Opens the window of the stored chests.
    virtual void ShowCheastStorage() = 0;
};
