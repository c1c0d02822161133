#pragma once
// What the daily bonus asks of its card in the shop's daily-bonus section: to open the day
// cards when tapped, and to be shown once the daily bonus is unlocked.
#include <functional>

class IDailyBonusOffer {
public:
    virtual ~IDailyBonusOffer() = default;
    // The card's button runs `action`, in place of whatever it ran before.
    virtual void InitOffer(std::function<void()> action) = 0;
    virtual void SetActive() = 0;
    virtual void SetInactive() = 0;
    virtual bool IsActive() const = 0;
};
