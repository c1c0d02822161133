#pragma once
// The offer window of a jackpot kind.
#include <functional>

#include "events/Jackpot/Views/WindowSettings.h"

namespace Jackpot {

class IJackpotWindow {
public:
    virtual ~IJackpotWindow() = default;
    virtual void SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) = 0;
    virtual void SetSettings(const WindowSettings& settings) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
};

}  // namespace Jackpot
