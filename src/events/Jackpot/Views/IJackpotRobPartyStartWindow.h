#pragma once
// The announcement that a rob party has begun.
#include <functional>
#include <string>

namespace Jackpot {

class IJackpotRobPartyStartWindow {
public:
    virtual ~IJackpotRobPartyStartWindow() = default;
    virtual void SetCloseCallback(std::function<void()> closeCallback) = 0;
    // The party's duration as it reads.
    virtual void SetSettings(const std::string& time) = 0;
    virtual void Show() = 0;
};

}  // namespace Jackpot
