#pragma once
// A condition that must hold before the jackpot button shows.
#include <functional>

namespace Jackpot {

class IStateChecker {
public:
    virtual ~IStateChecker() = default;
    // Keeps `validateCallback` and calls it whenever the condition may have changed.
    virtual void Init(std::function<void()> validateCallback) = 0;
    virtual bool ValidateState() = 0;
    // Forgets the callback and stops listening.
    virtual void Off() = 0;
};

}  // namespace Jackpot
