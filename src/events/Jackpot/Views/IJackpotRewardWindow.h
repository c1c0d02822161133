#pragma once
// The window of a reward received, shared by both jackpot kinds.
#include <functional>
#include <string>

#include "events/Jackpot/Views/WindowSettings.h"

namespace Jackpot {

class IJackpotRewardWindow {
public:
    virtual ~IJackpotRewardWindow() = default;
    virtual void SetReward(const WindowSettings& settings) = 0;
    // Runs last when the window closes: the mechanic's hide and restart.
    virtual void SetHideCallback(std::function<void()> hideCallback) = 0;
    // Runs first when the window closes: the button's merry exit.
    virtual void SetCallback(std::function<void()> callback) = 0;
    // Its close button closes it, whatever it was wired to before.
    virtual void RewireCloseButton() = 0;
    virtual void Show() = 0;
    // The sprite of its currency icon, which the coins' flight takes.
    virtual std::string CurrencySprite() const = 0;
};

}  // namespace Jackpot
