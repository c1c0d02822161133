#pragma once
// The jackpot button on the screen; `party` picks the rob-party look.
#include <functional>

namespace Jackpot::JackpotMechanic::Runtime {

class IButtonManager {
public:
    virtual ~IButtonManager() = default;
    // The action of a tap; an empty one makes taps do nothing.
    virtual void Init(std::function<void()> clickCallback) = 0;
    virtual void ShowButton(bool party) = 0;
    virtual void HideButton(bool party) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    // Leaves with the merry animation, after a collected reward.
    virtual void HideFunnyButton(bool party) = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
