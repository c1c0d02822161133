#pragma once
// The touches of this frame, as the scene's drag controls read them: one finger going down,
// moving or lifting, or more than one finger on the screen.
#include "platform/ui/Geometry.h"

class IInputAdapter {
public:
    virtual ~IInputAdapter() = default;
    // Exactly one touch, in its first frame.
    virtual bool Down() = 0;
    // Exactly one touch, moved this frame.
    virtual bool Move() = 0;
    // Exactly one touch, ended this frame.
    virtual bool Up() = 0;
    // More than one touch.
    virtual bool MultiTap() = 0;
    // The single touch's screen position; (0, 0) unless exactly one touch.
    virtual ui::Vector2 GetPosition() = 0;
};
