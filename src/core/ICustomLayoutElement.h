#pragma once
#include "platform/engine/Math.h"

namespace Utility::UIElements::CustomLayoutGroup {

// An element that a CustomLayoutGroup stacks.
class ICustomLayoutElement {
public:
    virtual ~ICustomLayoutElement() = default;
    virtual engine::Vector2 GetSize() = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
};

}  // namespace Utility::UIElements::CustomLayoutGroup
