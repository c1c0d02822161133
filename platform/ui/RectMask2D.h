#pragma once
// Clips the elements below it to its rectangle, for drawing and for pointer raycasts.
#include "platform/engine/Component.h"

namespace ui {

class RectMask2D : public engine::Component {
public:
    ENGINE_CLONEABLE(RectMask2D)
};

}  // namespace ui
