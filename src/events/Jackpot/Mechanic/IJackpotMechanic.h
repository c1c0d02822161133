#pragma once
// One kind of jackpot button: its cycle of waiting, checking, showing and collecting.
namespace Jackpot::JackpotMechanic::Runtime {

class IJackpotMechanic {
public:
    virtual ~IJackpotMechanic() = default;
    // Once after building: the button is hidden, no timer runs.
    virtual void Init() = 0;
    // A new cycle: the wait before the button may show.
    virtual void Start() = 0;
    // Stops the main timer only; the button stays as it is.
    virtual void Stop() = 0;
    virtual void CompleteWaitingTimer() = 0;
    // Shows the button at once, past the wait and the conditions.
    virtual void ForceShow() = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
