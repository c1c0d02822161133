#pragma once
// A reward or booster flyer's hide animation, which its window's animator plays on close.
#include <memory>

#include "platform/tween/Sequence.h"

class IFlyerHideTween {
public:
    virtual ~IFlyerHideTween() = default;
    // A sequence that hides the flyer; the animator appends to it and plays it.
    virtual std::shared_ptr<tween::Sequence> TweenHideFlyer() = 0;
};
