#pragma once
// The chest-opening window's hide animation.
#include <memory>

#include "platform/tween/Sequence.h"

class IChestHideTween {
public:
    virtual ~IChestHideTween() = default;
    virtual std::shared_ptr<tween::Sequence> PlayHide() = 0;
};
