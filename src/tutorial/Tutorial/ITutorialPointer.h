#pragma once
// A step's plug-in that shows the player the way: a finger on a target, a help line. One lesson
// shows the way at a time (HardTutorialController::FingerBlock); such a plug-in asks
// MayShowTheWay before it shows anything and puts it away while another lesson has the finger.

namespace engine {
class Component;
}

namespace Tutorial {

class ITutorialPointer {
public:
    virtual ~ITutorialPointer() = default;
    // It has a target on the screen now, so its finger could be drawn (a lesson whose finger
    // points into a window that is not open does not keep the finger from the others).
    virtual bool HasSomethingToShow() const { return false; }
};

// Whether the lesson `plugIn` belongs to has the finger now; a plug-in outside a block, or in
// a block no controller runs, may always show.
bool MayShowTheWay(const engine::Component& plugIn);

}  // namespace Tutorial
