#pragma once
// The pop-up around an interstitial, as the screens implement it: "video starts in …" with
// the booster on offer and a five-second countdown, then, once the ad is over, the button
// that collects the booster.
#include <functional>
#include <memory>

#include "platform/engine/Event.h"
#include "progression/Boosters/BoosterConfig.h"

class IInterstitialWindow {
public:
    virtual ~IInterstitialWindow() = default;
    // What the countdown's end and the start button run.
    virtual void SetAction(std::function<void()> showInterstitial) = 0;
    virtual void SetReward(const BoosterConfig& config) = 0;
    // Stops the countdown and leaves only the collect button, which runs `getReward`.
    virtual void SetRewardMode(std::function<void()> getReward) = 0;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
    virtual bool IsWindowActive() const = 0;
    // Raised when the pop-up has finished closing, however it was closed.
    virtual engine::Event<>& OnWindowClosed() = 0;
};
