#pragma once
#include "platform/engine/Component.h"

// Base scene component of the older controllers, directly or through SoloController<T>.
class ControllerOld : public engine::Component {
public:
    // Not read by anything; kept for the controllers that set it.
    virtual int PreloadOrder() const { return 10; }
};
