#pragma once
#include <functional>

#include "core/Range.h"

namespace Jackpot::JackpotMechanic::Runtime {

// A countdown whose length is drawn from a range of seconds.
class IJackpotTimerHolder {
public:
    virtual ~IJackpotTimerHolder() = default;
    // (Re)starts the countdown; `completeTimerCallback` once at its end.
    virtual void Init(std::function<void()> completeTimerCallback, Utility::Datas::Range timeRange) = 0;
    // Stops it; its callback is then not called.
    virtual void Stop() = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
