#pragma once
// What the video income boost shows, as the screens implement it: the boost window with its
// video button, the confirmation after a watched video and the HUD button's countdown.
#include <string>

#include "core/Timer/RefTimer.h"
#include "platform/engine/Event.h"

class IAdsBonusWindow {
public:
    virtual ~IAdsBonusWindow() = default;
    // Seconds left, seconds one video adds, the running multiplier and the cap.
    virtual void SetTimers(float time_left, float bonus_time, float bonus_mul, float max_time) = 0;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
    virtual bool IsWindowOpen() const = 0;
    // A video of the window paid out.
    virtual engine::Event<>& OnAdsWatched() = 0;
};

class IAdsFinalWindow {
public:
    virtual ~IAdsFinalWindow() = default;
    // Confirms a boost of the named location (or of "All locations").
    virtual void ShowForLocation(const std::string& location_name) = 0;
};

class ISpeedUpButton {
public:
    virtual ~ISpeedUpButton() = default;
    // Counts the timer down against the cap; no timer shows an empty bar.
    virtual void SetPercent(const RefTimer* timer, float maxValue) = 0;
    virtual engine::Event<>& OnClick() = 0;
};
